/*
 * Files each record under the bucket crSlot picks, after whatever that bucket already holds.
 */
#include "catalogue/cr_buckets.h"

#include "catalogue/cr_slot.h"

namespace catalogue {

void bucketByCr(std::span<const RecordRef> enemyCatalogue, CrBuckets& buckets) {
  for (const RecordRef& record : enemyCatalogue) {
    buckets[crSlot((*record)[Field::crText])].push_back(record);
  }
}

}  // namespace catalogue
