// What a person can do to the app, one event at a time. Events name controls by their place on
// the screen as it stands: the panel on top (the last one shown, in scene order) is the one a
// person can reach, so "the second button" is the second button of that panel, counted in scene
// order and round when the number is larger than the panel has.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace exerciser {

// Presses a button of the panel on top.
struct Press {
  std::size_t button = 0;
};

// Types into a text field of the panel on top: the text replaces what the field held, or is
// added at its end.
struct Type {
  std::size_t field = 0;
  std::string text;
  bool append = false;
};

// Picks an option of a drop-down of the panel on top; a person can pick only an option the
// list shows, so the number is taken round the list's length.
struct Choose {
  std::size_t dropdown = 0;
  std::size_t option = 0;
};

// Flips a toggle of the panel on top.
struct Flip {
  std::size_t toggle = 0;
};

// Time passes: real time and game time move on (game time may lag, or stand while the app is
// paused), then the routines whose wait is over resume, as in one frame.
struct Wait {
  double realSeconds = 0.0;
  double gameSeconds = 0.0;
};

// Closes the full-screen advert on screen.
struct CloseAdvert {};

// Stands for a long evening of requests that all failed: the count of failed attempts, already
// past 99 (the message has been shown since the count was last reset), stands at `count`
// instead, 100 or more. Every count past 99 behaves alike but near the top of the range.
struct FailuresPileUp {
  std::int32_t count = 100;
};

// The app's luck runs out for its next request: each pattern it draws is one that fits the form
// but cannot be spent, so every attempt fails, as chance may have it once in a long while. It
// changes nothing where the form has no such pattern. Such a request is what brings the message
// over the results screen, and with it "Generate again" after the message.
struct OutOfLuck {};

// The keys of a desktop form: Tab and Shift+Tab walk the controls of the panel on top, Enter and
// Space press the one with the keyboard (Enter in a text field presses the panel's first button),
// Escape closes what lies on top of something else. Only a mode with a keyboard sends them.
enum class Key { tab, backTab, enter, space, escape };
struct PressKey {
  Key key = Key::tab;
};

// A press where a control of a covered panel (under the panel on top, or under the full-screen
// advert) is drawn, away from every control of what covers it: nothing may happen. Only a mode
// that draws the screen sends it.
struct PressCovered {
  std::size_t control = 0;
};

// Turns the wheel with the pointer at (x, y), as fractions of the window's width and height:
// whatever lies there scrolls, and nothing else may change. Only a mode that draws the screen
// sends it.
struct Scroll {
  float x = 0.5f;
  float y = 0.5f;
  float turns = 1.0f;  // positive scrolls up
};

using Event = std::variant<Press, Type, Choose, Flip, Wait, CloseAdvert, FailuresPileUp, OutOfLuck, PressKey,
                           PressCovered, Scroll>;

// One line that says what the event does, with the typed text quoted and escaped.
std::string describe(const Event& event);

}  // namespace exerciser
