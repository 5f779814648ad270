// What lies on top takes the pointer: the message box and the full-screen advert keep every
// press from what they cover, an open list lies over the form, and a press beside an open list
// both closes it and reaches what it lands on.
#include <gtest/gtest.h>
#include <imgui.h>
// Only to count ImGui's windows, which its public interface does not tell.
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "headless_app.h"

namespace desktop_test {
namespace {

// All a person can change on the form and the screens, as one comparable text.
std::string formState(GameManager& gm) {
  std::string state;
  for (const auto* field : engine::findAll<engine::TextInput>(*gm.canvasEncounter))
    state += field->text + "|";
  for (const auto* list : engine::findAll<engine::Dropdown>(*gm.canvasEncounter))
    state += std::to_string(list->value) + "|";
  for (const auto* toggle : engine::findAll<engine::Toggle>(*gm.canvasEncounter))
    state += toggle->isOn ? "1" : "0";
  for (const engine::SceneObject* panel : {gm.canvasInicio, gm.canvasEncounter, gm.canvasResultadosEncuentros,
                                           gm.canvasMensaje, gm.canvasAboutUs})
    state += panel->activeSelf() ? "+" : "-";
  return state;
}

class Covering : public HeadlessApp {
 public:
  // Presses the middle of every control of `panel` that lies in sight and outside `cover`, and
  // expects nothing of the form or the screens to change.
  void pressEverythingUnder(engine::SceneObject& panel, const std::optional<ScreenRect>& cover) {
    const std::string before = formState(gm());
    const std::size_t calls = application.calls.size();
    int pressed = 0;
    std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& o) {
      const bool control = o.get<engine::TextInput>() || o.get<engine::Dropdown>() ||
                           o.get<engine::Toggle>() || o.get<engine::Button>();
      const DrawnItem* item = drawn(o);
      if (control && item != nullptr && inside(item->rect, sceneArea()) &&
          !(cover && overlap(item->rect, *cover))) {
        // Text typed after the press must not land in a field under the cover either.
        clickAt(item->rect);
        app->typeText("9");
        settle();
        ++pressed;
        EXPECT_EQ(formState(gm()), before) << "a press reached " << o.name();
      }
      for (const auto& child : o.children()) walk(*child);
    };
    walk(panel);
    EXPECT_GT(pressed, 3) << "too few controls in sight to tell";
    EXPECT_EQ(application.calls.size(), calls) << application.calls.back();
  }
};

TEST_F(Covering, NoPressReachesTheFormUnderTheMessageBox) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasMensaje->activeSelf());
  const DrawnItem* box = drawn(*gm().canvasMensaje);
  ASSERT_NE(box, nullptr);
  pressEverythingUnder(*gm().canvasEncounter, box->rect);
  EXPECT_TRUE(gm().canvasMensaje->activeSelf());
  click(buttonIn(gm().canvasMensaje, "OK"));
  EXPECT_FALSE(gm().canvasMensaje->activeSelf());
  // Once it is gone the form answers again, at once.
  click(buttonIn(gm().canvasEncounter, "Back to start"));
  EXPECT_TRUE(gm().canvasInicio->activeSelf());
}

// The clicks come faster than frames: the second lands in the frame right after the first one's
// action has shown or hidden the message box.
TEST_F(Covering, APressRightAfterTheMessageBoxOpensOrClosesGoesWhereTheBoxNowIsOrIsNot) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  const DrawnItem generate = *drawn(buttonIn(gm().canvasEncounter, "Generate encounter"));
  const DrawnItem back = *drawn(buttonIn(gm().canvasEncounter, "Back to start"));
  app->clickAt(generate.rect.x + 5.0f, generate.rect.y + 5.0f);
  app->clickAt(back.rect.x + 5.0f, back.rect.y + 5.0f);
  settle();
  ASSERT_TRUE(gm().canvasMensaje->activeSelf());
  EXPECT_TRUE(gm().canvasEncounter->activeSelf()) << "the press on Back reached the form under the box";

  const DrawnItem ok = *drawn(buttonIn(gm().canvasMensaje, "OK"));
  app->clickAt(ok.rect.x + 5.0f, ok.rect.y + 5.0f);
  app->clickAt(back.rect.x + 5.0f, back.rect.y + 5.0f);
  settle();
  EXPECT_FALSE(gm().canvasMensaje->activeSelf());
  EXPECT_TRUE(gm().canvasInicio->activeSelf()) << "the press on Back was lost to the box just closed";
}

TEST_F(Covering, NoPressReachesTheScreensUnderTheFullScreenAdvert) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  waitForFullScreenAdvert();
  const auto close = app->view().advertView().closeControlRect();
  ASSERT_TRUE(close.has_value());
  pressEverythingUnder(*gm().canvasEncounter, close);
  ASSERT_TRUE(app->host().localAds().visibleFullScreenAdvert());

  // Over the message box too.
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  clickAt(*close);
  ASSERT_FALSE(app->host().localAds().visibleFullScreenAdvert());
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasMensaje->activeSelf());
  waitForFullScreenAdvert();
  const DrawnItem* ok = drawn(buttonIn(gm().canvasMensaje, "OK"));
  ASSERT_NE(ok, nullptr);
  clickAt(ok->rect);
  EXPECT_TRUE(gm().canvasMensaje->activeSelf()) << "the box's OK lies under the advert";
  const auto closeAgain = app->view().advertView().closeControlRect();
  ASSERT_TRUE(closeAgain.has_value());
  clickAt(*closeAgain);
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
  EXPECT_TRUE(gm().canvasMensaje->activeSelf());
}

