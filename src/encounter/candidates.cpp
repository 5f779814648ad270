#include "encounter/candidates.h"

#include <cstdint>
#include <stdexcept>

#include "encounter/lowered_match.h"
#include "encounter/scene_contract.h"
#include "engine/culture.h"
#include "engine/scene_lookup.h"

namespace encounter {
namespace {

constexpr engine::Need kFilterDropdowns{"the creature filter", 1 + kFilterCount};
constexpr engine::Need kFilterToggles{"the creature filter", kSourceCodes.size()};

// Every source code is at most three characters long. Packed with its length into one number, a
// code is compared with all twelve by integer comparisons, which keeps the test of 656 records
// cheap; a longer text packs to a number no code has.
constexpr std::uint32_t kNotACode = 0xFFFFFFFFu;
constexpr std::uint32_t packCode(std::string_view code) {
  if (code.size() > 3) return kNotACode;
  std::uint32_t packed = static_cast<std::uint32_t>(code.size()) << 24;
  for (std::size_t i = 0; i < code.size(); ++i) {
    packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(code[i])) << (8 * i);
  }
  return packed;
}
constexpr std::array<std::uint32_t, kSourceCodes.size()> kPackedSourceCodes = [] {
  std::array<std::uint32_t, kSourceCodes.size()> packed{};
  for (std::size_t k = 0; k < kSourceCodes.size(); ++k) packed[k] = packCode(kSourceCodes[k]);
  return packed;
}();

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
    filter.sourceTogglesOn.push_back(toggle->isOn);
  }
  return filter;
}

bool comprobarPertenencias(std::string_view code, const FormFilter& form) {
  const std::uint32_t packed = packCode(code);
  for (std::size_t k = 0; k < kPackedSourceCodes.size(); ++k) {
    if (k >= form.sourceTogglesOn.size()) {
      throw engine::missingWidget<engine::Toggle>(kEncounterForm, form.sourceTogglesOn.size(), kFilterToggles,
                                                  k);
    }
    if (form.sourceTogglesOn[k] && packed == kPackedSourceCodes[k]) return true;
  }
  return false;
}

bool comprobarResultadoParcial(const catalogue::EnemyRecord& record, const FormFilter& form) {
  // The tests only read, so stopping at the first that fails gives the same answer as running all.
  if (!comprobarPertenencias(record[catalogue::Field::sourceCode], form)) return false;
  for (std::size_t k = 0; k < kFilterCount; ++k) {
    const auto& wanted = form.wantedLowered[k];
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
      if (!comprobarResultadoParcial(*record, *filter)) continue;
      if (list.empty()) list.reserve(bucket.size());
      list.push_back(&record);
    }
  }
  return candidatesByCr;
}

}  // namespace encounter
