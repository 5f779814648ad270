#include "catalogue/catalogue_build.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/cr_buckets.h"
#include "catalogue/option_lists.h"
#include "catalogue/record_table.h"
#include "engine/scene_lookup.h"

namespace catalogue {

void buildCatalogue(std::span<const Row> rows, engine::SceneObject* form,
                    std::unique_ptr<CrBuckets>& listaEnemies) {
  // Table and rows: one new record per row, in slot order. It lives only for this build.
  const std::vector<RecordRef> enemyCatalogue = buildRecords(rows);

  // The new, empty buckets replace the old ones before the form is looked up, so a build that
  // stops there or later never leaves the previous run's records behind.
  listaEnemies = std::make_unique<CrBuckets>();

  // Looked up once; this list serves the whole build.
  constexpr std::string_view kForm = "the encounter form";
  const engine::Widgets<engine::Dropdown> dropdowns(engine::required(form, kForm), kForm,
                                                    {"the catalogue build", 1 + kFilterOptions.size()});

  bucketByCr(enemyCatalogue, *listaEnemies);

  // Each filter is sorted, labelled, cleared and filled before the next list is touched, so a
  // form missing a drop-down keeps the filters before it filled.
  OptionLists lists = collectOptionLists(enemyCatalogue);
  for (std::size_t i = 0; i < kFilterOptions.size(); ++i) {
    const std::vector<std::string> options =
        sortedOptions(std::move(lists[i]), kFilterOptions[i].noFilterEntry);
    engine::Dropdown& filter = dropdowns[i + 1];
    filter.clearOptions();
    filter.addOptions(options);
  }
}

}  // namespace catalogue
