/*
 * Narrows the catalogue's CR buckets to the records one attempt may use. buildCandidates walks the
 * buckets, takes a snapshot of the form through readFormFilter at the first record, and tests
 * every record against that snapshot with passesFilters. Slots keep their numbers, so a bucket's
 * candidates stand at the same index as the bucket.
 */
#include "encounter/candidates.h"

#include <stdexcept>

#include "encounter/lowered_match.h"
#include "encounter/scene_contract.h"
#include "engine/culture.h"
#include "engine/scene_lookup.h"

namespace encounter {
namespace {

// The extra one is drop-down 0, which is not a filter: filter k reads drop-down k + 1.
constexpr engine::Need kFilterDropdowns{"the creature filter", 1 + kFilterCount};
constexpr engine::Need kFilterToggles{"the creature filter", kSourceCodes.size()};

}  // namespace

FormFilter readFormFilter(engine::SceneObject* form) {
  engine::SceneObject& panel = engine::required(form, kEncounterForm);
  FormFilter filter;
  const engine::Widgets<engine::Dropdown> dropdowns(panel, kEncounterForm, kFilterDropdowns);
  for (std::size_t k = 0; k < kFilterCount; ++k) {
    const engine::Dropdown& dropdown = dropdowns[k + 1];
    // Read even at the no-filter entry: an index that names no option fails the attempt.
    const std::string& option = dropdown.selectedText();
    if (dropdown.value != 0) filter.wantedLowered[k] = engine::culture::toLower(option);
  }
  for (const engine::Toggle* toggle : engine::findAll<engine::Toggle>(panel)) {
    // The number of toggles is not checked here; sourceIsTicked does that when a code reaches a
    // missing one.
    filter.sourceTogglesOn.push_back(toggle->isOn);
  }
  return filter;
}

bool sourceIsTicked(std::string_view code, const FormFilter& form) {
  for (std::size_t k = 0; k < kSourceCodes.size(); ++k) {
    // Checked inside the loop, so a short form still accepts a code that matches an earlier ticked
    // toggle.
    if (k >= form.sourceTogglesOn.size()) {
      throw engine::missingWidget<engine::Toggle>(kEncounterForm, form.sourceTogglesOn.size(), kFilterToggles,
                                                  k);
    }
    if (form.sourceTogglesOn[k] && code == kSourceCodes[k]) return true;
  }
  return false;
}

bool passesFilters(const catalogue::EnemyRecord& record, const FormFilter& form) {
  // The tests only read, so stopping at the first that fails gives the same answer as running all.
  if (!sourceIsTicked(record[catalogue::Field::sourceCode], form)) return false;
  for (std::size_t k = 0; k < kFilterCount; ++k) {
    const auto& wanted = form.wantedLowered[k];
    // A filter left unset holds no text and lets any value pass.
    if (wanted && !lowersTo(record[catalogue::kFilterOptions[k].field], *wanted)) return false;
  }
  return true;
}

CandidatesByCr buildCandidates(const catalogue::CrBuckets* listaEnemies, engine::SceneObject* form) {
  if (listaEnemies == nullptr) throw std::out_of_range("the catalogue's CR buckets do not exist");
  CandidatesByCr candidatesByCr;
  std::optional<FormFilter> filter;
  for (std::size_t slot = 0; slot < listaEnemies->size(); ++slot) {
    const catalogue::CrBucket& bucket = (*listaEnemies)[slot];
    CandidateList& list = candidatesByCr[slot];
    for (const catalogue::RecordRef& record : bucket) {
      if (!filter) filter = readFormFilter(form);
      if (!passesFilters(*record, *filter)) continue;
      if (list.empty()) list.reserve(bucket.size());
      // This is the address of the bucket's own element, so the catalogue must outlive the
      // candidates and its buckets must not change meanwhile.
      list.push_back(&record);
    }
  }
  return candidatesByCr;
}

}  // namespace encounter
