#include "exerciser/front_end/front_end_driver.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <stdexcept>

namespace exerciser {
namespace {

// The loads' own stream, apart from the app's, and the stream that decides how lists are worked.
constexpr std::uint64_t kLoadStream = 0x9e3779b97f4a7c15ull;
constexpr std::uint64_t kChoiceStream = 0xbf58476d1ce4e5b9ull;
// Frames drawn at most for queued input to reach the app: press and release land in frames of
// their own, and a list or a dialog that opens or closes holds the input back a frame or two.
constexpr int kMostSettleFrames = 1000;
// Wheel turns tried to bring a control into sight before giving up on it.
constexpr int kMostScrolls = 60;

bool inside(const desktop::ScreenRect& rect, float x, float y) {
  return x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height;
}

bool within(const desktop::ScreenRect& inner, const desktop::ScreenRect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.x + inner.width <= outer.x + outer.width + 0.5f &&
         inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// The panel a control belongs to: its top-level ancestor.
const engine::SceneObject& panelOf(const engine::SceneObject& control) {
  const engine::SceneObject* object = &control;
  while (object->parent() != nullptr && object->parent()->parent() != nullptr) object = object->parent();
  return *object;
}

}  // namespace

// The front end's real-time clock, as the load plans read it.
class FrontEndDriver::Clock final : public engine::Clock {
 public:
  double now() const override { return frontEnd != nullptr ? frontEnd->now() : 0.0; }
  const desktop::HeadlessFrontEnd* frontEnd = nullptr;
};

FrontEndDriver::FrontEndDriver(std::uint64_t seed)
    : random_(seed),
      clock_(std::make_unique<Clock>()),
      loads_(std::make_unique<LoadPlanner>(seed ^ kLoadStream, *clock_)) {
  desktop::HeadlessFrontEnd::Options options;
  options.rasterise = false;
  // The window opens inside the display's usable area: small screens get a shorter window, whose
  // form scrolls.
  constexpr desktop::DisplayArea kDisplays[] = {
      {0, 0, 1920, 1080}, {0, 0, 1366, 768}, {0, 0, 1280, 720}, {0, 0, 800, 600}};
  options.display = kDisplays[seed % std::size(kDisplays)];
  options.ads.planLoad = [planner = loads_.get()] { return planner->next(); };
  options.sdk = [this](const app::AppHost::SdkParts& parts) -> adsdk::AdsSdk& {
    watched_ = std::make_unique<WatchedAdsSdk>(parts.localAds, *loads_, parts.realTime, parts.gameTime);
    return *watched_;
  };
  frontEnd_ = std::make_unique<desktop::HeadlessFrontEnd>(application_, random_, options);
  clock_->frontEnd = frontEnd_.get();
}

FrontEndDriver::~FrontEndDriver() = default;

void FrontEndDriver::start() {
  frontEnd_->start();
  settle();
}

AppParts FrontEndDriver::parts() {
  app::AppHost& host = frontEnd_->host();
  return {host.scene(), host.game(), host.localAds()};
}

void FrontEndDriver::settle() {
  for (int i = 0; i < kMostSettleFrames && frontEnd_->inputPending(); ++i) frontEnd_->frame(0.0);
  if (frontEnd_->inputPending()) throw std::runtime_error("queued input never reaches the app");
  // What the last input's actions did shows in the frame after it.
  frontEnd_->frame(0.0);
}

const desktop::DrawnItem* FrontEndDriver::atRest(const engine::SceneObject& control, int option) {
  desktop::ScreenRect last{-1.0f, -1.0f, 0.0f, 0.0f};
  for (int wait = 0; wait < kMostSettleFrames; ++wait) {
    const desktop::DrawnItem* now = frontEnd_->drawn(control, option);
    if (now == nullptr || now->rect == last) return now;
    last = now->rect;
    frontEnd_->frame(0.0);
  }
  return frontEnd_->drawn(control, option);
}

desktop::ScreenRect FrontEndDriver::reveal(const engine::SceneObject& control) {
  const engine::SceneObject& panel = panelOf(control);
  for (int turn = 0; turn <= kMostScrolls; ++turn) {
    const desktop::DrawnItem* item = atRest(control);
    const desktop::DrawnItem* window = frontEnd_->drawn(panel);
    if (item == nullptr || window == nullptr) break;
    if (within(item->rect, window->rect)) {
      return item->rect;
    }
    // Scroll towards it, with the pointer over the panel.
    frontEnd_->movePointer(window->rect);
    frontEnd_->scroll(item->rect.y < window->rect.y ? 1.0f : -1.0f);
    settle();
  }
  throw std::runtime_error("\"" + control.name() + "\" of \"" + panel.name() + "\" is never drawn in sight");
}

void FrontEndDriver::click(const engine::SceneObject& control) {
  frontEnd_->clickAt(reveal(control));
  settle();
}

std::optional<std::string> FrontEndDriver::press(engine::SceneObject& button) {
  click(button);
  return std::nullopt;  // an action's error reaches the log
}

void FrontEndDriver::type(engine::SceneObject& field, const std::string& text, bool append) {
  click(field);
  if (append) {
    frontEnd_->tapKey(desktop::Key::end);
  } else {
    // Select everything, then type over it (or delete it).
    frontEnd_->pressKey(desktop::Key::ctrl);
    frontEnd_->tapKey(desktop::Key::a);
    frontEnd_->releaseKey(desktop::Key::ctrl);
    settle();
    if (text.empty()) frontEnd_->tapKey(desktop::Key::del);
  }
  settle();
  if (!text.empty()) frontEnd_->typeText(text);
  settle();
  // Tab takes the keyboard on to the next control, which keeps what was typed.
  frontEnd_->tapKey(desktop::Key::tab);
  settle();
}

void FrontEndDriver::choose(engine::SceneObject& dropdown, int option) {
  click(dropdown);
  if (std::uniform_int_distribution<int>(0, 1)(choices_) == 0) {
    // With the keys: from the first option down, or from the last one up, then Enter.
    const int count = static_cast<int>(dropdown.get<engine::Dropdown>()->options.size());
    const bool fromTop = option < count / 2;
    frontEnd_->tapKey(fromTop ? desktop::Key::home : desktop::Key::end);
    for (int step = 0; step < (fromTop ? option : count - 1 - option); ++step) {
      frontEnd_->tapKey(fromTop ? desktop::Key::down : desktop::Key::up);
    }
    frontEnd_->tapKey(desktop::Key::enter);
    settle();
    return;
  }
  for (int turn = 0; turn <= kMostScrolls; ++turn) {
    const desktop::DrawnItem* item = atRest(dropdown, option);
    const auto list = frontEnd_->view().sceneView().openListRect();
    if (!list || item == nullptr) break;
    if (within(item->rect, *list)) {
      frontEnd_->clickAt(item->rect);
      settle();
      return;
    }
    frontEnd_->movePointer(*list);
    frontEnd_->scroll(item->rect.y < list->y ? 1.0f : -1.0f);
    settle();
  }
  throw std::runtime_error("option " + std::to_string(option) + " of \"" + dropdown.name() +
                           "\" is never drawn in sight in its open list");
}

void FrontEndDriver::flip(engine::SceneObject& toggle) { click(toggle); }

void FrontEndDriver::wait(double realSeconds, double) { frontEnd_->runFor(realSeconds); }

void FrontEndDriver::closeAdvert() {
  // The advert may have come on screen in the last frame of a wait: let it settle.
  for (int i = 0; i < 3; ++i) frontEnd_->frame(0.0);
  const auto& close = frontEnd_->view().advertView().closeControlRect();
  if (!close) throw std::runtime_error("the full-screen advert's close control is not drawn");
  frontEnd_->clickAt(*close);
  settle();
}

bool FrontEndDriver::key(Key key) {
  switch (key) {
    case Key::tab:
      frontEnd_->tapKey(desktop::Key::tab);
      break;
    case Key::backTab:
      frontEnd_->pressKey(desktop::Key::shift);
      frontEnd_->tapKey(desktop::Key::tab);
      frontEnd_->releaseKey(desktop::Key::shift);
      break;
    case Key::enter:
      frontEnd_->tapKey(desktop::Key::enter);
      break;
    case Key::space:
      frontEnd_->tapKey(desktop::Key::space);
      break;
    case Key::escape:
      frontEnd_->tapKey(desktop::Key::escape);
      break;
  }
  settle();
  return true;
}

bool FrontEndDriver::pressCovered(engine::SceneObject& control) {
  const desktop::DrawnItem* item = atRest(control);
  if (item == nullptr) return false;
  // A point of the control's rectangle in the window, away from every control of what covers it.
  std::vector<desktop::ScreenRect> over;
  const auto& adverts = frontEnd_->view().advertView();
  if (adverts.closeControlRect()) over.push_back(*adverts.closeControlRect());
  if (!adverts.fullScreenShown()) {
    const AppParts app = parts();
    const engine::SceneObject* top = nullptr;
    for (const auto& object : app.scene.root().children()) {
      if (object->activeSelf()) top = object.get();
    }
    if (top != nullptr) {
      engine::walkInSceneOrder(*const_cast<engine::SceneObject*>(top), [&](engine::SceneObject& object) {
        if (object.get<engine::Button>() || object.get<engine::TextInput>() ||
            object.get<engine::Dropdown>() || object.get<engine::Toggle>()) {
          if (const desktop::DrawnItem* drawn = frontEnd_->drawn(object)) over.push_back(drawn->rect);
        }
        return false;
      });
    }
  }
  const desktop::ScreenRect& r = item->rect;
  const float xs[] = {0.5f, 0.1f, 0.9f};
  for (const float fx : xs) {
    for (const float fy : xs) {
      const float x = r.x + r.width * fx;
      const float y = r.y + r.height * fy;
      if (x < 0.0f || y < 0.0f || x >= static_cast<float>(frontEnd_->width()) ||
          y >= static_cast<float>(frontEnd_->height())) {
        continue;
      }
      bool free = true;
      for (const desktop::ScreenRect& o : over) free = free && !inside(o, x, y);
      if (!free) continue;
      frontEnd_->clickAt(x, y);
      settle();
      return true;
    }
  }
  return false;
}

bool FrontEndDriver::scroll(float x, float y, float turns) {
  frontEnd_->movePointer(x * static_cast<float>(frontEnd_->width()),
                         y * static_cast<float>(frontEnd_->height()));
  frontEnd_->scroll(turns);
  settle();
  return true;
}

const engine::SceneObject* FrontEndDriver::focused() const {
  return frontEnd_->view().sceneView().focusedControl();
}

std::optional<int> FrontEndDriver::drawnWindows() const { return ImGui::GetCurrentContext()->Windows.Size; }

}  // namespace exerciser
