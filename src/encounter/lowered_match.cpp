#include "encounter/lowered_match.h"

#include <array>

#include "engine/culture.h"

namespace encounter {
namespace {

// A text of ASCII characters only is lower-cased one character at a time: the case rules that
// look at neighbouring characters all involve characters beyond ASCII. So each ASCII character's
// lower case is asked of the culture once; one that does not stay a single ASCII character
// (the dotless i of Turkish, for one) sends its texts to the culture whole.
struct AsciiLowerCase {
  static constexpr char kNotSimple = '\0';
  std::array<char, 128> of{};

  AsciiLowerCase() {
    for (int c = 1; c < 128; ++c) {
      const std::string lowered = engine::culture::toLower(std::string(1, static_cast<char>(c)));
      const bool simple = lowered.size() == 1 && static_cast<unsigned char>(lowered[0]) < 128;
      of[static_cast<std::size_t>(c)] = simple ? lowered[0] : kNotSimple;
    }
  }
};

const AsciiLowerCase& asciiLowerCase() {
  static const AsciiLowerCase table;
  return table;
}

}  // namespace

bool lowersTo(std::string_view text, std::string_view lowered) {
  const AsciiLowerCase& table = asciiLowerCase();
  bool simple = true;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 128 || table.of[code] == AsciiLowerCase::kNotSimple) {
      simple = false;
      break;
    }
  }
  if (!simple) return engine::culture::toLower(text) == lowered;
  if (text.size() != lowered.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (table.of[static_cast<unsigned char>(text[i])] != lowered[i]) return false;
  }
  return true;
}

}  // namespace encounter
