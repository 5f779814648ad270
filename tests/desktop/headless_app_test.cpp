// The front end as a person uses it, headless: frames of the app's own scene are drawn into
// memory, and the pointer presses what is on screen.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "desktop/headless_front_end.h"
#include "support/fakes.h"

namespace {

using desktop::DrawnItem;
using desktop::HeadlessFrontEnd;
using desktop::ScreenRect;

// The first object under `root` (itself included) that `matches`.
engine::SceneObject* findObject(engine::SceneObject& root,
                                const std::function<bool(engine::SceneObject&)>& matches) {
  // The parent is tried before its children, and the children in their order, so matches are met
  // in the order nthWith counts them.
  if (matches(root)) return &root;
  for (const auto& child : root.children()) {
    if (engine::SceneObject* found = findObject(*child, matches)) return found;
  }
  return nullptr;
}

// The caption must match exactly. Hidden panels are searched too, since nothing here looks at
// activeSelf; whether the button shows is for drawn() to tell. A missing button throws, so callers
// get a reference they need not check.
engine::SceneObject& buttonIn(engine::SceneObject* panel, const std::string& caption) {
  engine::SceneObject* found = findObject(*panel, [&](engine::SceneObject& o) {
    const auto* button = o.get<engine::Button>();
    return button != nullptr && button->caption == caption;
  });
  if (found == nullptr) throw std::logic_error("no button " + caption);
  return *found;
}

// Counts from zero. The && lets seen grow only on objects that hold a W: for n = 2 the first two
// compare 0 and 1 with 2, and the third compares 2 and is returned.
template <class W>
engine::SceneObject& nthWith(engine::SceneObject* panel, int n) {
  int seen = 0;
  engine::SceneObject* found =
      findObject(*panel, [&](engine::SceneObject& o) { return o.get<W>() && seen++ == n; });
  if (found == nullptr) throw std::logic_error("no such widget");
  return *found;
}

// Runs the whole app without a window. Tests find a control in the scene, look up where the last
// frame drew it, and feed pointer and text through frame(). The order of the members matters:
// frontEnd is built from application and random, and gm is taken from frontEnd, so each must be
// declared after what it uses.
struct HeadlessApp : ::testing::Test {
  fakes::RecordingApplication application;
  fakes::ScriptedRandom random;
  // The fixed seed gives every test the same sequence from the engine, whatever ran before it.
  std::mt19937 draws{7u};
  HeadlessFrontEnd frontEnd{application, random};
  GameManager& gm = frontEnd.session().game();
  // Kept between frames, so the pointer rests where the last click left it. It starts outside the
  // window, over no control.
  float pointerX = -1.0f;
  float pointerY = -1.0f;

  void SetUp() override {
    // The distribution includes both ends, hence the minus one: 1 and 7 give 1 to 6. An empty
    // range such as 3 and 3 would ask it for 3 to 2, which is undefined, so that returns min
    // instead.
    random.fallback = [this](int min, int maxExclusive) {
      return min >= maxExclusive ? min : std::uniform_int_distribution<int>(min, maxExclusive - 1)(draws);
    };
    // The first frame comes after the start, so that a test can look up drawn controls from its
    // first line.
    frontEnd.start();
    frontEnd.frame();
  }

  // Every frame a test draws goes through here and so has its pop-ups checked. Press, wheel and
  // text last for this one frame; a held button needs pressed again in the next.
  void frame(bool pressed = false, std::string typed = "", double seconds = 1.0 / 60.0, float wheel = 0.0f) {
    HeadlessFrontEnd::Input input;
    input.pointerX = pointerX;
    input.pointerY = pointerY;
    input.pressed = pressed;
    input.wheel = wheel;
    input.typed = std::move(typed);
    frontEnd.frame(input, seconds);
    EXPECT_TRUE(popUpsDrawnOverPanels()) << "a drop-down's list lay under its panel";
  }

  // Whether every pop-up of the last frame was drawn after (so over) every panel.
  bool popUpsDrawnOverPanels() {
    // Valid from the end of one frame until the next begins, so this must run straight after a
    // frame is drawn.
    const ImDrawData* data = ImGui::GetDrawData();
    const auto position = [&](const ImGuiWindow* window) {
      for (int i = 0; i < data->CmdListsCount; ++i) {
        // The index of a window's list is its place in the drawing order, later ones covering
        // earlier ones.
        if (data->CmdLists[i] == window->DrawList) return i;
      }
      return -1;
    };
    // Stays -1 if no panel was drawn, and then no pop-up can fail the check below.
    int lastPanel = -1;
    for (const ImGuiWindow* panel : frontEnd.view().sceneView().windows())
      lastPanel = std::max(lastPanel, position(panel));
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
      const int at = position(window);  // -1 for one not drawn (a list's first frame lays it out unseen)
      // With panels at 0 and 2, a pop-up at 1 fails and one at 3 passes.
      if ((window->Flags & ImGuiWindowFlags_Popup) != 0 && at >= 0 && at < lastPanel) return false;
    }
    return true;
  }

