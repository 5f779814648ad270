/*
 * Sorts recorded lines by their first word, and log lines by their text, into typed lists and
 * counters, keeping line order within each list.
 */
#include "exerciser/platform_calls.h"

#include <string_view>

namespace exerciser {

PlatformCalls platformCallsOf(const std::vector<std::string>& lines) {
  PlatformCalls calls;
  for (const std::string& line : lines) {
    const std::string_view text = line;
    const std::size_t blank = text.find(' ');
    const std::string_view call = text.substr(0, blank);
    // A line without a blank, such as a bare "quit", gets an empty rest, and its call name still
    // decides the case.
    const std::string_view rest = blank == std::string_view::npos ? "" : text.substr(blank + 1);
    if (call == "frameRate") {
      calls.frameRates.push_back(std::stoi(std::string(rest)));
    } else if (call == "sleepTimeout") {
      calls.sleepTimeouts.push_back(std::stoi(std::string(rest)));
    } else if (call == "openUrl") {
      calls.openedUrls.emplace_back(rest);
    } else if (call == "quit") {
      ++calls.quits;
    } else if (rest == "Todavia no") {
      ++calls.notLoadedYet;
    } else if (rest.find("ended by an error") != std::string_view::npos && rest.rfind("routine", 0) != 0) {
      // Error text that begins with "routine" is not an escape; it falls through to the other
      // lines.
      calls.escaped.emplace_back(rest);
    } else {
      calls.otherLines.emplace_back(rest);
    }
  }
  return calls;
}

}  // namespace exerciser
