/*
 * Recomputes the numbers, option lists and result entries that a test holds the app's answers
 * against. Form texts become numbers, budget turns the party into an XP award, and spend divides
 * that award among creatures drawn from the filtered buckets. bucketOf and slotOf must keep the
 * same numbering, because the slot of a share is used as the index of a bucket. Buckets and result
 * entries point into the caller's rows, so those rows must outlive them.
 */
#include "testing/reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "encounter/wrapping.h"

namespace reference {
namespace {

using encounter::wrapTo32;

// CR number, CR text (empty where no text gives the row) and award, in the order the table is tested.
struct AwardRow {
  double cr;
  std::string_view text;
  std::int32_t xp;
};
const std::array<AwardRow, 31>& awardTable() {
  // The fractions are matched by exact equality, so a caller has to compute them the same way, as
  // 1.0 / 3.0 and not 0.333.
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

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The marks some right-to-left cultures write in front of a sign: LRM, RLM, the Arabic letter mark.
std::string_view withoutDirectionMarks(std::string_view sign) {
  constexpr std::string_view kMarks[] = {"\u200E", "\u200F", "\u061C"};
  // Starts over after each mark removed, so several marks in any order all go; a sign made only of
  // marks ends up empty.
  for (bool more = true; more;) {
    more = false;
    for (const std::string_view mark : kMarks) {
      if (sign.starts_with(mark)) {
        sign.remove_prefix(mark.size());
        more = true;
      }
    }
  }
  return sign;
}

// The dashes cultures write as a minus in place of the hyphen-minus.
bool isDash(std::string_view sign) {
  constexpr std::string_view kDashes[] = {"\u2012", "\u207B", "\u208B", "\u2212",
                                          "\u2796", "\uFE63", "\uFF0D"};
  return std::find(std::begin(kDashes), std::end(kDashes), sign) != std::end(kDashes);
}

// Takes a sign the culture writes off the front of `number`: -1 for a minus, +1 for a plus, 0 for none.
int takeSign(std::string_view& number, const engine::culture::NumberSigns& signs) {
  const std::string_view minus = signs.minus;
  const std::string_view plus = signs.plus;
  const std::string_view bareMinus = withoutDirectionMarks(minus);
  // Empty forms stand for "does not apply" and are skipped below: every text starts with an empty
  // one, so without that check an unsigned number would be read as negative.
  const std::vector<std::pair<std::string_view, int>> forms = {
      {minus, -1},
      {bareMinus, -1},
      {isDash(bareMinus) ? "-" : "", -1},
      {plus, 1},
      {withoutDirectionMarks(plus), 1},
  };
  for (const auto& [form, sign] : forms) {
    if (!form.empty() && number.starts_with(form)) {
      number.remove_prefix(form.size());
      // Only one sign is taken. In "--5" the second one stays in front of the digits and the
      // caller rejects the text.
      return sign;
    }
  }
  return 0;
}

}  // namespace

FormNumber readFormNumber(std::string_view text, std::int32_t defaultValue,
                          const engine::culture::NumberSigns& signs) {
  if (text.empty()) return defaultValue;  // exactly empty; a blank is not empty
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return Rejected::notANumber;
  std::string_view number = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
  const bool negative = takeSign(number, signs) < 0;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Catches a lone sign, which leaves nothing, and a blank between sign and digits, as in "- 5".
  // It also ensures that size() - 1 below cannot wrap.
  if (number.empty() || !std::all_of(number.begin(), number.end(), isDigit)) return Rejected::notANumber;

  // The digits are held against the bounds as texts: leading zeros carry no value, and the last
  // digit stays so that "000" reads as "0".
  number.remove_prefix(std::min(number.find_first_not_of('0'), number.size() - 1));
  const std::string_view bound = negative ? "2147483648" : "2147483647";
  // With equal lengths, text order is number order. "2147483648" is out of range alone but fits
  // after a minus.
  if (number.size() > bound.size() || (number.size() == bound.size() && number > bound)) {
    return Rejected::outOfRange;
  }
  // 64 bits hold 2147483648, so the lowest 32-bit value can be built as a positive magnitude and
  // negated before narrowing.
  std::int64_t magnitude = 0;
  for (const char c : number) magnitude = magnitude * 10 + (c - '0');
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> formNumber(std::string_view text, std::int32_t defaultValue,
                                       const engine::culture::NumberSigns& signs) {
  const FormNumber read = readFormNumber(text, defaultValue, signs);
  if (const auto* value = std::get_if<std::int32_t>(&read)) return *value;
  return std::nullopt;
}

Budget budget(std::int32_t partySize, std::int32_t partyLevel, std::int32_t difficultyIndex) {
  // The quotient is simply the level unless the product wraps: a party of 65536 at level 65536
  // gives 2^32, which wraps to 0, and so an APL of 0.
  const std::int32_t product = wrapTo32(std::int64_t{partyLevel} * partySize);
  // Truncating division in 64 bits, then back to 32: -2^31 / -1 comes back as -2^31.
  const std::int32_t quotient = partySize == 0 ? 0 : wrapTo32(std::int64_t{product} / partySize);
  double apl = quotient;
  // The limits keep a small party at level 1 from dropping to 0 and a large one at level 20 from
  // rising to 21.
  if (partySize <= 3 && apl > 1) {
    apl -= 1;
  } else if (partySize >= 6 && apl < 20) {
    apl += 1;
  }
  // Index 2 leaves the CR at the APL. Four characters of level 5 with index 3 give APL 5, CR 6 and
  // 2400 XP. Subtracting in 64 bits keeps the lowest index from overflowing.
  const double cr = apl + static_cast<double>(std::int64_t{difficultyIndex} - 2);
  return {apl, cr, awardOfCr(cr)};
}

std::int32_t awardOfCr(double cr) {
  for (const AwardRow& row : awardTable()) {
    if (cr == row.cr) return row.xp;
  }
  // A CR outside the table, such as -1 or 26, is worth nothing.
  return 0;
}

std::int32_t awardOfCrText(std::string_view crText) {
  for (const AwardRow& row : awardTable()) {
    // Rows without a text must be skipped, or an empty CR text would match the first row and earn
    // 200.
    if (!row.text.empty() && crText == row.text) return row.xp;
  }
  return 0;
}

int slotOf(std::int32_t xp) {
  for (std::size_t i = 0; i < kLadder.size(); ++i) {
    // A share equal to a bound belongs to the slot above it: 399 gives slot 1, 400 gives slot 2,
    // which is the bucket of CR "1".
    if (xp < kLadder[i]) return static_cast<int>(i);
  }
  // Reached from 1638400 upwards, where no bound is larger; the result is then the same slot as
  // for a share below 200.
  return 0;
}

int bucketOf(std::string_view crText) {
  if (crText == "1/3") return 0;
  if (crText == "1/2") return 1;
  for (int n = 1; n <= 20; ++n) {
    if (crText == std::to_string(n)) return n + 1;
  }
  // Matching is exact, so "01" and "1/4" land here along with "21" and above.
  return 22;
}

std::string wholeNumber(double value) {
  char text[64];
  // No decimals are written, and snprintf cuts the text at the buffer's size; the APL and CR that
  // budget gives need at most ten digits and a sign.
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

const std::array<std::vector<int>, kPatterns>& patterns() {
  // The position in this table is the pattern number Spending::run switches on, so the two must
  // change together.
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

std::vector<std::string> optionList(std::span<const catalogue::Row> rows, const Filter& filter) {
  std::vector<std::string> values;
  for (const catalogue::Row& row : rows) {
    const std::string_view value = row[filter.field];
    // Values that differ only in letter case both stay in the list, although passes treats them as
    // the same choice.
    if (std::find(values.begin(), values.end(), value) == values.end()) values.emplace_back(value);
  }
  std::sort(values.begin(), values.end(),
            [](const std::string& a, const std::string& b) { return engine::culture::compare(a, b) < 0; });
  // Added after sorting so that it is always option 0, wherever the collation would have put it.
  values.insert(values.begin(), std::string(filter.noFilterEntry));
  return values;
}

Buckets bucketsOf(std::span<const catalogue::Row> rows) {
  Buckets buckets;
  for (const catalogue::Row& row : rows) {
    // Stores the address of the caller's row, not a copy. Rows keep their order within a bucket,
    // which matters because a draw picks by position.
    buckets[static_cast<std::size_t>(bucketOf(row[catalogue::Field::crText]))].push_back(&row);
  }
  return buckets;
}

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal is given no end for b and would otherwise read
  // past a shorter one.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// A row needs a ticked book, matched with exact case, and must then meet every chosen filter. With
// no book ticked nothing passes. The value "any" in a row is an ordinary value here and does not
// match another choice.
bool passes(const catalogue::Row& row, const Choice& choice) {
  bool ticked = false;
  for (std::size_t k = 0; k < kSourceCodes.size(); ++k) {
    ticked = ticked || (choice.books[k] && row[catalogue::Field::sourceCode] == kSourceCodes[k]);
  }
  if (!ticked) return false;
  for (std::size_t k = 0; k < kFilters.size(); ++k) {
    if (choice.wanted[k] && !equalIgnoringCase(row[kFilters[k].field], *choice.wanted[k])) return false;
  }
  return true;
}

// Thrown from inside a recipe to abandon it at any depth; spend catches it and returns none.
struct AttemptFails {};

// One attempt's spending of the budget by the recipe of one pattern.
class Spending {
 public:
  // Keeps references to the candidates and the draw function, so both must outlive the object.
  Spending(std::int32_t budget, const Buckets& candidates, const DrawFrom& draw)
      : b_(budget), candidates_(candidates), draw_(draw) {}

  // The order of the calls is part of the result, since each creature takes the next number from
  // draw_. A pattern number outside 0 to 9 matches no case and leaves an empty result with a total
  // of 0.
  void run(std::size_t pattern) {
    switch (pattern) {
      case 0:  // {1}
        singles(bucketFor(b_), 1);
        break;
      case 1:  // {1, 1}
        singles(bucketFor(b_ / 2), 2);
        break;
      case 2:  // {1, 2}
        singles(bucketFor(b_ / 2), 1);
        singles(bucketFor(b_ / 4), 2);
        break;
      case 3:  // {1, 5}
        singles(bucketFor(b_ / 2), 1);
        // With a budget of 1600 the single comes from the 800 share, CR "3" for 800 XP. The share
        // of 160 gives CR "1/3" at 135: five make 1475 in all, so a sixth is added for 1610.
        growing(drawFrom(bucketFor(b_ / 10)), 5);
        break;
      case 4: {  // {1, 1, 1}: three singles, then more from the same bucket up to the budget
        // For a budget of 1000 the share is 333, which means CR "1/2" at 200 each: three singles
        // make 600 and two more reach 1000.
        const auto& bucket = bucketFor(b_ / 3);
        singles(bucket, 3);
        while (spent.total < b_) singles(bucket, 1);
        break;
      }
      case 5:  // {1, 1, 2}
        singles(bucketFor(b_ / 3), 2);
        growing(drawFrom(bucketFor(b_ / 6)), 2);
        break;
      case 6:  // {1, 2, 3}
        // For a budget of 3600 the shares are 1200, 600 and 400, so one CR "4", two CR "2" and
        // three CR "1" spend exactly 3600.
        singles(bucketFor(b_ / 3), 1);
        fixed(drawFrom(bucketFor(b_ / 6)), 2, " x2");
        growing(drawFrom(bucketFor(b_ / 9)), 3);
        break;
      case 7:  // {2, 2}
        // Both pairs are the same creature: one draw and one entry of four.
        fixed(drawFrom(bucketFor(b_ / 4)), 4, " x4");
        break;
      case 8:  // {2, 4}
        fixed(drawFrom(bucketFor(b_ / 4)), 2, " x2");
        growing(drawFrom(bucketFor(b_ / 8)), 4);
        break;
      case 9:  // {8}
        growing(drawFrom(bucketFor(b_ / 8)), 8);
        break;
    }
  }

  Spent spent;

 private:
  static std::int32_t awardOf(const catalogue::Row& row) {
    return awardOfCrText(row[catalogue::Field::crText]);
  }

  const std::vector<const catalogue::Row*>& bucketFor(std::int32_t share) const {
    const int slot = slotOf(share);
    // Slots 23 to 25, shares from 614400 to 1638399, have no bucket.
    if (slot >= kBuckets) throw AttemptFails{};
    return candidates_[static_cast<std::size_t>(slot)];
  }
  const catalogue::Row& drawFrom(const std::vector<const catalogue::Row*>& bucket) {
    // Checked before drawing, so draw_ is never asked for a number out of 0. Its answer is used as
    // the index without a further check.
    if (bucket.empty()) throw AttemptFails{};
    return *bucket[static_cast<std::size_t>(draw_(static_cast<int>(bucket.size())))];
  }
  void singles(const std::vector<const catalogue::Row*>& bucket, int k) {
    for (int i = 0; i < k; ++i) {
      // Each single is a new draw, so the same creature can appear in several entries of 1.
      const catalogue::Row& row = drawFrom(bucket);
      spent.entries.push_back({std::string(row[catalogue::Field::name]), &row, 1});
      spent.total = wrapTo32(std::int64_t{spent.total} + awardOf(row));
    }
  }
  void fixed(const catalogue::Row& row, std::int32_t n, std::string_view suffix) {
    spent.entries.push_back({std::string(row[catalogue::Field::name]) + std::string(suffix), &row, n});
    spent.total = wrapTo32(std::int64_t{spent.total} + wrapTo32(std::int64_t{n} * awardOf(row)));
  }
  void growing(const catalogue::Row& row, std::int32_t n) {
    // CR texts missing from the award table are worth 0, and adding 0 would never reach the
    // budget.
    const std::int32_t xp = awardOf(row);
    // Every catalogue record is worth some XP, so the group stops growing.
    if (xp <= 0) throw AttemptFails{};
    std::int32_t count = n;
    spent.total = wrapTo32(std::int64_t{spent.total} + wrapTo32(std::int64_t{n} * xp));
    while (spent.total < b_) {
      spent.total = wrapTo32(std::int64_t{spent.total} + xp);
      ++count;
    }
    // Added only after the growth, because the name carries the final count.
    spent.entries.push_back(
        {std::string(row[catalogue::Field::name]) + " x" + std::to_string(count), &row, count});
  }

  const std::int32_t b_;
  const Buckets& candidates_;
  const DrawFrom& draw_;
};

}  // namespace

Buckets candidates(const Buckets& catalogue, const Choice& choice) {
  Buckets let;
  for (std::size_t slot = 0; slot < catalogue.size(); ++slot) {
    for (const catalogue::Row* row : catalogue[slot]) {
      // Rows keep their slot, and a bucket that loses all its rows stays as an empty one, which
      // fails an attempt only if a draw needs it.
      if (passes(*row, choice)) let[slot].push_back(row);
    }
  }
  return let;
}

std::optional<Spent> spend(std::size_t pattern, std::int32_t budget, const Buckets& candidates,
                           const DrawFrom& draw) {
  Spending spending(budget, candidates, draw);
  try {
    spending.run(pattern);
  } catch (const AttemptFails&) {
    // Entries gathered before the failure are dropped, but the numbers already taken from draw
    // stay used.
    return std::nullopt;
  }
  // spent is a member, not a local variable, so without the move its entries would be copied.
  return std::move(spending.spent);
}

}  // namespace reference
