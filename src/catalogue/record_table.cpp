/*
 * Wraps each row in a shared record; the vector gets its full size first, so slot i is filled from
 * row i.
 */
#include "catalogue/record_table.h"

#include <memory>

namespace catalogue {

std::vector<RecordRef> buildRecords(std::span<const Row> rows) {
  std::vector<RecordRef> enemyCatalogue(rows.size());
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    enemyCatalogue[slot] = std::make_shared<const EnemyRecord>(rows[slot]);
  }
  return enemyCatalogue;
}

}  // namespace catalogue
