// A person's sitting with the app, from a script of typed texts, picked options, ticked books,
// pressed buttons, waits and closed adverts (request_script.h), sent as events to the exerciser's session:
// the real scene and the real GameManager around faked engine services, with every rule of the exerciser
// checked after every event. A broken rule, an escaped exception or a sanitizer report is a
// finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "exerciser/event.h"
#include "exerciser/session.h"
#include "request_script.h"

namespace {

using request_script::Action;
using request_script::Step;

// The events a step comes to on the screen as it stands; none when it names nothing there.
std::vector<exerciser::Event> eventsOf(exerciser::Session& session, const Step& step) {
  switch (step.action) {
    case Action::type:
      return {exerciser::Type{step.widget, step.text}};
    case Action::select:
      return {exerciser::Choose{step.widget, step.number}};
    case Action::books: {
      // A person ticks or clears a book by flipping it.
      std::vector<exerciser::Event> flips;
      const auto& toggles = session.expected().form.toggles;
      for (std::size_t i = 0; i < toggles.size() && i < step.text.size(); ++i) {
        if (toggles[i] != (step.text[i] == '1')) flips.emplace_back(exerciser::Flip{i});
      }
      return flips;
    }
    case Action::press: {
      const std::vector<std::string> buttons = session.screen().buttons;
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == step.text) return {exerciser::Press{i}};
      }
      return {};
    }
    case Action::wait:
      return {exerciser::Wait{step.realSeconds, step.gameSeconds}};
    case Action::closeAdvert:
      return {exerciser::CloseAdvert{}};
    case Action::outOfLuck:
      return {exerciser::OutOfLuck{}};
    case Action::failures: {
      // Counts below 100 are no evening of failures; the session keeps them out.
      constexpr std::uint32_t kLargest = std::numeric_limits<std::int32_t>::max();
      return {exerciser::FailuresPileUp{static_cast<std::int32_t>(std::min(step.number, kLargest))}};
    }
  }
  return {};
}

[[noreturn]] void fail(std::uint64_t seed, const std::vector<std::string>& sent,
                       const std::vector<std::string>& broken) {
  std::fprintf(stderr, "seed %llu, after these events:\n", static_cast<unsigned long long>(seed));
  for (const std::string& event : sent) std::fprintf(stderr, "  %s\n", event.c_str());
  std::fprintf(stderr, "the app broke these rules:\n");
  for (const std::string& rule : broken) std::fprintf(stderr, "  %s\n", rule.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const request_script::Script script =
      request_script::readScript({reinterpret_cast<const char*>(data), size});
  exerciser::Session session(script.seed);
  std::vector<std::string> sent;
  if (!session.startUp().empty()) fail(script.seed, sent, session.startUp());
  for (const Step& step : script.steps) {
    for (const exerciser::Event& event : eventsOf(session, step)) {
      sent.push_back(exerciser::describe(event));
      const std::vector<std::string> broken = session.send(event);
      if (!broken.empty()) fail(script.seed, sent, broken);
    }
  }
  return 0;
}
