// The app services of a test or an exerciser run: every call is kept as one line, for the test
// or the rules to read.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/application.h"

namespace fakes {

// Records every call as one line: "frameRate 60", "sleepTimeout -1", "openUrl <address>",
// "quit", "log <line>". `failOn` makes the call whose line starts with it throw.
class RecordingApplication final : public engine::Application {
 public:
  std::vector<std::string> calls;
  std::string failOn;

  void setTargetFrameRate(int fps) override { record("frameRate " + std::to_string(fps)); }
  void setSleepTimeout(int seconds) override { record("sleepTimeout " + std::to_string(seconds)); }
  void openUrl(std::string_view address) override { record("openUrl " + std::string(address)); }
  void quit() override { record("quit"); }
  void log(std::string_view line) override { record("log " + std::string(line)); }

  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    for (const auto& c : calls)
      if (c.rfind("log ", 0) == 0) lines.push_back(c.substr(4));
    return lines;
  }

  // The calls since the last take, oldest first.
  std::vector<std::string> take() { return std::exchange(calls, {}); }

 private:
  void record(std::string line) {
    const bool fail = !failOn.empty() && line.rfind(failOn, 0) == 0;
    calls.push_back(std::move(line));
    if (fail) throw std::runtime_error("application call failed: " + calls.back());
  }
};

}  // namespace fakes
