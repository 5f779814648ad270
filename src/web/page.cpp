#include "web/page.h"

#include <charconv>
#include <cstddef>

#include "web/page_state.h"

namespace web {
namespace {

// The object at `id` ("1.12.0": child positions from the top, joined by dots); null when the id
// is malformed or names no object.
engine::SceneObject* objectAt(engine::Scene& scene, std::string_view id) {
  engine::SceneObject* object = &scene.root();
  while (!id.empty()) {
    const std::size_t dot = id.find('.');
    const std::string_view part = id.substr(0, dot);
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), position);
    if (error != std::errc{} || end != part.data() + part.size() || part.empty()) return nullptr;
    if (position >= object->children().size()) return nullptr;
    object = object->children()[position].get();
    id = dot == std::string_view::npos ? std::string_view{} : id.substr(dot + 1);
    if (dot != std::string_view::npos && id.empty()) return nullptr;
  }
  return object == &scene.root() ? nullptr : object;
}

// The panel `object` belongs to: its top-level ancestor.
const engine::SceneObject* panelOf(const engine::SceneObject& object) {
  const engine::SceneObject* at = &object;
  while (at->parent() != nullptr && at->parent()->parent() != nullptr) at = at->parent();
  return at;
}

// The shown panel drawn last, over every other.
const engine::SceneObject* topPanel(const engine::Scene& scene) {
  const engine::SceneObject* top = nullptr;
  for (const auto& panel : scene.root().children()) {
    if (panel->activeSelf()) top = panel.get();
  }
  return top;
}

}  // namespace

Page::Page(const engine::Clock& realTime, engine::Random& random)
    : realTime_(realTime), host_({application_, random, realTime}), lastStep_(realTime.now()) {}

void Page::start() { host_.start(); }

std::string Page::state() const { return pageState(host_); }

engine::SceneObject* Page::onTop(std::string_view id) {
  // As in the window, time catches up before the input is taken: an advert that is due comes
  // first, and covers what the input was meant for.
  advance();
  if (host_.localAds().visibleFullScreenAdvert()) return nullptr;
  engine::SceneObject* object = objectAt(host_.scene(), id);
  if (object == nullptr || !object->activeInHierarchy()) return nullptr;
  return panelOf(*object) == topPanel(host_.scene()) ? object : nullptr;
}

bool Page::press(std::string_view id) {
  engine::SceneObject* object = onTop(id);
  engine::Button* button = object != nullptr ? object->get<engine::Button>() : nullptr;
  if (button == nullptr) return false;
  // The action may destroy the button itself (a card's, say), so it runs from a copy.
  const auto action = button->onClick;
  host_.perform(action);
  return true;
}

bool Page::setText(std::string_view id, std::string_view text) {
  engine::SceneObject* object = onTop(id);
  engine::TextInput* input = object != nullptr ? object->get<engine::TextInput>() : nullptr;
  if (input == nullptr) return false;
  input->text = std::string(text);
  return true;
}

bool Page::choose(std::string_view id, int option) {
  engine::SceneObject* object = onTop(id);
  engine::Dropdown* dropdown = object != nullptr ? object->get<engine::Dropdown>() : nullptr;
  if (dropdown == nullptr || option < 0 || static_cast<std::size_t>(option) >= dropdown->options.size()) {
    return false;
  }
  dropdown->value = option;
  return true;
}

bool Page::setToggle(std::string_view id, bool on) {
  engine::SceneObject* object = onTop(id);
  engine::Toggle* toggle = object != nullptr ? object->get<engine::Toggle>() : nullptr;
  if (toggle == nullptr) return false;
  toggle->isOn = on;
  return true;
}

bool Page::closeAdvert() {
  advance();
  if (!host_.localAds().visibleFullScreenAdvert()) return false;
  host_.localAds().closeFullScreenAdvert();
  return true;
}

std::size_t Page::advance() {
  const double now = realTime_.now();
  const std::size_t resumed = host_.advanceFrame(now - lastStep_);
  lastStep_ = now;
  return resumed;
}

}  // namespace web
