// App services: what the app asks of the platform it runs on.
#pragma once
#include <string_view>

namespace engine {

// The sleep time-out that keeps the screen from ever dimming or locking by itself.
inline constexpr int kSleepTimeoutNever = -1;

class Application {
 public:
  virtual ~Application() = default;

  virtual void setTargetFrameRate(int framesPerSecond) = 0;
  // Seconds of inactivity before the screen sleeps; kSleepTimeoutNever for never.
  virtual void setSleepTimeout(int seconds) = 0;
  // Hands an address to the system to open; returns at once and reports nothing.
  virtual void openUrl(std::string_view address) = 0;
  // Asks the platform to end the app.
  virtual void quit() = 0;
  // Writes one diagnostic line.
  virtual void log(std::string_view line) = 0;
};

}  // namespace engine
