// The draws of one attempt: a group pattern that maxEnemies allows, and the creatures that spend
// the XP budget by that pattern's recipe. No scene; every random number comes from `random`.
#pragma once
#include <cstdint>
#include <vector>

#include "catalogue/enemy_record.h"
#include "encounter/encounter_types.h"
#include "engine/random.h"

namespace encounter {

// A pattern of encounterPatterns() whose counts add up to at most `maxEnemies`, drawn uniformly
// from [0, 10) until one fits. std::out_of_range, without a draw, when none can fit.
const GroupPattern& drawGroupPattern(std::int32_t maxEnemies, engine::Random& random);

// What one spending of the budget leaves: in order of drawing, the catalogue's own records for
// single creatures and new group entries (the record's texts, the name with its count) for
// groups, and the XP of everything added.
struct Draw {
  std::vector<catalogue::RecordRef> resultados;
  std::int32_t totalXp = 0;
};

// Spends `xpBudget` by the pattern's recipe on creatures drawn from the buckets its XP shares
// point to. std::out_of_range when a share points past the last bucket or to an empty one;
// std::logic_error when creatures worth no XP would have to top the total up for ever.
Draw spendXpBudget(const GroupPattern& pattern, std::int32_t xpBudget, const CandidatesByCr& candidatesByCr,
                   engine::Random& random);

}  // namespace encounter
