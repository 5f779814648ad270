// What a form field's text means to the user, read from the rule the form promises and not from
// the parser: the text is trimmed and its digits are compared with the bounds as text, where the
// parser scans once and accumulates a value.
#pragma once
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <variant>

namespace form_number_reading {

enum class Rejected { notANumber, outOfRange };
using Reading = std::variant<std::int32_t, Rejected>;

inline Reading read(std::string_view text, std::int32_t defaultValue) {
  if (text.empty()) return defaultValue;  // exactly empty; a blank is not empty

  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return Rejected::notANumber;
  std::string_view number = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);

  const bool negative = number.front() == '-';
  if (negative || number.front() == '+') number.remove_prefix(1);
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (number.empty() || !std::all_of(number.begin(), number.end(), isDigit)) return Rejected::notANumber;

  // Leading zeros carry no value; keep the last digit so that "000" reads as "0".
  number.remove_prefix(std::min(number.find_first_not_of('0'), number.size() - 1));
  const std::string_view bound = negative ? "2147483648" : "2147483647";
  if (number.size() > bound.size() || (number.size() == bound.size() && number > bound)) {
    return Rejected::outOfRange;
  }
  std::int64_t magnitude = 0;
  std::from_chars(number.data(), number.data() + number.size(), magnitude);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace form_number_reading
