// The page's way into the app, through embind: one App object per start of the app.
//
//   import createModule from "./encounter-builder.js";
//   const module = await createModule();
//   const app = new module.App();
//   app.start();
//   const state = JSON.parse(app.state());   // see page_state.h
//   app.press(state.panels[0].submit);
//   const wait = app.nextDue();              // seconds, or -1 while nothing waits
//   for (const effect of JSON.parse(app.takeEffects())) ...
//
// Nothing thrown inside the app reaches JavaScript: an action's error is logged and ends that
// action, as in the window, and anything else that goes wrong in a call is logged the same way
// and answered as "nothing happened".
#include <emscripten/bind.h>

#include <exception>
#include <string>

#include "engine/clock.h"
#include "engine/random.h"
#include "web/json_writer.h"
#include "web/page.h"
#include "web/warm_up.h"

namespace web {
namespace {

const char* effectName(Effect::Kind kind) {
  switch (kind) {
    case Effect::Kind::openUrl:
      return "openUrl";
    case Effect::Kind::quit:
      return "quit";
    case Effect::Kind::keepAwake:
      return "keepAwake";
    case Effect::Kind::letSleep:
      return "letSleep";
    case Effect::Kind::log:
      return "log";
  }
  return "log";
}

class App {
 public:
  App() : page_(clock_, random_) {}

  void start() {
    guarded([&] { page_.start(); });
  }
  std::string state() const {
    std::string text = "{}";
    guarded([&] { text = page_.state(); });
    return text;
  }
  bool press(const std::string& id) {
    return guardedFlag([&] { return page_.press(id); });
  }
  bool setText(const std::string& id, const std::string& text) {
    return guardedFlag([&] { return page_.setText(id, text); });
  }
  bool choose(const std::string& id, int option) {
    return guardedFlag([&] { return page_.choose(id, option); });
  }
  bool setToggle(const std::string& id, bool on) {
    return guardedFlag([&] { return page_.setToggle(id, on); });
  }
  bool closeAdvert() {
    return guardedFlag([&] { return page_.closeAdvert(); });
  }
  int advance() {
    int resumed = 0;
    guarded([&] { resumed = static_cast<int>(page_.advance()); });
    return resumed;
  }
  double nextDue() const {
    double seconds = -1.0;
    guarded([&] { seconds = page_.nextDue().value_or(-1.0); });
    return seconds;
  }
  // The effects asked for since the last take: [{"kind": "openUrl", "text": "…"}, …].
  std::string takeEffects() {
    JsonWriter json;
    json.beginArray();
    for (const Effect& effect : page_.takeEffects()) {
      json.beginObject();
      json.key("kind").value(effectName(effect.kind));
      json.key("text").value(effect.text);
      json.endObject();
    }
    if (!failure_.empty()) {
      json.beginObject();
      json.key("kind").value("log");
      json.key("text").value(failure_);
      json.endObject();
      failure_.clear();
    }
    json.endArray();
    return json.text();
  }

 private:
  template <class Call>
  void guarded(Call call) const {
    try {
      call();
    } catch (const std::exception& e) {
      failure_ = std::string("the page's call ended by an error: ") + e.what();
    } catch (...) {
      failure_ = "the page's call ended by an error";
    }
  }
  template <class Call>
  bool guardedFlag(Call call) {
    bool reached = false;
    guarded([&] { reached = call(); });
    return reached;
  }

  engine::SteadyClock clock_;
  engine::SystemRandom random_;
  Page page_;
  mutable std::string failure_;
};

}  // namespace
}  // namespace web

EMSCRIPTEN_BINDINGS(encounter_builder) {
  emscripten::class_<web::App>("App")
      .constructor<>()
      .function("start", &web::App::start)
      .function("state", &web::App::state)
      .function("press", &web::App::press)
      .function("setText", &web::App::setText)
      .function("choose", &web::App::choose)
      .function("setToggle", &web::App::setToggle)
      .function("closeAdvert", &web::App::closeAdvert)
      .function("advance", &web::App::advance)
      .function("nextDue", &web::App::nextDue)
      .function("takeEffects", &web::App::takeEffects);
  emscripten::function("warmUp", &web::warmUp);
}
