/*
 * Turns a script's text, one instruction to a line, into the seed and steps that the fuzz target
 * replays. readScript cuts off a line at a time, matches its first word and hands the rest to the
 * helper for text, whole numbers or seconds. A line it cannot read is dropped and reading goes on,
 * so arbitrary bytes still give a script.
 */
#include "request_script.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace request_script {
namespace {

// A name's place in its table becomes the step's widget index, so "max" types into field 2;
// reordering a table redirects existing scripts.
constexpr std::array<std::string_view, 3> kFields = {"size", "level", "max"};
constexpr std::array<std::string_view, 5> kDropdowns = {"difficulty", "sizes", "types", "environments",
                                                        "planets"};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An escape that is unknown or cut short keeps its backslash, and the characters after it are then
// copied as ordinary text. `\x41` gives 4 * 16 + 1 = 65, the letter A.
std::string unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    // Read in pairs: the letter after the backslash, then the character it stands for.
    const char* const simple = "n\nt\tv\vf\fr\r\\\\";
    bool done = false;
    for (const char* pair = simple; *pair != '\0'; pair += 2) {
      if (next == pair[0]) {
        out += pair[1];
        ++i;
        done = true;
        break;
      }
    }
    if (!done && next == 'x' && i + 3 < text.size() && hexValue(text[i + 2]) >= 0 &&
        hexValue(text[i + 3]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 2]) * 16 + hexValue(text[i + 3]));
      i += 3;
      done = true;
    }
    if (!done) out += text[i];
  }
  return out;
}

// Leading decimal digits, wrapping; none reads as 0.
template <class Unsigned = std::uint32_t>
Unsigned numberOf(std::string_view text) {
  Unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = static_cast<Unsigned>(value * 10u + static_cast<Unsigned>(c - '0'));
  }
  return value;
}

// A number of seconds, digits with an optional fraction, up to `kMostSeconds`; none where the
// text starts with no digit.
constexpr double kMostSeconds = 1000.0;
std::optional<double> secondsOf(std::string_view text) {
  double value = 0.0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10.0 + (text[i] - '0');
  if (i == 0) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    double unit = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, unit /= 10.0)
      value += unit * (text[i] - '0');
  }
  return std::min(value, kMostSeconds);
}

// Without a match `at` is left at N, so it is an index only when this returns true.
template <std::size_t N>
bool findKey(const std::array<std::string_view, N>& keys, std::string_view key, std::size_t& at) {
  for (at = 0; at < N; ++at) {
    if (keys[at] == key) return true;
  }
  return false;
}

}  // namespace

Script readScript(std::string_view text) {
  Script script;
  bool seeded = false;
  while (!text.empty() && script.steps.size() < kMostSteps) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // Without a final newline `end` is npos, and npos + 1 wraps to 0: nothing would be removed and
    // the loop would read the same line again.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    if (line == "close" || line == "luck") {
      Step step;
      step.action = line == "close" ? Action::closeAdvert : Action::outOfLuck;
      script.steps.push_back(std::move(step));
      continue;
    }
    // "size " with nothing after the blank still counts, and types an empty text.
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, blank);
    const std::string_view rest = line.substr(blank + 1);

    Step step;
    if (key == "seed") {
      // The first seed line wins, wherever it stands, and takes up no step.
      if (!seeded) script.seed = numberOf<std::uint64_t>(rest);
      seeded = true;
      continue;
    } else if (findKey(kFields, key, step.widget)) {
      step.action = Action::type;
      step.text = unescaped(rest);
    } else if (findKey(kDropdowns, key, step.widget)) {
      step.action = Action::select;
      step.number = numberOf(rest);
    } else if (key == "books") {
      step = {Action::books, 0, 0, std::string(rest)};
    } else if (key == "press") {
      step = {Action::press, 0, 0, std::string(rest)};
    } else if (key == "failures") {
      step = {Action::failures, 0, numberOf(rest), {}};
    } else if (key == "wait") {
      const std::optional<double> real = secondsOf(rest);
      if (!real) continue;
      const std::size_t blank2 = rest.find(' ');
      // "wait 3 1.5" gives 3 real and 1.5 game seconds; "wait 3" gives 3 of both, as does an
      // unreadable second number.
      const std::optional<double> game =
          blank2 == std::string_view::npos ? real : secondsOf(rest.substr(blank2 + 1));
      step.action = Action::wait;
      step.realSeconds = *real;
      step.gameSeconds = game.value_or(*real);
    } else {
      continue;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace request_script
