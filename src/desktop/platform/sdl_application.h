// The app services on a desktop, through SDL: the frame rate is the main loop's cap, the sleep
// time-out holds off the screen saver, addresses open with the system's handler, quitting ends
// the main loop, and log lines go to standard error.
#pragma once
#include <iostream>
#include <ostream>
#include <string_view>

#include "engine/application.h"

namespace desktop {

class SdlApplication final : public engine::Application {
 public:
  // What the loop runs at before the app asks for a rate, or when it asks for none.
  static constexpr int kDefaultFrameRate = 60;

  explicit SdlApplication(std::ostream& log = std::cerr) : log_(log) {}

  void setTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  // Never dims or locks while the app runs; any other value leaves it to the system's setting.
  void setSleepTimeout(int seconds) override;
  // SDL hands the address to the desktop's handler (xdg-open) without a shell. SDL cannot tell
  // when no handler is installed, so that is looked for first, and said in one log line.
  void openUrl(std::string_view address) override;
  void quit() override { quitRequested_ = true; }
  void log(std::string_view line) override;

  int targetFrameRate() const { return targetFrameRate_ > 0 ? targetFrameRate_ : kDefaultFrameRate; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::ostream& log_;
  int targetFrameRate_ = 0;
  bool quitRequested_ = false;
};

}  // namespace desktop