  // Moves there, presses and lets go, a frame for each.
  void clickAt(float x, float y) {
    pointerX = x;
    pointerY = y;
    // ImGui needs to see the pointer over the control before the press, and a button answers on
    // release. The change a click makes therefore comes in the last frame, and tests draw another
    // one to see the new screen.
    frame();
    frame(true);
    frame();
  }

  // Null if the last frame did not draw it. An item scrolled out of sight still counts as drawn,
  // which is how click() knows which way to scroll. Look it up again after each frame.
  const DrawnItem* drawn(const engine::SceneObject& object, int option = -1) {
    return frontEnd.view().sceneView().find(object, option);
  }

  // The part of the window the scene may use: all of it above the banner strip.
  static bool onScreen(const ScreenRect& r) {
    // Checks only the vertical extent, in a window 860 high. A rectangle without height does not
    // count as on screen.
    return r.y >= 0.0f && r.y + r.height <= 860.0f - desktop::AdvertView::bannerStripHeight() &&
           r.height > 0.0f;
  }

  // Presses what the last frame drew for `object`, scrolling the panel first if it lies out of sight.
  void click(const engine::SceneObject& object, int option = -1) {
    const DrawnItem* item = drawn(object, option);
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_NE(item, nullptr) << object.name() << " is not drawn";
    // The limit makes a control that cannot be scrolled into sight fail below instead of looping
    // for ever.
    for (int turn = 0; turn < 40 && !onScreen(item->rect); ++turn) {
      pointerX = 240.0f;
      pointerY = 400.0f;
      // A control above the top edge needs the wheel turned up, any other turned down. The pointer
      // was put over the middle of the scene because the wheel acts on what lies under it.
      frame(false, "", 1.0 / 60.0, item->rect.y < 0.0f ? 1.0f : -1.0f);
      item = drawn(object, option);
      ASSERT_NE(item, nullptr);
    }
    ASSERT_TRUE(onScreen(item->rect)) << object.name() << " stays out of sight";
    clickAt(item->rect.x + item->rect.width / 2.0f, item->rect.y + item->rect.height / 2.0f);
  }

  void typeInto(const engine::SceneObject& field, const std::string& text) {
    // The click gives the field the keyboard; without it the text would have nowhere to go.
    click(field);
    frame(false, text);
    frame();
  }

  void pick(const engine::SceneObject& dropdown, int option) {
    // The options are drawn only while the list is open, so this click and the frames after it
    // must come before an option can be looked up.
    click(dropdown);
    frame();  // the list lays itself out before it shows
    frame();
    frontEnd.savePng(EB_FRAMES_DIR "/open-list.png");
    click(dropdown, option);
  }

  std::vector<engine::SceneObject*> drawnCards() {
    std::vector<engine::SceneObject*> cards;
    // Keeps the container's order, which the spacing check between neighbouring cards relies on.
    for (const auto& card : gm.contenedorEnemigos->children()) {
      if (drawn(*card) != nullptr) cards.push_back(card.get());
    }
    return cards;
  }
};

