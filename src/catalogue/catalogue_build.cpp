// GameManager's catalogue build: records, CR buckets and the filter drop-downs' options, made
// once at start-up. Each phase ends before the next begins, and nothing is caught: a failure
// leaves what the earlier phases did in place.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/game_manager.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/cr_buckets.h"
#include "catalogue/form_dropdowns.h"
#include "catalogue/option_lists.h"
#include "catalogue/record_table.h"

void GameManager::inicializarEnemigos() { inicializarEnemigos(catalogue::catalogueRows()); }

void GameManager::inicializarEnemigos(std::span<const catalogue::Row> rows) {
  // Table and rows: one new record per row, in slot order. It lives only for this build.
  const std::vector<catalogue::RecordRef> enemyCatalogue = catalogue::buildRecords(rows);

  // The new, empty buckets replace the old ones before the form is looked up, so a build that
  // stops there or later never leaves the previous run's records behind.
  listaEnemies = std::make_unique<catalogue::CrBuckets>();

  // Looked up once; this list serves the whole build.
  const std::vector<engine::Dropdown*> dropdowns = catalogue::formDropdowns(canvasEncounter);

  catalogue::bucketByCr(enemyCatalogue, *listaEnemies);

  // Each filter is sorted, labelled, cleared and filled before the next list is touched, so a
  // form missing a drop-down keeps the filters before it filled. Drop-down 0, the difficulty,
  // is left alone.
  catalogue::OptionLists lists = catalogue::collectOptionLists(enemyCatalogue);
  for (std::size_t i = 0; i < catalogue::kFilterOptions.size(); ++i) {
    const std::vector<std::string> options =
        catalogue::sortedOptions(std::move(lists[i]), catalogue::kFilterOptions[i].noFilterEntry);
    engine::Dropdown& filter = catalogue::formDropdown(dropdowns, i + 1);
    filter.clearOptions();
    filter.addOptions(options);
  }
}
