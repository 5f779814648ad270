// The testing library's reference of the rules: what the exerciser and the fuzz targets hold the
// app to must itself follow the rules at their edges.
#include "testing/reference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// Holds the testing library's reference to tables worked out by hand, at the places where
// arithmetic or parsing could go astray. The budget rows push party size and level to zero, below
// zero and past 32 bits. The number rows cover blanks, leading zeros, range limits and the signs
// of several cultures. A last test separates a number that is too large from a text that is no
// number.
TEST(Reference, BudgetsAtTheEdgesOfTheArithmetic) {
  const struct {
    std::int32_t size, level, difficulty;
    // Doubles, because a CR can leave the 32-bit range: -2147483648 at difficulty 1 becomes
    // -2147483649.
    double apl, cr;
    std::int32_t xp;
  } cases[] = {
      {0, 9, 1, 0, -1, 0},
      {3, 2, 2, 1, 1, 400},
      {6, 19, 2, 20, 20, 307200},
      {-2, 5, 2, 4, 4, 1200},
      {6, -3, 2, -2, -2, 0},
      {65536, 65536, 2, 1, 1, 400},
      {2, 1 << 30, 2, -(1 << 30), -(1 << 30), 0},
      {100000, 100000, 2, 14100, 14100, 0},
      {4, 2147483647, 2, -1, -1, 0},
      {3, -2147483647 - 1, 2, -715827882, -715827882, 0},
      {-1, -2147483647 - 1, 1, -2147483648.0, -2147483649.0, 0},
      {1, 2147483647, 4, 2147483646.0, 2147483648.0, 0},
      {6, 25, 2, 25, 25, 1638400},
      {4, 1, 1, 1, 0, 200},
  };
  // Size times level wraps at 32 bits before the division: 4 times 2147483647 gives -4, so APL -1,
  // and 100000 times 100000 gives 1410065408, so 14100. The adjustment for party size has limits
  // too: six at level 19 rise to 20, but six at level 25 stay at 25.
  for (const auto& c : cases) {
    const auto b = reference::budget(c.size, c.level, c.difficulty);
    EXPECT_EQ(b.apl, c.apl) << c.size << " at " << c.level;
    EXPECT_EQ(b.cr, c.cr) << c.size << " at " << c.level;
    EXPECT_EQ(b.xp, c.xp) << c.size << " at " << c.level;
  }
  EXPECT_EQ(reference::wholeNumber(-2147483649.0), "-2147483649");
}

TEST(Reference, NumberTextsAsTheFieldsReadThem) {
  const struct {
    const char* text;
    // Empty when the text must be rejected.
    std::optional<std::int32_t> value;
  } cases[] = {
      {"", 9},
      {" 7 ", 7},
      {"+7", 7},
      {"0007", 7},
      {"-3", -3},
      {"\t\n\v\f\r7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"00000000000000000002147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {"3.5", std::nullopt},
      {"1,000", std::nullopt},
      {"1 000", std::nullopt},
      {"\xd9\xa3", std::nullopt},
      {"7\xc2\xa0", std::nullopt},
  };
  const engine::culture::NumberSigns ascii{"-", "+"};
  // The 9 is what an empty field stands for, so the first row expects it; a single blank is not
  // empty and is rejected.
  for (const auto& c : cases)
    EXPECT_EQ(reference::formNumber(c.text, 9, ascii), c.value) << '"' << c.text << '"';
}

// Signs as the culture writes them, with or without the direction marks in front, and the
// hyphen-minus where the culture's minus is another dash.
TEST(Reference, SignsAsTheCultureWritesThem) {
  const engine::culture::NumberSigns swedish{"\u2212", "+"};
  const engine::culture::NumberSigns arabic{"\u061C-", "\u061C+"};
  const engine::culture::NumberSigns hebrew{"\u200E-", "\u200E+"};
  const struct {
    const char* what;
    const engine::culture::NumberSigns& signs;
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"Swedish minus", swedish, "\u22123", -3},
      {"hyphen-minus where the minus is a dash", swedish, "-3", -3},
      {"Swedish plus", swedish, "+3", 3},
      {"the lowest Swedish number", swedish, " \u22122147483648 ", -2147483647 - 1},
      {"past it", swedish, "\u22122147483649", std::nullopt},
      {"minus with its mark", arabic, "\u061C-3", -3},
      {"minus without its mark", arabic, "-3", -3},
      {"plus with its mark", arabic, "\u061C+3", 3},
      {"a mark alone", arabic, "\u061C3", std::nullopt},
      {"another culture's minus", arabic, "\u22123", std::nullopt},
      {"minus with a left-to-right mark", hebrew, "\u200E-3", -3},
      {"a blank after the sign", swedish, "\u2212 3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(reference::formNumber(c.text, 9, c.signs), c.value) << c.what;
}

// The whole text is judged before its size: "21474836470x" has too many digits, yet the trailing x
// makes it no number rather than one out of range.
TEST(Reference, RejectionsSayWhy) {
  const engine::culture::NumberSigns ascii{"-", "+"};
  EXPECT_EQ(reference::readFormNumber("2147483648", 0, ascii),
            reference::FormNumber(reference::Rejected::outOfRange));
  EXPECT_EQ(reference::readFormNumber("-0002147483649", 0, ascii),
            reference::FormNumber(reference::Rejected::outOfRange));
  EXPECT_EQ(reference::readFormNumber("21474836470x", 0, ascii),
            reference::FormNumber(reference::Rejected::notANumber));
  EXPECT_EQ(reference::readFormNumber("", 4, ascii), reference::FormNumber(4));
}

}  // namespace
