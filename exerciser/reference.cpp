/*
 * Works out from plain values what a request should give. A field's text becomes a 32-bit number,
 * the party's numbers become a budget, and budget ends in awardOfCr, which shares one award table
 * with awardOfCrText. slotOf then places an XP amount on a separate ladder of bounds. The
 * functions keep nothing between calls but constant tables, so their order does not matter.
 */
#include "exerciser/reference.h"

#include <cmath>
#include <cstdio>

namespace exerciser::reference {
namespace {

// CR number, CR text (empty where no text gives the row) and award, in the order the table is tested.
struct AwardRow {
  double cr;
  std::string_view text;
  std::int32_t xp;
};
const std::array<AwardRow, 31>& awardTable() {
  static const std::array<AwardRow, 31> table{{
      {0.0, "", 200},          {0.125, "", 50},     {1.0 / 6.0, "", 65}, {0.25, "", 100},
      {1.0 / 3.0, "1/3", 135}, {0.5, "1/2", 200},   {1, "1", 400},       {2, "2", 600},
      {3, "3", 800},           {4, "4", 1200},      {5, "5", 1600},      {6, "6", 2400},
      {7, "7", 3200},          {8, "8", 4800},      {9, "9", 6400},      {10, "10", 9600},
      {11, "11", 12800},       {12, "12", 19200},   {13, "13", 25600},   {14, "14", 38400},
      {15, "15", 51200},       {16, "16", 76800},   {17, "17", 102400},  {18, "18", 153600},
      {19, "19", 204800},      {20, "20", 307200},  {21, "21", 409600},  {22, "22", 614400},
      {23, "23", 819200},      {24, "24", 1228800}, {25, "25", 1638400},
  }};
  return table;
}

// The lower bounds of slots 1 to 25, and the bound above slot 25.
constexpr std::array<std::int32_t, 26> kLadder{
    200,   400,   600,   800,   1200,   1600,   2400,   3200,   4800,   6400,   9600,   12800,   19200,
    25600, 38400, 51200, 76800, 102400, 153600, 204800, 307200, 409600, 614400, 819200, 1228800, 1638400,
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// Empty text gives the default, but a text of blanks alone does not: it is trimmed to nothing and
// gives none.
std::optional<std::int32_t> formNumber(std::string_view text, std::int32_t defaultValue) {
  if (text.empty()) return defaultValue;
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  std::string_view number = text.substr(begin, end - begin);
  bool negative = false;
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    negative = number[0] == '-';
    number.remove_prefix(1);
  }
  if (number.empty()) return std::nullopt;
  // Leading zeros carry no value; what is left must fit in ten digits to be in range at all.
  while (number.size() > 1 && number[0] == '0') number.remove_prefix(1);
  std::int64_t magnitude = 0;
  for (const char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
    if (number.size() > 10) continue;  // keep checking the characters; the value is out of range
    magnitude = magnitude * 10 + (c - '0');
  }
  // Ten digits always fit in 64 bits, so the range check below can settle 2147483648. The sign
  // goes on before that check, which lets -2147483648 through.
  if (number.size() > 10) return std::nullopt;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// A party of 3 at level 5 with index 3: product 15, quotient 5, APL 4 for the small party, CR 4 +
// 1 = 5, award 1600.
Budget budget(std::int32_t partySize, std::int32_t partyLevel, std::int32_t difficultyIndex) {
  const std::int32_t product = wrap32(std::int64_t{partyLevel} * partySize);
  // Truncating division in 64 bits, then back to 32: -2^31 / -1 comes back as -2^31.
  const std::int32_t quotient = partySize == 0 ? 0 : wrap32(std::int64_t{product} / partySize);
  double apl = quotient;
  if (partySize <= 3 && apl > 1) {
    apl -= 1;
  } else if (partySize >= 6 && apl < 20) {
    apl += 1;
  }
  // The index is widened before 2 is taken off, so that the lowest 32-bit index cannot overflow.
  const double cr = apl + static_cast<double>(std::int64_t{difficultyIndex} - 2);
  return {apl, cr, awardOfCr(cr)};
}

std::int32_t awardOfCr(double cr) {
  for (const AwardRow& row : awardTable()) {
    // Exact equality is enough for budget, whose CRs are whole numbers. A CR with no row, such as
    // -1 or 26, earns 0.
    if (cr == row.cr) return row.xp;
  }
  return 0;
}

std::int32_t awardOfCrText(std::string_view crText) {
  for (const AwardRow& row : awardTable()) {
    // Rows without a text are passed over, or an empty CR text would match the first row and earn
    // 200.
    if (!row.text.empty() && crText == row.text) return row.xp;
  }
  return 0;
}

int slotOf(std::int32_t xp) {
  // The slot is the index of the first bound above the amount: 1000 stops at 1200, slot 4. An
  // amount of 1638400 or more passes them all and gives 0.
  for (std::size_t i = 0; i < kLadder.size(); ++i) {
    if (xp < kLadder[i]) return static_cast<int>(i);
  }
  return 0;
}

int bucketOf(std::string_view crText) {
  if (crText == "1/3") return 0;
  if (crText == "1/2") return 1;
  for (int n = 1; n <= 20; ++n) {
    // The text must match digit for digit, so "01" lands in 22, as "21" does.
    if (crText == std::to_string(n)) return n + 1;
  }
  return 22;
}

std::string wholeNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

const std::array<std::vector<int>, kPatterns>& patterns() {
  static const std::array<std::vector<int>, kPatterns> table{{
      {1},
      {1, 1},
      {1, 2},
      {1, 5},
      {1, 1, 1},
      {1, 1, 2},
      {1, 2, 3},
      {2, 2},
      {2, 4},
      {8},
  }};
  return table;
}

int sumOf(const std::vector<int>& pattern) {
  int sum = 0;
  for (const int count : pattern) sum += count;
  return sum;
}

}  // namespace exerciser::reference
