// One creature of the catalogue: a fixed array of 14 texts, addressed by field number.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

inline constexpr std::size_t kFieldCount = 14;

// Field numbers, in the order every row lists them.
enum Field : std::size_t {
  name = 0,
  crText = 1,
  role = 2,
  raceClass = 3,
  alignment = 4,
  size = 5,
  creatureType = 6,
  subtype = 7,
  environment = 8,
  planet = 9,
  climate = 10,
  organization = 11,
  sourceCode = 12,
  pageRef = 13,
};

// One row of the built-in table: the 14 constants of one catalogue slot, in field order.
using Row = std::array<std::string_view, kFieldCount>;

// A record refers to the constants of its row and never copies them. A group entry made from a
// record holds a name of its own and refers to the record's other texts.
class EnemyRecord {
 public:
  explicit EnemyRecord(const Row& row) : fields_(row) {}

  // A new record with this record's texts but `newName` in field 0.
  EnemyRecord renamed(std::string newName) const;

  std::string_view operator[](std::size_t field) const { return fields_.at(field); }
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
