/*
 * Checks the helpers that fetch panels and widgets and turn an absence into an error that names
 * it. A null panel or a missing single widget throws at once, while a Widgets list accepts a
 * shortage when built and throws when a missing position is read. The names passed in serve the
 * error text.
 */
#include "engine/scene_lookup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "testing/failure.h"

namespace {

TEST(SceneLookup, AnUnsetPanelOrAMissingWidgetIsALogicErrorThatNamesIt) {
  engine::Scene scene;
  engine::SceneObject& card = scene.create("card");
  // The same object comes back as a reference, so later code needs no null check.
  EXPECT_EQ(&engine::required(&card, "the card template"), &card);
  EXPECT_EQ(support::failureOf<std::logic_error>([] { engine::required(nullptr, "the results screen"); }),
            "the results screen is not set in the scene");
  EXPECT_EQ(support::failureOf<std::logic_error>(
                [&] { engine::requiredWidget<engine::RectTransform>(card, "a result card"); }),
            "a result card has no rectangle");
  engine::RectTransform& rect = card.add<engine::RectTransform>();
  EXPECT_EQ(&engine::requiredWidget<engine::RectTransform>(card, "a result card"), &rect);
}

TEST(SceneLookup, ReachingPastTheWidgetsFoundSaysHowManyThePanelHasAndHowManyAreNeeded) {
  engine::Scene scene;
  engine::SceneObject& screen = scene.create("results");
  engine::SceneObject& hidden = screen.createChild("lines");
  hidden.setActive(false);
  for (const char* text : {"APL: ", "CR: ", "XP: "}) hidden.createChild(text).add<engine::TextLabel>({text});

  // Four labels are declared as needed and three exist, yet building the list does not throw.
  const engine::Widgets<engine::TextLabel> lines(screen, "the results screen", {"a request", 4});
  ASSERT_EQ(lines.size(), 3u) << "hidden objects count too";
  EXPECT_EQ(lines[2].text, "XP: ");
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { lines[3]; }),
            "the results screen has 3 text labels; a request needs 4");
  // Position 6 asks for 6 + 1 = 7, more than the declared 4; position 3 above asks for exactly 4.
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { lines[6]; }),
            "the results screen has 3 text labels; a request needs 7")
      << "a position past the need asks for as many as it reaches";

  const engine::Widgets<engine::Dropdown> none(screen, "the results screen", {"a request", 1});
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { none[0]; }),
            "the results screen has 0 drop-downs; a request needs 1");
  // The toggle sits on the searched object itself, which counts along with its descendants.
  screen.add<engine::Toggle>();
  const engine::Widgets<engine::Toggle> one(screen, "the encounter form", {"the creature filter", 12});
  // A count of one uses the singular, "1 toggle".
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { one[1]; }),
            "the encounter form has 1 toggle; the creature filter needs 12");
}

}  // namespace
