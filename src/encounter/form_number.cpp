#include "encounter/form_number.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace encounter {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void reject(std::string_view text) {
  throw std::invalid_argument("not a whole number: \"" + std::string(text) + "\"");
}

}  // namespace

std::int32_t parseFormNumber(std::string_view text, std::int32_t defaultValue) {
  if (text.empty()) return defaultValue;

  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

  // Accumulated as a magnitude that stops growing once it is past the range, so any number of
  // digits (leading zeros included) is read without overflow.
  constexpr std::int64_t kPastRange = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  const std::size_t firstDigit = at;
  while (at < text.size() && isDigit(text[at])) {
    if (magnitude < kPastRange) magnitude = magnitude * 10 + (text[at] - '0');
    ++at;
  }
  if (at == firstDigit) reject(text);
  while (at < text.size() && isBlank(text[at])) ++at;
  if (at != text.size()) reject(text);

  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) {
    throw std::out_of_range("beyond the 32-bit range: \"" + std::string(text) + "\"");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace encounter
