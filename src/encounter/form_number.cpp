#include "encounter/form_number.h"

#include <array>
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

// The marks that set a sign's direction in right-to-left text: LRM, RLM and the Arabic letter mark.
constexpr std::array<std::string_view, 3> kDirectionMarks = {"\u200E", "\u200F", "\u061C"};

std::string_view withoutDirectionMarks(std::string_view sign) {
  for (bool found = true; found;) {
    found = false;
    for (const std::string_view mark : kDirectionMarks) {
      if (sign.starts_with(mark)) {
        sign.remove_prefix(mark.size());
        found = true;
      }
    }
  }
  return sign;
}

// Dashes that cultures write as their minus sign in place of the hyphen-minus.
constexpr std::array<std::string_view, 7> kMinusDashes = {"\u2012", "\u207B", "\u208B", "\u2212",
                                                          "\u2796", "\uFE63", "\uFF0D"};

bool isMinusDash(std::string_view sign) {
  for (const std::string_view dash : kMinusDashes) {
    if (sign == dash) return true;
  }
  return false;
}

// Takes the sign at the front of `text`, if one is there; returns whether it is a minus.
bool takeSign(std::string_view& text, const engine::culture::NumberSigns& signs) {
  const std::string_view bareMinus = withoutDirectionMarks(signs.minus);
  const std::string_view barePlus = withoutDirectionMarks(signs.plus);
  const std::string_view minusForms[] = {signs.minus, bareMinus, isMinusDash(bareMinus) ? "-" : ""};
  const std::string_view plusForms[] = {signs.plus, barePlus};
  for (const std::string_view form : minusForms) {
    if (!form.empty() && text.starts_with(form)) {
      text.remove_prefix(form.size());
      return true;
    }
  }
  for (const std::string_view form : plusForms) {
    if (!form.empty() && text.starts_with(form)) {
      text.remove_prefix(form.size());
      return false;
    }
  }
  return false;
}

}  // namespace

std::int32_t parseFormNumber(std::string_view text, std::int32_t defaultValue,
                             const engine::culture::NumberSigns& signs) {
  if (text.empty()) return defaultValue;

  std::string_view rest = text;
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  const bool negative = takeSign(rest, signs);

  // Accumulated as a magnitude that stops growing once it is past the range, so any number of
  // digits (leading zeros included) is read without overflow.
  constexpr std::int64_t kPastRange = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  std::size_t digits = 0;
  while (digits < rest.size() && isDigit(rest[digits])) {
    if (magnitude < kPastRange) magnitude = magnitude * 10 + (rest[digits] - '0');
    ++digits;
  }
  if (digits == 0) reject(text);
  rest.remove_prefix(digits);
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  if (!rest.empty()) reject(text);

  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) {
    throw std::out_of_range("beyond the 32-bit range: \"" + std::string(text) + "\"");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace encounter