TEST_F(HeadlessApp, APersonFillsTheFormAndGetsCards) {
  EXPECT_NE(drawn(buttonIn(gm.canvasInicio, "Build an encounter")), nullptr)
      << "the start screen shows first";
  EXPECT_EQ(drawn(buttonIn(gm.canvasEncounter, "Generate encounter")), nullptr) << "the form is hidden";

  click(buttonIn(gm.canvasInicio, "Build an encounter"));
  frame();
  ASSERT_TRUE(gm.canvasEncounter->activeSelf());
  EXPECT_FALSE(gm.canvasInicio->activeSelf());

  typeInto(nthWith<engine::TextInput>(gm.canvasEncounter, 0), "4");
  typeInto(nthWith<engine::TextInput>(gm.canvasEncounter, 1), "5");
  typeInto(nthWith<engine::TextInput>(gm.canvasEncounter, 2), "3");
  pick(nthWith<engine::Dropdown>(gm.canvasEncounter, 0), 3);
  const auto fields = engine::findAll<engine::TextInput>(*gm.canvasEncounter);
  EXPECT_EQ(fields[0]->text, "4");
  EXPECT_EQ(fields[1]->text, "5");
  EXPECT_EQ(fields[2]->text, "3");
  EXPECT_EQ(engine::findAll<engine::Dropdown>(*gm.canvasEncounter)[0]->value, 3);
  EXPECT_TRUE(frontEnd.savePng(EB_FRAMES_DIR "/form.png"));

  click(buttonIn(gm.canvasEncounter, "Generate encounter"));
  frame();
  // If the request was refused, the message box's text says why, so it is printed with the
  // failure.
  ASSERT_TRUE(gm.canvasResultadosEncuentros->activeSelf())
      << engine::findAll<engine::TextLabel>(*gm.canvasMensaje)[0]->text;
  EXPECT_FALSE(gm.canvasEncounter->activeSelf());

  const auto lines = engine::findAll<engine::TextLabel>(*gm.canvasResultadosEncuentros);
  // Four characters at level 5 give APL 5, and the fourth entry of the list, value 3, gives a CR
  // one higher, 6.
  EXPECT_EQ(lines[0]->text, "APL: 5");
  EXPECT_EQ(lines[1]->text, "CR: 6");
  EXPECT_EQ(lines[2]->text, "XP: 2400");
  for (int i = 0; i < 4; ++i)
    EXPECT_NE(drawn(*findObject(*gm.canvasResultadosEncuentros,
                                [&](engine::SceneObject& o) {
                                  return o.get<engine::TextLabel>() == lines[static_cast<std::size_t>(i)];
                                })),
              nullptr);

  // One card drawn per entry, each at the layout's 300 units, stacked 310 apart.
  const auto cards = drawnCards();
  // Must stop the test when empty, as the first card is used further down.
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.size(), gm.contenedorEnemigos->children().size());
  // Turns the layout's units into window points. Cards 300 high at steps of 310 leave a gap of 10
  // units.
  const float scale = frontEnd.view().sceneView().style().pointsPerUnit;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const ScreenRect r = drawn(*cards[i])->rect;
    EXPECT_FLOAT_EQ(r.height, 300.0f * scale) << cards[i]->name();
    if (i > 0) {
      EXPECT_FLOAT_EQ(r.y - drawn(*cards[i - 1])->rect.y, 310.0f * scale);
    }
    // Every label of the card is drawn inside it.
    for (const auto& label : cards[i]->children()) {
      const DrawnItem* text = drawn(*label);
      ASSERT_NE(text, nullptr) << cards[i]->name() << " " << label->name();
      EXPECT_GE(text->rect.y, r.y);
      EXPECT_LE(text->rect.y + text->rect.height, r.y + r.height) << cards[i]->name() << " " << label->name();
    }
  }
  // The first card shows on screen, drawn in the cards' own colour.
  const ScreenRect first = drawn(*cards[0])->rect;
  // The pixel reads below need the card's lower corner inside the visible picture.
  ASSERT_TRUE(onScreen(first));
  // Six points in from the lower right corner, to read the card's fill and not its edge. The other
  // pixel is in the same row, near the window's left edge.
  const unsigned cardColour = frontEnd.canvas().pixel(static_cast<int>(first.x + first.width - 6.0f),
                                                      static_cast<int>(first.y + first.height - 6.0f));
  const unsigned windowColour = frontEnd.canvas().pixel(2, static_cast<int>(first.y + first.height - 6.0f));
  EXPECT_NE(cardColour, windowColour);

  EXPECT_TRUE(frontEnd.savePng(EB_FRAMES_DIR "/results.png"));
}

TEST_F(HeadlessApp, TheMessageBoxTakesTheInputMeantForTheFormUnderIt) {
  click(buttonIn(gm.canvasInicio, "Build an encounter"));
  frame();
  // Nothing has been filled in, and the missing difficulty is what gets reported.
  click(buttonIn(gm.canvasEncounter, "Generate encounter"));
  frame();
  ASSERT_TRUE(gm.canvasMensaje->activeSelf());
  EXPECT_EQ(engine::findAll<engine::TextLabel>(*gm.canvasMensaje)[0]->text, "Select a difficulty");
  EXPECT_TRUE(gm.canvasEncounter->activeSelf());
  frontEnd.savePng(EB_FRAMES_DIR "/message.png");

  // The form's back button lies under the dimmed cover: pressing there does nothing.
  const DrawnItem* back = drawn(buttonIn(gm.canvasEncounter, "Back to start"));
  ASSERT_NE(back, nullptr);
  // The button has to be in sight, or the press would miss it anyway and prove nothing about the
  // cover.
  ASSERT_TRUE(onScreen(back->rect));
  clickAt(back->rect.x + back->rect.width / 2.0f, back->rect.y + back->rect.height / 2.0f);
  EXPECT_TRUE(gm.canvasEncounter->activeSelf());
  EXPECT_TRUE(gm.canvasMensaje->activeSelf());
  click(buttonIn(gm.canvasMensaje, "OK"));
  frame();
  EXPECT_FALSE(gm.canvasMensaje->activeSelf());
}

