// The app as the page runs it: the host with the browser's services, the page's picture of it
// (page_state.h) and the actions that come back from the page's controls. A control is named by
// its id in the picture, and an action reaches only a control the page shows on top: under a
// full-screen advert only closing it does anything, and what lies under the panel on top is
// inert. An error an action lets out ends that action only and is logged, as in the window.
//
//   web::Page page(clock);            // clock: the page's real time, in seconds
//   page.start();
//   page.setText("1.2", "4");
//   page.press("1.25");               // generate
//   page.state();                     // what to draw now
//   page.advance();                   // when nextDue() says, or at any time
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_host.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "web/web_application.h"

namespace web {

class Page {
 public:
  Page(const engine::Clock& realTime, engine::Random& random);

  // The start-up sequence.
  void start();

  std::string state() const;

  // Each returns whether it reached a control: false for an id that names none of that kind on
  // top, or an option the list does not have.
  bool press(std::string_view id);
  bool setText(std::string_view id, std::string_view text);
  bool choose(std::string_view id, int option);
  bool setToggle(std::string_view id, bool on);
  bool closeAdvert();

  // The main loop's turn: time moves on to now and the routines that came due resume. Returns
  // how many did (what they did may change the picture).
  std::size_t advance();
  // Seconds of real time until advance() has a routine to resume; none while nothing waits.
  std::optional<double> nextDue() const { return host_.secondsUntilRoutineDue(); }

  std::vector<Effect> takeEffects() { return application_.takeEffects(); }

  app::AppHost& host() { return host_; }

 private:
  // The object that `id` names, when it lies in the panel on top and nothing covers that panel.
  engine::SceneObject* onTop(std::string_view id);

  const engine::Clock& realTime_;
  WebApplication application_;
  app::AppHost host_;
  double lastStep_;
};

}  // namespace web
