// The rules of a request as the tests read them for themselves: the form's number rule, the XP
// tables and the slot ladder, the CR buckets, the budget arithmetic, the group patterns and their
// recipes, the source books and the filters' option lists. Nothing here calls the code under
// test: the exerciser, the fuzz targets and the tests compare what the app does with what these
// give.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/row.h"
#include "engine/culture.h"

namespace reference {

// A number field's text: the default when it is exactly empty; otherwise blanks, one optional
// sign as `signs` writes it (or without the direction marks in front of it, and the hyphen-minus
// where the culture's minus is another dash), the digits 0 to 9 and blanks, within the 32-bit
// range.
enum class Rejected { notANumber, outOfRange };
using FormNumber = std::variant<std::int32_t, Rejected>;
FormNumber readFormNumber(std::string_view text, std::int32_t defaultValue,
                          const engine::culture::NumberSigns& signs);
// The value, or none for a rejected text.
std::optional<std::int32_t> formNumber(std::string_view text, std::int32_t defaultValue,
                                       const engine::culture::NumberSigns& signs);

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

// The four filters in the order of the form's drop-downs 1 to 4: the field each offers and the
// entry that means no filter.
struct Filter {
  catalogue::Field field;
  std::string_view noFilterEntry;
};
inline constexpr std::array<Filter, 4> kFilters = {{
    {catalogue::Field::size, "Any Size"},
    {catalogue::Field::creatureType, "Any Criature Type"},
    {catalogue::Field::environment, "Any Environment"},
    {catalogue::Field::planet, "Any Planet"},
}};

// A filter drop-down's options: its no-filter entry, then every distinct value of its field in
// the rows (the same only when identical), in the current culture's collation.
std::vector<std::string> optionList(std::span<const catalogue::Row> rows, const Filter& filter);

// The rows of a catalogue by CR bucket, in catalogue order.
using Buckets = std::array<std::vector<const catalogue::Row*>, kBuckets>;
Buckets bucketsOf(std::span<const catalogue::Row> rows);

// What one attempt lets through: the books ticked, and for each filter the option chosen (none
// at its no-filter entry). An option matches a field regardless of letter case (the catalogue
// and its options are ASCII).
struct Choice {
  std::array<bool, kSourceCodes.size()> books{};
  std::array<std::optional<std::string>, kFilters.size()> wanted;
};
Buckets candidates(const Buckets& catalogue, const Choice& choice);

// One entry of the result list: the creature's row and how many of it (1 for a single), under
// the name a card shows (with " x2", " x4" or " x" and the count for a group).
struct Entry {
  std::string name;
  const catalogue::Row* row = nullptr;
  std::int32_t count = 1;
};
struct Spent {
  std::vector<Entry> entries;
  std::int32_t total = 0;
};

// Where a recipe's creature draws come from: a number in [0, size) for a bucket of `size`.
using DrawFrom = std::function<int(int size)>;

// One attempt's spending of `budget` by the recipe of pattern `pattern`, drawing its creatures
// from `candidates`; none when the attempt fails (a share points past the buckets, or to an
// empty one).
std::optional<Spent> spend(std::size_t pattern, std::int32_t budget, const Buckets& candidates,
                           const DrawFrom& draw);

}  // namespace reference
