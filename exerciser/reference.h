// The rules of a request as the exerciser reads them for itself: the form's number rule, the XP
// tables, the budget arithmetic and the group patterns. Nothing here calls the code under test;
// the rules compare what the app shows with what these give.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exerciser::reference {

// A number field's text: the default when it is empty; otherwise blanks, one optional sign,
// digits 0 to 9 and blanks, within the 32-bit range. None for any other text.
std::optional<std::int32_t> formNumber(std::string_view text, std::int32_t defaultValue);

struct Budget {
  double apl = 0.0;
  double cr = 0.0;
  std::int32_t xp = 0;
};

// APL from the party (32-bit wrapping product, truncating quotient, 0 for a party of 0, then one
// lower for three or fewer and one higher for six or more), the CR moved by the difficulty, and
// the award of that CR.
Budget budget(std::int32_t partySize, std::int32_t partyLevel, std::int32_t difficultyIndex);

// The award of a CR number (exact equality with the table's numbers), of a CR text (exact
// match), and the slot an XP amount points to (0 to 25).
std::int32_t awardOfCr(double cr);
std::int32_t awardOfCrText(std::string_view crText);
int slotOf(std::int32_t xp);
// The CR bucket a record's CR text belongs in: "1/3" 0, "1/2" 1, "1" to "20" the number plus 1,
// anything else 22.
int bucketOf(std::string_view crText);
inline constexpr int kBuckets = 23;

// A whole number held as a double as the result lines write it: digits after a minus sign.
std::string wholeNumber(double value);

// The ten group patterns, in table order.
inline constexpr std::size_t kPatterns = 10;
const std::array<std::vector<int>, kPatterns>& patterns();
int sumOf(const std::vector<int>& pattern);

// Toggle k of the form stands for source book k.
inline constexpr std::array<std::string_view, 12> kSourceCodes{
    "AA", "AA2", "AA3", "AA4", "PW", "DS", "AIT", "SS", "DF", "AS", "TTC", "TDA",
};

// 32-bit two's-complement arithmetic, as the form's numbers and XP sums behave.
constexpr std::int32_t wrap32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace exerciser::reference
