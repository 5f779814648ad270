/*
 * Buckets a five-record table and checks that the listed buckets hold the table's own record
 * objects in slot order, and that no other bucket holds any.
 */
#include "catalogue/cr_buckets.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "catalogue/record_table.h"

namespace {

using catalogue::Field;
using catalogue::Row;

Row row(std::string_view name, std::string_view crText) {
  return {name, crText, "-", "-", "N", "medium", "animal", "-", "any", "any", "-", "solitary", "AA", "6"};
}

// A copy of a record refers to the same row constants as the record, so texts and their addresses
// cannot tell the two apart: only the objects themselves can.
TEST(BucketByCr, PutsTheTablesOwnRecordsIntoTheBucketsInSlotOrder) {
  // Slots 0 and 3 share CR "1" with other rows between them, so bucket 2 shows whether table order
  // is kept.
  const Row rows[] = {row("First 1", "1"), row("Third", "1/3"), row("Other", "25"), row("Second 1", "1"),
                      row("Empty", "")};
  const std::vector<catalogue::RecordRef> table = catalogue::buildRecords(rows);
  catalogue::CrBuckets buckets;
  catalogue::bucketByCr(table, buckets);

  const struct {
    std::size_t bucket;
    std::vector<std::size_t> slots;
  } expected[] = {{0, {1}}, {2, {0, 3}}, {22, {2, 4}}};
  std::size_t held = 0;
  for (const auto& e : expected) {
    const catalogue::CrBucket& bucket = buckets[e.bucket];
    // A size mismatch must stop the test here: the loop below would read past e.slots if the
    // bucket were longer.
    ASSERT_EQ(bucket.size(), e.slots.size()) << "bucket " << e.bucket;
    for (std::size_t k = 0; k < bucket.size(); ++k) {
      EXPECT_EQ(bucket[k].get(), table[e.slots[k]].get())
          << "bucket " << e.bucket << " entry " << k << " is not the record of slot " << e.slots[k] << " ("
          << rows[e.slots[k]][Field::name] << ")";
    }
    held += bucket.size();
  }
  // The listed buckets hold 1 + 2 + 2 = 5 records, so a larger total means an unlisted bucket is
  // not empty.
  std::size_t inAll = 0;
  for (const catalogue::CrBucket& bucket : buckets) inAll += bucket.size();
  EXPECT_EQ(inAll, held) << "a bucket holds a record it should not";
}

}  // namespace
