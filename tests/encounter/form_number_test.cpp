#include "encounter/form_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

TEST(ParseFormNumber, AcceptsAWholeThirtyTwoBitNumber) {
  const struct {
    std::string text;
    std::int32_t defaultValue;
    std::int32_t result;
  } cases[] = {
      {"", 0, 0},
      {"", 1, 1},
      {"7", 0, 7},
      {"  7  ", 0, 7},
      {"\t\n\v\f\r7\r\n", 0, 7},
      {"+7", 0, 7},
      {"0007", 0, 7},
      {"-3", 0, -3},
      {"  -0 ", 1, 0},
      {"2147483647", 0, 2147483647},
      {"-2147483648", 0, -2147483647 - 1},
      {"000000000000000000002147483647", 0, 2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encounter::parseFormNumber(c.text, c.defaultValue), c.result) << '"' << c.text << '"';
  }
}

// What is not a whole number is an invalid argument; a whole number past the 32-bit range is out
// of range. Each is exactly that kind, not merely some error.
TEST(ParseFormNumber, RejectsWithTheErrorItsHeaderPromises) {
  enum class Error { invalidArgument, outOfRange };
  const struct {
    std::string text;
    std::int32_t defaultValue;
    Error error;
  } cases[] = {
      {"2147483648", 0, Error::outOfRange},
      {"-2147483649", 0, Error::outOfRange},
      {"99999999999999999999999", 0, Error::outOfRange},
      {"  +0002147483648 ", 0, Error::outOfRange},
      {" ", 1, Error::invalidArgument},
      {"   ", 0, Error::invalidArgument},
      {"+", 0, Error::invalidArgument},
      {"-", 0, Error::invalidArgument},
      {"+-7", 0, Error::invalidArgument},
      {"- 7", 0, Error::invalidArgument},
      {"7.0", 0, Error::invalidArgument},
      {"7,5", 0, Error::invalidArgument},
      {"1,000", 0, Error::invalidArgument},
      {"1 000", 0, Error::invalidArgument},
      {"seven", 0, Error::invalidArgument},
      {"7a", 0, Error::invalidArgument},
      {"0x7", 0, Error::invalidArgument},
      {std::string("7\0", 2), 0, Error::invalidArgument},
      {"99999999999999999999999x", 0, Error::invalidArgument},
  };
  for (const auto& c : cases) {
    if (c.error == Error::outOfRange) {
      EXPECT_THROW(encounter::parseFormNumber(c.text, c.defaultValue), std::out_of_range)
          << '"' << c.text << '"';
    } else {
      EXPECT_THROW(encounter::parseFormNumber(c.text, c.defaultValue), std::invalid_argument)
          << '"' << c.text << '"';
    }
  }
}

// The sign as the culture writes it: Swedish writes U+2212 for minus, and a Hebrew minus carries a
// direction mark in front. Where the culture's minus is such a dash, the hyphen-minus of every
// keyboard is read as minus too; elsewhere a foreign sign is no sign.
TEST(ParseFormNumber, ReadsTheSignAsTheCultureWritesIt) {
  const engine::culture::NumberSigns english{"-", "+"};
  const engine::culture::NumberSigns swedish{"\u2212", "+"};
  const engine::culture::NumberSigns hebrew{"\u200E-", "\u200E+"};
  const struct {
    const char* culture;
    const engine::culture::NumberSigns& signs;
    std::string text;
    std::optional<std::int32_t> result;  // none: rejected
  } cases[] = {
      {"English", english, "-3", -3},
      {"English", english, "+7", 7},
      {"English", english, "\u22123", std::nullopt},
      {"Swedish", swedish, "\u22123", -3},
      {"Swedish", swedish, " \u2212 3", std::nullopt},
      {"Swedish", swedish, "  \u22122147483648 ", -2147483647 - 1},
      {"Swedish", swedish, "-3", -3},
      {"Swedish", swedish, "+7", 7},
      {"Swedish", swedish, "\u2212-3", std::nullopt},
      {"Hebrew", hebrew, "\u200E-3", -3},
      {"Hebrew", hebrew, "-3", -3},
      {"Hebrew", hebrew, "\u200E+7", 7},
      {"Hebrew", hebrew, "+7", 7},
      {"Hebrew", hebrew, "\u200E7", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(c.culture) + " \"" + c.text + '"';
    if (c.result) {
      EXPECT_EQ(encounter::parseFormNumber(c.text, 0, c.signs), *c.result) << what;
    } else {
      EXPECT_THROW(encounter::parseFormNumber(c.text, 0, c.signs), std::invalid_argument) << what;
    }
  }
}

}  // namespace
