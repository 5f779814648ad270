// What the app asked of the platform during an event, sorted from the lines the recording
// application kept, for the rules to read.
#pragma once
#include <string>
#include <vector>

namespace exerciser {

struct PlatformCalls {
  std::vector<int> frameRates;
  std::vector<int> sleepTimeouts;
  std::vector<std::string> openedUrls;
  int quits = 0;
  int notLoadedYet = 0;                 // "Todavia no" lines
  std::vector<std::string> escaped;     // what the engine logs of an error that left the app
  std::vector<std::string> otherLines;  // any other line written to the log
};

// From fakes::RecordingApplication's lines ("frameRate 60", "log Todavia no", ...).
PlatformCalls platformCallsOf(const std::vector<std::string>& lines);

}  // namespace exerciser
