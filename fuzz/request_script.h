// What a person does to the app in one sitting, written one step a line so that seeds can be read
// and written by hand:
//   seed 7                        the sitting's seed (the app's random draws, the adverts' loads);
//                                 the first such line counts, wherever it stands
//   size 4  /  level 5  /  max 3  types into the form's number fields; \n \t \v \f \r \\ and
//                                 \xHH stand for the bytes they name
//   difficulty 3                  picks option 3 of a drop-down (taken round the list, as a
//   sizes 2  types 0              person can pick only what it offers); the four filters are
//   environments 5  planets 1     sizes, types, environments and planets
//   books 110011111111            ticks (1) or clears (anything else) the source books in order
//   press generate                presses the button of that name (the scene's) on the panel on top
//   failures 2147483647           a long evening of failed requests has left the count there
//   wait 60  /  wait 60 0.25      time passes: real seconds, then game seconds (the same when left
//                                 out; a paused app's game time stands: wait 60 0); at most 1000
//   close                         closes the full-screen advert on screen
//   luck                          the next request draws only patterns the form cannot spend
// Any other line is ignored, so a mutated script still reads as some sequence of steps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace request_script {

enum class Action { type, select, books, press, failures, wait, closeAdvert, outOfLuck };

struct Step {
  Action action = Action::press;
  std::size_t widget = 0;    // the text field (0 to 2) or drop-down (0 to 4) of the form
  std::uint32_t number = 0;  // the option picked, or the count of failed attempts
  std::string text;          // what is typed, the books' states, or the button pressed
  double realSeconds = 0.0;  // how long a wait lasts
  double gameSeconds = 0.0;
};

struct Script {
  std::uint64_t seed = 0;
  std::vector<Step> steps;
};

// A short sitting: steps past this many are left out, so that one input stays quick to run.
inline constexpr std::size_t kMostSteps = 48;

Script readScript(std::string_view script);

}  // namespace request_script
