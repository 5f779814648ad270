// The app services in the browser. The app asks for them on the main thread in the middle of an
// action or a routine; the page carries them out once the call into the app has returned, so each
// request is kept here as an effect for the page to take: opening an address in a new tab,
// quitting, holding the screen awake, a console line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"

namespace web {

struct Effect {
  enum class Kind { openUrl, quit, keepAwake, letSleep, log };
  Kind kind;
  std::string text;  // the address, or the log line
  friend bool operator==(const Effect&, const Effect&) = default;
};

class WebApplication final : public engine::Application {
 public:
  // The page has no frame rate to cap: it draws when the scene changes.
  void setTargetFrameRate(int) override {}
  // Never sleeping becomes a screen wake lock, where the browser has one.
  void setSleepTimeout(int seconds) override;
  void openUrl(std::string_view address) override {
    effects_.push_back({Effect::Kind::openUrl, std::string(address)});
  }
  void quit() override { effects_.push_back({Effect::Kind::quit, {}}); }
  void log(std::string_view line) override { effects_.push_back({Effect::Kind::log, std::string(line)}); }

  // The effects asked for since the last take, in order.
  std::vector<Effect> takeEffects();

 private:
  std::vector<Effect> effects_;
};

}  // namespace web
