// Splitting the catalogue table into its CR buckets.
#pragma once
#include <span>

#include "catalogue/enemy_record.h"

namespace catalogue {

// Appends every record, in slot order, to the bucket of its crText. The buckets share the
// records with the table; nothing is copied.
void bucketByCr(std::span<const RecordRef> enemyCatalogue, CrBuckets& buckets);

}  // namespace catalogue
