// The catalogue table of one build: one new record per row, in slot order.
#pragma once
#include <span>
#include <vector>

#include "catalogue/enemy_record.h"

namespace catalogue {

// Slot i holds a new record made from rows[i]; the records refer to the rows' texts, so the
// rows must outlive them (the built-in rows are constants of the program).
std::vector<RecordRef> buildRecords(std::span<const Row> rows);

}  // namespace catalogue
