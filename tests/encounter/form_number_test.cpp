#include "encounter/form_number.h"

#include <gtest/gtest.h>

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

}  // namespace
