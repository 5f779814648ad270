// Input reaches ImGui a frame's worth at a time: ImGui 1.86 reads key and button state once per
// frame, so a press and its release that come within one frame must land in two.
#include "desktop/input/input_queue.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "desktop/frame/ui_context.h"
#include "headless_app.h"

namespace desktop_test {
namespace {

using desktop::InputQueue;

// What ImGui's input state holds after each frame's batch, as text: keys down, buttons down,
// the pointer, the wheel and the characters typed.
struct Frames {
  desktop::UiContext ui;
  InputQueue queue;

  std::vector<std::string> drain(const InputQueue::HoldPress& hold = {}) {
    std::vector<std::string> frames;
    ImGuiIO& io = ImGui::GetIO();
    for (int i = 0; i < 20 && queue.pending(); ++i) {
      io.MouseWheel = 0.0f;
      io.InputQueueCharacters.resize(0);
      const auto applied = queue.applyFrame(io, hold);
      std::string line;
      for (int k = 0; k < desktop::kKeyCount; ++k)
        if (io.KeysDown[k]) line += "k" + std::to_string(k) + " ";
      if (io.MouseDown[0]) line += "down ";
      if (io.MousePos.x > -1e30f) line += "at " + std::to_string(static_cast<int>(io.MousePos.x)) + " ";
      if (io.MouseWheel != 0.0f) line += "wheel ";
      for (const ImWchar c : io.InputQueueCharacters) line += static_cast<char>(c);
      if (applied.pressHeld) line += "held";
      frames.push_back(line);
    }
    return frames;
  }
};

const std::string kBackspace = "k" + std::to_string(desktop::keySlot(Key::backspace)) + " ";
const std::string kShift = "k" + std::to_string(desktop::keySlot(Key::shift)) + " ";
const std::string kTab = "k" + std::to_string(desktop::keySlot(Key::tab)) + " ";

TEST(InputQueue, EachPressAndItsReleaseLandInFramesOfTheirOwn) {
  Frames f;
  for (int i = 0; i < 3; ++i) {
    f.queue.setKey(Key::backspace, true);
    f.queue.setKey(Key::backspace, false);
  }
  EXPECT_EQ(f.drain(), (std::vector<std::string>{kBackspace, "", kBackspace, "", kBackspace, ""}));
}

TEST(InputQueue, DifferentKeysShareAFrameAndTextWaitsForTheFrameAfterAKey) {
  Frames f;
  f.queue.setKey(Key::shift, true);
  f.queue.setKey(Key::tab, true);  // Shift+Tab arrives as one chord
  f.queue.text("ab");
  f.queue.text("c");  // text after text stays in its frame
  f.queue.setKey(Key::tab, false);
  f.queue.setKey(Key::shift, false);
  EXPECT_EQ(f.drain(), (std::vector<std::string>{kTab + kShift, kTab + kShift + "abc", ""}));
  EXPECT_FALSE(ImGui::GetIO().KeyShift);
}

TEST(InputQueue, AClickIsAMoveAPressAndARelease) {
  Frames f;
  f.queue.movePointer(10.0f, 20.0f);
  f.queue.setButton(0, true);
  f.queue.setButton(0, false);
  f.queue.movePointer(30.0f, 20.0f);
  f.queue.wheel(1.0f);
  // The wheel turns where the pointer has got to, a frame after the move.
  EXPECT_EQ(f.drain(), (std::vector<std::string>{"down at 10 ", "at 10 ", "at 30 ", "at 30 wheel "}));
  EXPECT_FALSE(f.queue.anyHeld());
}

TEST(InputQueue, APressKeptBackForAnOpenListComesTheFrameAfter) {
  Frames f;
  f.queue.movePointer(10.0f, 20.0f);
  f.queue.setButton(0, true);
  f.queue.setButton(0, false);
  // Asked every time, the press still waits only once.
  EXPECT_EQ(f.drain([](float, float) { return true; }),
            (std::vector<std::string>{"at 10 held", "down at 10 ", "at 10 "}));
}

TEST(InputQueue, LosingTheKeyboardReleasesWhatIsHeld) {
  Frames f;
  f.queue.setKey(Key::ctrl, true);
  f.queue.setButton(0, true);
  f.drain();
  EXPECT_TRUE(f.queue.anyHeld());
  f.queue.releaseAll();
  f.drain();
  EXPECT_FALSE(f.queue.anyHeld());
  EXPECT_FALSE(ImGui::GetIO().KeyCtrl);
  EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
}

using QuickKeys = HeadlessApp;

// Taps come at about 12 ms each, faster than frames: all five reach the field.
TEST_F(QuickKeys, FiveBackspaceTapsBetweenTwoFramesDeleteFiveCharacters) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  const engine::SceneObject& field = nthWith<engine::TextInput>(gm().canvasEncounter, 0);
  typeInto(field, "012345");
  ASSERT_EQ(text(field), "012345");
  app->frame();
  for (int i = 0; i < 5; ++i) app->tapKey(Key::backspace);
  app->frame();
  settle();
  EXPECT_EQ(text(field), "0");
}

TEST_F(QuickKeys, CtrlATypedQuicklySelectsAllSoTheNextTextReplacesIt) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  const engine::SceneObject& field = nthWith<engine::TextInput>(gm().canvasEncounter, 1);
  typeInto(field, "12345");
  app->pressKey(Key::ctrl);
  app->tapKey(Key::a);
  app->releaseKey(Key::ctrl);
  app->typeText("7");
  settle();
  EXPECT_EQ(text(field), "7");
}

}  // namespace
}  // namespace desktop_test
