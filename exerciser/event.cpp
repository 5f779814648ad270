/*
 * Turns one event into a line of readable text and keeps no state. describe() hands the variant to
 * a visitor, which sends typed text through quoted() and fractional numbers through seconds().
 * Control numbers are printed as the event holds them, before they are taken round the panel's
 * count.
 */
#include "exerciser/event.h"

#include <cstdio>

namespace exerciser {
namespace {

// The text as a C++ literal would write it, shortened in the middle when it is very long.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  const std::size_t keep = 60;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Above 120 bytes only the first and last 60 are written. For 200 bytes, the marker at i = 60
    // says 80 bytes and i jumps to 140, whose byte this same pass then writes.
    if (text.size() > 2 * keep && i == keep) {
      out += "\" ... " + std::to_string(text.size() - 2 * keep) + " bytes ... \"";
      i = text.size() - keep;
    }
    // Where char is signed, a byte above 0x7f would otherwise be negative and print as more than
    // two hex digits.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out + "\" (" + std::to_string(text.size()) + " bytes)";
}

// Also used for wheel turns and window fractions; %.6g drops trailing zeros.
std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

}  // namespace

std::string describe(const Event& event) {
  struct {
    std::string operator()(const Press& e) const { return "press button " + std::to_string(e.button); }
    std::string operator()(const Type& e) const {
      return std::string(e.append ? "add " : "type ") + quoted(e.text) + " into field " +
             std::to_string(e.field);
    }
    std::string operator()(const Choose& e) const {
      return "choose option " + std::to_string(e.option) + " of drop-down " + std::to_string(e.dropdown);
    }
    std::string operator()(const Flip& e) const { return "flip toggle " + std::to_string(e.toggle); }
    std::string operator()(const Wait& e) const {
      return "wait " + seconds(e.realSeconds) + " s of real time, " + seconds(e.gameSeconds) +
             " s of game time";
    }
    std::string operator()(const CloseAdvert&) const { return "close the full-screen advert"; }
    std::string operator()(const PressKey& e) const {
      // Indexed by the enum's value, so the order must match Key's declaration.
      constexpr const char* kNames[] = {"Tab", "Shift+Tab", "Enter", "Space", "Escape"};
      return std::string("press ") + kNames[static_cast<int>(e.key)];
    }
    std::string operator()(const PressCovered& e) const {
      return "press where covered control " + std::to_string(e.control) + " is drawn";
    }
    std::string operator()(const Scroll& e) const {
      return "turn the wheel " + seconds(e.turns) + " at " + seconds(e.x) + ", " + seconds(e.y) +
             " of the window";
    }
    std::string operator()(const OutOfLuck&) const {
      return "let the next request draw only patterns the form cannot spend";
    }
    std::string operator()(const FailuresPileUp& e) const {
      return "let failed requests pile up to a count of " + std::to_string(e.count);
    }
  } visitor;
  // std::visit needs an overload for each alternative, so a new event type without one does not
  // compile.
  return std::visit(visitor, event);
}

}  // namespace exerciser
