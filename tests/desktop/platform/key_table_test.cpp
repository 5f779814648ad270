// Every key of the README's key table, sent as SDL hands it to the window: by its place on the
// keyboard, with the modifiers held. A key the keyboard has twice (Enter and the keypad's Enter,
// the two Shifts and Ctrls, the arrows and the keys around them and their keypad twins with Num
// Lock off) is tried both ways.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "headless_app.h"

namespace desktop_test {
namespace {

struct Twin {
  SDL_Scancode code;
  const char* name;
};

class KeyTable : public HeadlessApp {
 public:
  // A tap of `code` with `mod` held, as SDL reports it; the event clock runs on by 30 ms a step.
  void tap(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    send(SDL_KEYDOWN, code, mod);
    send(SDL_KEYUP, code, mod);
    settle();
  }
  // `code` with a modifier key held: the modifier's own press and release come too.
  void chord(SDL_Scancode modifier, Uint16 modifierBit, SDL_Scancode code) {
    send(SDL_KEYDOWN, modifier, modifierBit);
    send(SDL_KEYDOWN, code, modifierBit);
    send(SDL_KEYUP, code, modifierBit);
    send(SDL_KEYUP, modifier, KMOD_NONE);
    settle();
  }
  void type(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.timestamp = clock_;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    app->take(event);
    settle();
  }
  void send(Uint32 type, SDL_Scancode code, Uint16 mod, Uint8 repeat = 0, Uint32 after = 30) {
    clock_ += after;
    SDL_Event event{};
    event.type = type;
    event.key.timestamp = clock_;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = code;
    event.key.keysym.mod = mod;
    app->take(event);
  }

  const engine::SceneObject* focused() { return app->view().sceneView().focusedControl(); }
  engine::SceneObject& field(int n) { return nthWith<engine::TextInput>(gm().canvasEncounter, n); }
  engine::SceneObject& list(int n) { return nthWith<engine::Dropdown>(gm().canvasEncounter, n); }
  int value(int n) { return list(n).get<engine::Dropdown>()->value; }
  bool listOpen() { return app->view().sceneView().openListRect().has_value(); }

  // From the start screen, whose first control has the keyboard, into the form.
  void openForm() {
    tap(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(gm().canvasEncounter->activeSelf());
    ASSERT_EQ(focused(), &field(0));
  }

 private:
  Uint32 clock_ = 1000;
};

TEST_F(KeyTable, TabAndShiftTabWithEitherShiftWalkTheControls) {
  openForm();
  tap(SDL_SCANCODE_TAB);
  EXPECT_EQ(focused(), &field(1));
  for (const Twin shift :
       {Twin{SDL_SCANCODE_LSHIFT, "left Shift"}, Twin{SDL_SCANCODE_RSHIFT, "right Shift"}}) {
    const Uint16 bit = shift.code == SDL_SCANCODE_LSHIFT ? KMOD_LSHIFT : KMOD_RSHIFT;
    chord(shift.code, bit, SDL_SCANCODE_TAB);
    EXPECT_EQ(focused(), &field(0)) << shift.name;
    tap(SDL_SCANCODE_TAB);
    EXPECT_EQ(focused(), &field(1)) << shift.name;
  }
}

TEST_F(KeyTable, EitherEnterAndSpacePressAButtonFlipATickAndOpenAList) {
  for (const Twin key :
       {Twin{SDL_SCANCODE_RETURN, "Enter"}, Twin{SDL_SCANCODE_KP_ENTER, "the keypad's Enter"},
        Twin{SDL_SCANCODE_SPACE, "Space"}}) {
    open(options(false));
    tap(key.code);
    ASSERT_TRUE(gm().canvasEncounter->activeSelf()) << key.name << " presses Build an encounter";
    // Past three fields and five lists to the first tick.
    for (int i = 0; i < 8; ++i) tap(SDL_SCANCODE_TAB);
    const engine::Toggle& tick = *focused()->get<engine::Toggle>();
    tap(key.code);
    EXPECT_FALSE(tick.isOn) << key.name;
    chord(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, SDL_SCANCODE_TAB);
    ASSERT_EQ(focused(), &list(4));
    tap(key.code);
    EXPECT_TRUE(listOpen()) << key.name;
  }
}

TEST_F(KeyTable, EitherEnterInANumberFieldGeneratesTheEncounter) {
  for (const Twin enter :
       {Twin{SDL_SCANCODE_RETURN, "Enter"}, Twin{SDL_SCANCODE_KP_ENTER, "the keypad's Enter"}}) {
    open(options(false));
    openForm();
    type("4");
    tap(SDL_SCANCODE_TAB);
    type("5");
    tap(SDL_SCANCODE_TAB);
    type("3");
    list(0).get<engine::Dropdown>()->value = 3;
    tap(enter.code);
    EXPECT_TRUE(gm().canvasResultadosEncuentros->activeSelf()) << enter.name;
  }
}

TEST_F(KeyTable, EscapeClosesAListTheMessageBoxTheAboutScreenAndTheFullScreenAdvert) {
  openForm();
  for (int i = 0; i < 3; ++i) tap(SDL_SCANCODE_TAB);
  tap(SDL_SCANCODE_SPACE);
  tap(SDL_SCANCODE_DOWN);
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(listOpen());
  EXPECT_EQ(value(0), 0) << "the list's choice stays as it was";

  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasMensaje->activeSelf()) << "no difficulty chosen";
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(gm().canvasMensaje->activeSelf());
  EXPECT_TRUE(gm().canvasEncounter->activeSelf());

