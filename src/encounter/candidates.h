// The creature filters: which catalogue records the form's filter drop-downs and source toggles
// let into one attempt.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/enemy_record.h"
#include "encounter/encounter_types.h"
#include "engine/scene.h"

namespace encounter {

// The encounter form's filters as one attempt reads them: for each filter drop-down that is set,
// its option's text lower-cased (none when it stands at its no-filter entry), and for each
// toggle the form holds, in scene order, whether it is on.
struct FormFilter {
  std::array<std::optional<std::string>, kFilterCount> wantedLowered;
  std::vector<bool> sourceTogglesOn;
};

// Reads drop-downs 1 to 4 and every toggle of `form`. std::logic_error when the form is unset;
// std::out_of_range when it has fewer than five drop-downs or a filter's index names no option,
// also at the no-filter entry.
FormFilter readFormFilter(engine::SceneObject* form);

// True when some toggle k is on and `code` is source code k exactly (case counts). A toggle that
// is off is passed over; a form with fewer than twelve toggles fails with std::out_of_range at
// the first missing one that the code reaches.
bool sourceIsTicked(std::string_view code, const FormFilter& form);

// The record's source passes, and so does each set filter: its field equals the chosen option
// regardless of letter case.
bool passesFilters(const catalogue::EnemyRecord& record, const FormFilter& form);

// Bucket after bucket, the records of `listaEnemies` that pass the form, as the catalogue's own
// objects and in catalogue order. std::out_of_range when the catalogue was never built. The form
// is read once, when the first record is tested, so a form that fails the test fails the build
// there, and a catalogue without records never reads it.
CandidatesByCr buildCandidates(const catalogue::CrBuckets* listaEnemies, engine::SceneObject* form);

}  // namespace encounter
