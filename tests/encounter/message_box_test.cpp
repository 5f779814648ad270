/*
 * Shows, replaces and hides text in the message panel while watching that the form and results
 * panels keep their state. Showing writes the panel's label and then activates the panel, so a
 * missing label throws with the panel still hidden.
 */
#include "encounter/message_box.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "encounter_scene.h"
#include "testing/failure.h"

namespace {

using encounter_test::EncounterScene;

TEST(MessageBox, ReplacesItsTextAndClosesAlone) {
  EncounterScene s;
  encounter::showMessage(&s.message, "first");
  encounter::showMessage(&s.message, "second");
  EXPECT_EQ(s.messageLabel->text, "second");
  EXPECT_TRUE(s.message.activeSelf());
  EXPECT_TRUE(s.form.activeSelf() && !s.results.activeSelf()) << "no other panel changes";
  encounter::hideMessage(&s.message);
  EXPECT_FALSE(s.message.activeSelf());
  // Hiding a hidden panel changes nothing, and the label keeps its last text.
  encounter::hideMessage(&s.message);
  EXPECT_FALSE(s.message.activeSelf());
  EXPECT_EQ(s.messageLabel->text, "second");
  EXPECT_TRUE(s.form.activeSelf() && !s.results.activeSelf());
}

TEST(MessageBox, WithoutATextLabelFailsBeforeItIsShown) {
  EncounterScene s;
  // The panel itself remains; only the object that bears its label goes.
  s.scene.destroy(*s.scene.find("Texto"));
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { encounter::showMessage(&s.message, "lost"); }),
            "the message box has 0 text labels; a message needs 1");
  EXPECT_FALSE(s.message.activeSelf());
  EXPECT_THROW(encounter::showMessage(nullptr, "lost"), std::logic_error);
  EXPECT_THROW(encounter::hideMessage(nullptr), std::logic_error);
}

}  // namespace