  click(buttonIn(gm().canvasEncounter, "Back to start"));
  click(buttonIn(gm().canvasInicio, "About us"));
  ASSERT_TRUE(gm().canvasAboutUs->activeSelf());
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(gm().canvasAboutUs->activeSelf());

  waitForFullScreenAdvert();
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
}

TEST_F(KeyTable, TheListKeysAndTheirKeypadTwinsMoveInAnOpenList) {
  openForm();
  const int count = static_cast<int>(list(4).get<engine::Dropdown>()->options.size());
  ASSERT_GE(count, 20);
  const struct {
    SDL_Scancode key;
    SDL_Scancode keypad;
    const char* name;
    int from10;
  } rows[] = {
      {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, "Down", 11},
      {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, "Up", 9},
      {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, "Page Down", 18},
      {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, "Page Up", 2},
      {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, "Home", 0},
      {SDL_SCANCODE_END, SDL_SCANCODE_KP_1, "End", count - 1},
  };
  for (int i = 0; i < 7; ++i) tap(SDL_SCANCODE_TAB);
  ASSERT_EQ(focused(), &list(4));
  for (const auto& row : rows) {
    for (const SDL_Scancode code : {row.key, row.keypad}) {
      list(4).get<engine::Dropdown>()->value = 10;
      tap(SDL_SCANCODE_RETURN);
      ASSERT_TRUE(listOpen());
      tap(code);
      tap(SDL_SCANCODE_RETURN);
      EXPECT_EQ(value(4), row.from10) << row.name << (code == row.keypad ? " on the keypad" : "");
    }
  }
  // With Num Lock on the keypad types digits instead, and moves nothing.
  list(4).get<engine::Dropdown>()->value = 10;
  tap(SDL_SCANCODE_RETURN);
  tap(SDL_SCANCODE_KP_2, KMOD_NUM);
  tap(SDL_SCANCODE_RETURN);
  EXPECT_EQ(value(4), 10);
}

TEST_F(KeyTable, TheEditingKeysAndTheirTwinsEditAField) {
  const Twin lefts[] = {{SDL_SCANCODE_LEFT, "Left"}, {SDL_SCANCODE_KP_4, "the keypad's Left"}};
  const Twin rights[] = {{SDL_SCANCODE_RIGHT, "Right"}, {SDL_SCANCODE_KP_6, "the keypad's Right"}};
  const Twin homes[] = {{SDL_SCANCODE_HOME, "Home"}, {SDL_SCANCODE_KP_7, "the keypad's Home"}};
  const Twin ends[] = {{SDL_SCANCODE_END, "End"}, {SDL_SCANCODE_KP_1, "the keypad's End"}};
  const Twin deletes[] = {{SDL_SCANCODE_DELETE, "Delete"}, {SDL_SCANCODE_KP_PERIOD, "the keypad's Delete"}};
  const Twin ctrls[] = {{SDL_SCANCODE_LCTRL, "left Ctrl"}, {SDL_SCANCODE_RCTRL, "right Ctrl"}};
  openForm();
  // The field as typed: "12345", the caret at its end.
  const auto fresh = [&] {
    field(0).get<engine::TextInput>()->text.clear();
    tap(SDL_SCANCODE_TAB);
    chord(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, SDL_SCANCODE_TAB);
    type("12345");
  };
  const auto ctrl = [&](const Twin& which, SDL_Scancode code) {
    chord(which.code, which.code == SDL_SCANCODE_LCTRL ? KMOD_LCTRL : KMOD_RCTRL, code);
  };

  fresh();
  tap(SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(text(field(0)), "1234") << "Backspace";
  for (int i = 0; i < 2; ++i) {
    fresh();
    tap(lefts[i].code);
    tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(text(field(0)), "1235") << lefts[i].name;
    fresh();
    tap(homes[i].code);
    tap(deletes[i].code);
    EXPECT_EQ(text(field(0)), "2345") << homes[i].name << ", " << deletes[i].name;
    fresh();
    tap(homes[i].code);
    tap(rights[i].code);
    tap(deletes[i].code);
    EXPECT_EQ(text(field(0)), "1345") << rights[i].name;
    fresh();
    tap(SDL_SCANCODE_HOME);
    tap(ends[i].code);
    tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(text(field(0)), "1234") << ends[i].name;

    fresh();
    ctrl(ctrls[i], SDL_SCANCODE_A);
    type("9");
    EXPECT_EQ(text(field(0)), "9") << ctrls[i].name << "+A";
    fresh();
    ctrl(ctrls[i], SDL_SCANCODE_A);
    ctrl(ctrls[i], SDL_SCANCODE_C);
    tap(SDL_SCANCODE_END);
    ctrl(ctrls[i], SDL_SCANCODE_V);
    EXPECT_EQ(text(field(0)), "1234512345") << ctrls[i].name << "+C, +V";
    fresh();
    ctrl(ctrls[i], SDL_SCANCODE_A);
    ctrl(ctrls[i], SDL_SCANCODE_X);
    EXPECT_EQ(text(field(0)), "") << ctrls[i].name << "+X";
    ctrl(ctrls[i], SDL_SCANCODE_V);
    EXPECT_EQ(text(field(0)), "12345") << ctrls[i].name << "+V";
    type("6");
    ctrl(ctrls[i], SDL_SCANCODE_Z);
    EXPECT_EQ(text(field(0)), "12345") << ctrls[i].name << "+Z";
    ctrl(ctrls[i], SDL_SCANCODE_Y);
    EXPECT_EQ(text(field(0)), "123456") << ctrls[i].name << "+Y";
  }
}

// SDL's X11 back end reports a release and a press of the same key within 2 ms (a script, a key
// macro) as a key repeat, without the release: each such press is a tap. The system's own repeat
// begins long after a key went down, and ImGui repeats a held key itself.
TEST_F(KeyTable, TapsSentFasterThanAnyoneTypesEachCount) {
  openForm();
  type("123456");
  send(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, KMOD_NONE);
  send(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1, 1);
  send(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1, 1);
  send(SDL_KEYUP, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 0, 1);
  settle();
  EXPECT_EQ(text(field(0)), "123") << "three taps within 3 ms";

  // Held for a tenth of a second, with the system's repeats from 60 ms on: one press, which ImGui
  // would repeat only from a quarter of a second on.
  send(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, KMOD_NONE);
  app->runFor(0.06);
  send(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1, desktop::SdlInput::kTapWithinMs + 10);
  app->runFor(0.04);
  send(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1, 30);
  send(SDL_KEYUP, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 0, 1);
  settle();
  EXPECT_EQ(text(field(0)), "12");
}

}  // namespace
}  // namespace desktop_test
