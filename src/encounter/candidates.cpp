// The creature filters: which catalogue records the form allows in one attempt.
#include <array>
#include <cstdint>
#include <string_view>

#include "app/game_manager.h"
#include "encounter/lowered_match.h"
#include "encounter/scene_contract.h"
#include "engine/culture.h"
#include "engine/scene_lookup.h"

namespace {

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
constexpr std::array<std::uint32_t, encounter::kSourceCodes.size()> kPackedSourceCodes = [] {
  std::array<std::uint32_t, encounter::kSourceCodes.size()> packed{};
  for (std::size_t k = 0; k < encounter::kSourceCodes.size(); ++k)
    packed[k] = packCode(encounter::kSourceCodes[k]);
  return packed;
}();

}  // namespace

encounter::FormFilter GameManager::readFormFilter() const {
  engine::SceneObject& form = engine::present(canvasEncounter, "canvasEncounter");
  encounter::FormFilter filter;
  const auto dropdowns = engine::findAll<engine::Dropdown>(form);
  for (std::size_t k = 0; k < encounter::kFilterCount; ++k) {
    const engine::Dropdown& dropdown = *dropdowns.at(k + 1);
    // Read even at the no-filter entry: an index that names no option fails the attempt.
    const std::string& option = dropdown.selectedText();
    if (dropdown.value != 0) filter.wantedLowered[k] = engine::culture::toLower(option);
  }
  for (const engine::Toggle* toggle : engine::findAll<engine::Toggle>(form)) {
    filter.sourceTogglesOn.push_back(toggle->isOn);
  }
  return filter;
}

bool GameManager::comprobarPertenencias(std::string_view code, const encounter::FormFilter& form) const {
  const std::uint32_t packed = packCode(code);
  for (std::size_t k = 0; k < kPackedSourceCodes.size(); ++k) {
    // A form with fewer toggles fails here for every code that no earlier toggle accepted.
    if (form.sourceTogglesOn.at(k) && packed == kPackedSourceCodes[k]) return true;
  }
  return false;
}

bool GameManager::comprobarResultadoParcial(const catalogue::EnemyRecord& record,
                                            const encounter::FormFilter& form) const {
  // The tests only read, so stopping at the first that fails gives the same answer as running all.
  if (!comprobarPertenencias(record[catalogue::Field::sourceCode], form)) return false;
  for (std::size_t k = 0; k < encounter::kFilterCount; ++k) {
    const auto& wanted = form.wantedLowered[k];
    if (wanted && !encounter::lowersTo(record[catalogue::kFilterOptions[k].field], *wanted)) return false;
  }
  return true;
}

encounter::CandidatesByCr GameManager::buildCandidates() const {
  if (!listaEnemies) throw std::out_of_range("the catalogue's CR buckets do not exist");
  encounter::CandidatesByCr candidatesByCr;
  // The form is read when the first record is tested, so a form that fails the test fails the
  // build there, and a catalogue without records never reads it.
  std::optional<encounter::FormFilter> form;
  for (std::size_t slot = 0; slot < listaEnemies->size(); ++slot) {
    const catalogue::CrBucket& bucket = (*listaEnemies)[slot];
    encounter::CandidateList& list = candidatesByCr[slot];
    for (const catalogue::RecordRef& record : bucket) {
      if (!form) form = readFormFilter();
      if (!comprobarResultadoParcial(*record, *form)) continue;
      if (list.empty()) list.reserve(bucket.size());
      list.push_back(&record);
    }
  }
  return candidatesByCr;
}
