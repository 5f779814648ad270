/*
 * Plays a seeded person against a session, one event at a time, and reports how it went.
 * runGameManagerMode builds the session and hands it to run, which takes a session built elsewhere
 * just as well. That session must come from the same seed, since the repeat command carries a
 * single seed for both.
 */
#include "exerciser/run.h"

#include <deque>

#include "exerciser/random_user.h"

namespace exerciser {
namespace {

// The events a report shows before the one that broke a rule.
constexpr std::size_t kContext = 12;

// The person's own stream, apart from the app's.
constexpr std::uint64_t kUserStream = 0xd1b54a32d192ed03ull;

}  // namespace

const char* nameOf(Mode mode) { return mode == Mode::gameManager ? "game-manager" : "front-end"; }

std::string RunReport::text() const {
  std::string out;
  out += std::string(nameOf(mode)) + " mode, seed " + std::to_string(seed) + ": " +
         std::to_string(eventsSent) + " events, " + std::to_string(appStarts) + " app starts, " +
         std::to_string(tally.requests) + " requests (" + std::to_string(tally.successes) + " encounters, " +
         std::to_string(tally.noPossibleCombinations) + " \"There are no possible combinations\", " +
         std::to_string(tally.selectADifficulty) + " \"Select a difficulty\", " +
         std::to_string(tally.attempts) + " attempts), " + std::to_string(tally.advertsShown) +
         " full-screen adverts, " + std::to_string(tally.notLoadedYet) + " \"Todavia no\"";
  out += ", " + std::to_string(tally.outOfLuck) + " requests out of luck, " +
         std::to_string(tally.retriesAfterMessage) + " \"Generate again\" after the message";
  // The person sends keys and covered presses only to a session with a keyboard, so other runs
  // leave this part out.
  if (tally.keys + tally.coveredPresses > 0) {
    out += ", " + std::to_string(tally.keys) + " keys, " + std::to_string(tally.coveredPresses) +
           " covered presses, " + std::to_string(tally.scrolls) + " wheel turns, at most " +
           std::to_string(tally.mostWindows) + " ImGui windows";
  }
  out += "\n";
  if (passed()) return out + "every rule held\n";
  out += "event " + std::to_string(eventsSent) + " broke " + std::to_string(broken.size()) + " rule(s):\n";
  for (const std::string& rule : broken) out += "  " + rule + "\n";
  out += "the events up to it:\n";
  // Counts back to just before the oldest event kept: after 100 events with 12 kept it starts at
  // 88, and the lines read 89 to 100.
  std::uint64_t number = eventsSent - lastEvents.size();
  for (const std::string& event : lastEvents) out += "  " + std::to_string(++number) + ": " + event + "\n";
  // The count is the number of the last event sent, so a repeat stops right there.
  out += "repeat with: ./dev exercise " + std::to_string(eventsSent) + " " + std::to_string(seed) + " " +
         nameOf(mode) + "\n";
  return out;
}

RunReport runGameManagerMode(std::uint64_t seed, std::uint64_t events, const BeforeEvent& before) {
  Session session(seed);
  return run(Mode::gameManager, seed, session, events, before);
}

RunReport run(Mode mode, std::uint64_t seed, Session& session, std::uint64_t events,
              const BeforeEvent& before) {
  RunReport report;
  report.mode = mode;
  report.seed = seed;
  RandomUser user(seed ^ kUserStream);
  std::deque<std::string> recent;
  // A rule broken at start-up ends the run before the first event, with eventsSent at 0.
  report.broken = session.startUp();
  while (report.passed() && report.eventsSent < events) {
    const Event event = user.next(session.screen());
    recent.push_back(describe(event));
    if (recent.size() > kContext) recent.pop_front();
    // Called ahead of send, so that a caller can name an event that never returns. The event is
    // not counted yet, hence the plus 1.
    if (before) before(report.eventsSent + 1, event);
    // The result replaces the previous one, which was empty or the loop would have ended.
    report.broken = session.send(event);
    ++report.eventsSent;
  }
  report.lastEvents.assign(recent.begin(), recent.end());
  report.tally = session.tally();
  report.appStarts = session.starts();
  return report;
}

}  // namespace exerciser