TEST_F(Covering, APressBesideAnOpenListClosesItAndPressesWhatItLandsOn) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  const engine::SceneObject& difficulty = nthWith<engine::Dropdown>(gm().canvasEncounter, 0);
  click(difficulty);
  ASSERT_TRUE(app->view().sceneView().openListRect().has_value());
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  EXPECT_FALSE(app->view().sceneView().openListRect().has_value());
  EXPECT_TRUE(gm().canvasMensaje->activeSelf()) << "the button was pressed too";
  click(buttonIn(gm().canvasMensaje, "OK"));

  // A toggle and a text field beside the list take the press as well.
  const engine::SceneObject& toggle = nthWith<engine::Toggle>(gm().canvasEncounter, 0);
  click(difficulty);
  click(toggle);
  EXPECT_FALSE(toggle.get<engine::Toggle>()->isOn);
  click(nthWith<engine::Dropdown>(gm().canvasEncounter, 4));
  const engine::SceneObject& field = nthWith<engine::TextInput>(gm().canvasEncounter, 0);
  ASSERT_FALSE(overlap(drawn(field)->rect, *app->view().sceneView().openListRect()));
  typeInto(field, "6");
  EXPECT_EQ(text(field), "6");
  EXPECT_FALSE(app->view().sceneView().openListRect().has_value());

  // A press on the list's own box closes it, and only that.
  click(difficulty);
  ASSERT_TRUE(app->view().sceneView().openListRect().has_value());
  click(difficulty);
  EXPECT_FALSE(app->view().sceneView().openListRect().has_value());
}

// A list opens under its box, as desktop forms open them, and lies over what follows it; where
// there is no room under the box, it opens over it.
TEST_F(Covering, AnOpenListOpensUnderItsBoxWhereItFits) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  for (int i = 0; i < 5; ++i) {
    const engine::SceneObject& list = nthWith<engine::Dropdown>(gm().canvasEncounter, i);
    click(list);
    const auto open = app->view().sceneView().openListRect();
    ASSERT_TRUE(open.has_value()) << i;
    const ScreenRect box = drawn(list)->rect;
    EXPECT_GE(open->y, box.y + box.height - 0.5f) << "list " << i << " opens under its box";
    EXPECT_NEAR(open->x, box.x, 0.5f) << i;
    EXPECT_TRUE(inside(*open, sceneArea())) << i;
    press(Key::escape);
  }

  // An option drawn over the list that follows is what a press there picks.
  const engine::SceneObject& difficulty = nthWith<engine::Dropdown>(gm().canvasEncounter, 0);
  const engine::SceneObject& size = nthWith<engine::Dropdown>(gm().canvasEncounter, 1);
  click(difficulty);
  int over = -1;
  for (int option = 0; option < 6 && over < 0; ++option) {
    const DrawnItem* item = drawn(difficulty, option);
    if (item != nullptr && overlap(item->rect, drawn(size)->rect)) over = option;
  }
  ASSERT_GE(over, 0) << "no option lies over the list under it";
  click(difficulty, over);
  EXPECT_EQ(difficulty.get<engine::Dropdown>()->value, over);
  EXPECT_FALSE(app->view().sceneView().openListRect().has_value()) << "the list under it opened";
}

TEST_F(Covering, AListWithNoRoomUnderItsBoxOpensOverIt) {
  HeadlessFrontEnd::Options o = options(false);
  o.display = {0, 0, 800, 600};
  open(o);
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  const engine::SceneObject& planet = nthWith<engine::Dropdown>(gm().canvasEncounter, 4);
  const ScreenRect box = scrollTo(planet).rect;
  click(planet);
  const auto open = app->view().sceneView().openListRect();
  ASSERT_TRUE(open.has_value());
  ASSERT_GT(open->height, sceneArea().y + sceneArea().height - (box.y + box.height)) << "it would fit under";
  EXPECT_LE(open->y + open->height, box.y + 0.5f);
  EXPECT_TRUE(inside(*open, sceneArea()));
}

TEST_F(Covering, TheMessageBoxIsAsTallAsItsLineAndItsButton) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  const DrawnItem* box = drawn(*gm().canvasMensaje);
  const DrawnItem* line = drawn(*gm().canvasMensaje->children().at(0));
  const DrawnItem* ok = drawn(buttonIn(gm().canvasMensaje, "OK"));
  ASSERT_TRUE(box && line && ok);
  EXPECT_TRUE(inside(line->rect, box->rect));
  EXPECT_TRUE(inside(ok->rect, box->rect));
  const ImGuiStyle& style = ImGui::GetStyle();
  EXPECT_LE(box->rect.height,
            line->rect.height + ok->rect.height + style.ItemSpacing.y + 2.0f * style.WindowPadding.y + 2.0f);
}

// ImGui keeps every window it has ever drawn, so windows keyed by a card's address would grow by
// one for each card a request makes anew.
TEST_F(Covering, TheNumberOfImGuiWindowsStaysBoundedHoweverManyEncountersAreDrawn) {
  fillForm();
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasResultadosEncuentros->activeSelf());
  const engine::SceneObject& again = buttonIn(gm().canvasResultadosEncuentros, "Generate again");
  for (int i = 0; i < 5; ++i) click(again);
  const int settled = ImGui::GetCurrentContext()->Windows.Size;
  for (int i = 0; i < 60; ++i) click(again);
  ASSERT_TRUE(gm().canvasResultadosEncuentros->activeSelf());
  EXPECT_EQ(ImGui::GetCurrentContext()->Windows.Size, settled);
}

}  // namespace
}  // namespace desktop_test
