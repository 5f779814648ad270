#include "encounter/form_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ParseFormNumber, AcceptsOnlyAWholeThirtyTwoBitNumber) {
  const struct {
    std::string text;
    std::int32_t defaultValue;
    std::optional<std::int32_t> result;  // none: the text is rejected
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
      {"2147483648", 0, std::nullopt},
      {"-2147483649", 0, std::nullopt},
      {"99999999999999999999999", 0, std::nullopt},
      {" ", 1, std::nullopt},
      {"   ", 0, std::nullopt},
      {"+", 0, std::nullopt},
      {"-", 0, std::nullopt},
      {"+-7", 0, std::nullopt},
      {"- 7", 0, std::nullopt},
      {"7.0", 0, std::nullopt},
      {"7,5", 0, std::nullopt},
      {"1,000", 0, std::nullopt},
      {"1 000", 0, std::nullopt},
      {"seven", 0, std::nullopt},
      {"7a", 0, std::nullopt},
      {"0x7", 0, std::nullopt},
      {std::string("7\0", 2), 0, std::nullopt},
  };
  for (const auto& c : cases) {
    if (c.result) {
      EXPECT_EQ(encounter::parseFormNumber(c.text, c.defaultValue), *c.result) << '"' << c.text << '"';
    } else {
      EXPECT_ANY_THROW(encounter::parseFormNumber(c.text, c.defaultValue)) << '"' << c.text << '"';
    }
  }
}

}  // namespace
