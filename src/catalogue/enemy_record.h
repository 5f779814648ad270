// One creature of the catalogue: the 14 texts of its row, addressed by field.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/row.h"

namespace catalogue {

// A record refers to the constants of its row and never copies them. A group entry made from a
// record holds a name of its own and refers to the record's other texts.
class EnemyRecord {
 public:
  explicit EnemyRecord(const Row& row) : fields_(row) {}

  // A new record with this record's texts but `newName` as its name.
  EnemyRecord renamed(std::string newName) const;

  std::string_view operator[](Field field) const { return fields_[field]; }
  const Row& fields() const { return fields_; }

 private:
  Row fields_;
  std::shared_ptr<const std::string> ownedName_;
};

// Records are shared, never copied: a CR bucket, the candidates of a request and the result
// list all hold the very objects that the build made.
using RecordRef = std::shared_ptr<const EnemyRecord>;
using CrBucket = std::vector<RecordRef>;

inline constexpr std::size_t kCrSlotCount = 23;
using CrBuckets = std::array<CrBucket, kCrSlotCount>;

}  // namespace catalogue
