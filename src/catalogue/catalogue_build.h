// The catalogue build at start-up: the records of the table, their CR buckets and the options of
// the encounter form's four filter drop-downs.
#pragma once
#include <memory>
#include <span>

#include "catalogue/enemy_record.h"
#include "engine/scene.h"

namespace catalogue {

// Makes one new record per row, in slot order, splits them into new CR buckets in `listaEnemies`
// and fills drop-downs 1 to 4 of `form` with the sorted option lists; drop-down 0, the difficulty,
// is left alone. The rows must outlive the records.
//
// Each phase ends before the next begins and nothing is caught, so a failure leaves the earlier
// phases' work in place: `listaEnemies` holds 23 new, empty buckets before `form` is looked up
// (std::logic_error when it is unset), and each filter is cleared and filled before the next list
// is sorted (std::out_of_range at the first filter drop-down the form lacks).
void buildCatalogue(std::span<const Row> rows, engine::SceneObject* form,
                    std::unique_ptr<CrBuckets>& listaEnemies);

}  // namespace catalogue