TEST_F(HeadlessApp, NumberFieldsTakeAnyTextAndTheRequestRejectsIt) {
  click(buttonIn(gm.canvasInicio, "Build an encounter"));
  frame();
  typeInto(nthWith<engine::TextInput>(gm.canvasEncounter, 0), "four");
  EXPECT_EQ(engine::findAll<engine::TextInput>(*gm.canvasEncounter)[0]->text, "four");
  // With a difficulty chosen the request gets past that check, so the message is about the
  // numbers.
  pick(nthWith<engine::Dropdown>(gm.canvasEncounter, 0), 2);
  click(buttonIn(gm.canvasEncounter, "Generate encounter"));
  frame();
  ASSERT_TRUE(gm.canvasMensaje->activeSelf());
  EXPECT_EQ(engine::findAll<engine::TextLabel>(*gm.canvasMensaje)[0]->text,
            "There are no possible combinations");
}

TEST_F(HeadlessApp, TheAboutScreenOpensTheStorePageAndQuitEndsTheApp) {
  click(buttonIn(gm.canvasInicio, "About us"));
  frame();
  ASSERT_TRUE(gm.canvasAboutUs->activeSelf());
  EXPECT_TRUE(gm.canvasInicio->activeSelf()) << "the about screen lies over the start screen";
  EXPECT_TRUE(frontEnd.savePng(EB_FRAMES_DIR "/about.png"));
  click(buttonIn(gm.canvasAboutUs, "Our apps in the store"));
  click(buttonIn(gm.canvasAboutUs, "Close"));
  frame();
  EXPECT_FALSE(gm.canvasAboutUs->activeSelf());
  click(buttonIn(gm.canvasInicio, "Quit"));

  std::vector<std::string> services;
  // Other calls may be recorded as well; these two kinds are kept in the order they came, so the
  // comparison also proves the page opened before the app quit.
  for (const auto& call : application.calls) {
    if (call.rfind("openUrl", 0) == 0 || call == "quit") services.push_back(call);
  }
  EXPECT_EQ(services,
            (std::vector<std::string>{std::string("openUrl ") + app::settings::developerPageUrl, "quit"}));
}

TEST_F(HeadlessApp, TheBannerArrivesAtTheBottomAndTheFullScreenAdvertClosesWithItsControl) {
  // 120 frames of 1/60 s are two seconds of the app's time, enough for the banner to load.
  for (int i = 0; i < 120; ++i) frame();
  const auto& banner = frontEnd.view().advertView().bannerRect();
  ASSERT_TRUE(banner.has_value()) << "the banner shows once loaded";
  EXPECT_TRUE(frontEnd.savePng(EB_FRAMES_DIR "/start.png"));
  EXPECT_GE(banner->y, 860.0f - desktop::AdvertView::bannerStripHeight());
  EXPECT_LE(banner->y + banner->height, 860.0f);

  // After the cycle's interval, the next advert loads and shows over everything.
  for (int i = 0; i < 190 && !frontEnd.session().ads().visibleFullScreenAdvert(); ++i) frame(false, "", 1.0);
  // The loop's frames last a second each, so up to 190 of them pass the 180 s interval without
  // drawing thousands.
  ASSERT_TRUE(frontEnd.session().ads().visibleFullScreenAdvert());
  frame();
  frontEnd.savePng(EB_FRAMES_DIR "/full-screen-advert.png");

  // The start screen's buttons are covered: only the close control answers.
  const DrawnItem* open = drawn(buttonIn(gm.canvasInicio, "Build an encounter"));
  // The button is still drawn beneath the advert, so only a press can show that it is covered.
  ASSERT_NE(open, nullptr);
  clickAt(open->rect.x + open->rect.width / 2.0f, open->rect.y + open->rect.height / 2.0f);
  EXPECT_TRUE(gm.canvasInicio->activeSelf());
  const auto& close = frontEnd.view().advertView().closeControlRect();
  ASSERT_TRUE(close.has_value());
  clickAt(close->x + close->width / 2.0f, close->y + close->height / 2.0f);
  EXPECT_FALSE(frontEnd.session().ads().visibleFullScreenAdvert());
}

}  // namespace
