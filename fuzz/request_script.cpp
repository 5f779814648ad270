#include "request_script.h"

#include <array>
#include <cstdio>
#include <utility>

namespace request_script {
namespace {

constexpr std::array<std::string_view, 3> kFields = {"size", "level", "max"};
constexpr std::array<std::string_view, 5> kDropdowns = {"difficulty", "sizes", "types", "environments",
                                                        "planets"};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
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

std::string escaped(std::string_view text) {
  std::string out;
  for (const unsigned char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      out += code;
    }
  }
  return out;
}

// Leading decimal digits, wrapping; none reads as 0.
std::uint32_t numberOf(std::string_view text) {
  std::uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10u + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

template <std::size_t N>
bool findKey(const std::array<std::string_view, N>& keys, std::string_view key, std::size_t& at) {
  for (at = 0; at < N; ++at) {
    if (keys[at] == key) return true;
  }
  return false;
}

}  // namespace

std::vector<Step> readScript(std::string_view script) {
  std::vector<Step> steps;
  while (!script.empty() && steps.size() < kMostSteps) {
    const std::size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end);
    script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);

    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, blank);
    const std::string_view rest = line.substr(blank + 1);

    Step step;
    if (key == "seed") {
      step = {Action::seed, 0, numberOf(rest), {}};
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
    } else {
      continue;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::string lineOf(const Step& step) {
  switch (step.action) {
    case Action::seed:
      return "seed " + std::to_string(step.number);
    case Action::type:
      return std::string(kFields.at(step.widget)) + " " + escaped(step.text);
    case Action::select:
      return std::string(kDropdowns.at(step.widget)) + " " + std::to_string(step.number);
    case Action::books:
      return "books " + escaped(step.text);
    case Action::press:
      return "press " + escaped(step.text);
  }
  return {};
}

}  // namespace request_script
