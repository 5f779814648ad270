// The forms the catalogue's texts take, as the row tests check them: plain trimmed ASCII, the en
// dash of some organizations, the three forms of a subtype, the compact organizations of the core
// block, and CR texts read as numbers to compare them.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace row_run_checks {

inline constexpr std::string_view kEnDash = "\u2013";

inline std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

inline std::string enDashesAsHyphens(std::string_view text) {
  std::string plain(text);
  for (std::size_t dash = plain.find(kEnDash); dash != std::string::npos; dash = plain.find(kEnDash))
    plain.replace(dash, kEnDash.size(), "-");
  return plain;
}

// Characters, not bytes: the en dash takes three bytes.
inline std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// CR as a number, so that "1/3" and "1/2" rank below "1" and "10" above "9".
inline double crValue(std::string_view crText) {
  if (crText == "1/3") return 1.0 / 3.0;
  if (crText == "1/2") return 0.5;
  return std::stod(std::string(crText));
}

inline bool isLowerWord(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// "elemental,extraplanar": lower-case words joined by commas, no prefix, no trailing comma.
inline bool isBareList(std::string_view text) {
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = std::min(text.find(',', begin), text.size());
    if (!isLowerWord(text.substr(begin, end - begin))) return false;
    if (end == text.size()) return true;
    begin = end + 1;
  }
}

// "subtype:human,": the prefix, one lower-case word and a comma.
inline bool isOneWordSubtype(std::string_view text) {
  constexpr std::string_view prefix = "subtype:";
  return text.starts_with(prefix) && text.size() > prefix.size() + 1 && text.back() == ',' &&
         isLowerWord(text.substr(prefix.size(), text.size() - prefix.size() - 1));
}

// The compact style of the core block: no blanks, no "organization:" prefix, plain ASCII.
inline bool isCompactOrganization(std::string_view text) {
  return !text.empty() && !text.starts_with("organization:") && text.find(' ') == std::string_view::npos &&
         std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

// Not empty, no blank at either end nor two in a row, printable ASCII only.
inline bool isPlainTrimmedText(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
         text.find("  ") == std::string_view::npos &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace row_run_checks
