// Types that pass between the stages of one encounter request.
#pragma once
#include <cstdint>
#include <vector>

#include "catalogue/enemy_record.h"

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

// The CR buckets of one attempt, with only the records that pass the form's filters.
using CandidatesByCr = catalogue::CrBuckets;

}  // namespace encounter
