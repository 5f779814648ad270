// Types that pass between the stages of one encounter request.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/enemy_record.h"
#include "catalogue/option_lists.h"

namespace encounter {

// What the party and the difficulty give: APL and CR are whole numbers held as doubles,
// since the CR can leave the 32-bit range.
struct Budget {
  double apl = 0.0;
  double cr = 0.0;
  std::int32_t xpBudget = 0;
};

// One group pattern: one to three positive counts.
using GroupPattern = std::vector<std::int32_t>;

// One CR bucket of an attempt: the catalogue's own records that passed the filters, in
// catalogue order. It points into the catalogue's buckets, which outlive every attempt and
// never change, so an attempt neither copies nor shares ownership of a record.
using CandidateList = std::vector<const catalogue::RecordRef*>;

// The CR buckets of one attempt, with only the records that pass the form's filters.
using CandidatesByCr = std::array<CandidateList, catalogue::kCrSlotCount>;

// The filter drop-downs after the difficulty, as the catalogue fills them.
inline constexpr std::size_t kFilterCount = catalogue::kFilterOptions.size();

}  // namespace encounter
