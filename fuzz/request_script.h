// What a user does to the app in one sitting, written one step a line so that seeds can be read
// and written by hand:
//   seed 7                        the random draws of the request come from this seed
//   size 4  /  level 5  /  max 3  types into the form's number fields; \n \t \v \f \r \\ and
//                                 \xHH stand for the bytes they name
//   difficulty 3                  picks option 3 of a drop-down (taken round the list, as a
//   sizes 2  types 0              user can pick only what it offers); the four filters are
//   environments 5  planets 1     sizes, types, environments and planets
//   books 110011111111            ticks (1) or clears (anything else) the source books in order
//   press Generate encounter      presses the button with that caption
// Any other line is ignored, so a mutated script still reads as some sequence of steps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace request_script {

enum class Action { seed, type, select, books, press };

struct Step {
  Action action = Action::press;
  std::size_t widget = 0;    // the text field (0 to 2) or drop-down (0 to 4) of the form
  std::uint32_t number = 0;  // the seed, or the option picked
  std::string text;          // what is typed, the books' states, or the caption pressed
};

// A short sitting: steps past this many are left out, so that one input stays quick to run.
inline constexpr std::size_t kMostSteps = 48;

std::vector<Step> readScript(std::string_view script);

// The step as a line of its script, for reports.
std::string lineOf(const Step& step);

}  // namespace request_script
