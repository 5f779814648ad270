/*
 * Turns a CR text into a bucket number by its position in a fixed list.
 */
#include "catalogue/cr_slot.h"

#include <array>

#include "catalogue/enemy_record.h"

namespace catalogue {
namespace {

// The list has kOtherCrSlot entries, at positions 0 to 21, so a match can never yield the
// catch-all bucket 22.
static_assert(kOtherCrSlot + 1 == kCrSlotCount, "the other-CR bucket is the last one");

// Position i holds the crText of bucket i.
constexpr std::array<std::string_view, kOtherCrSlot> kCrTextOfSlot = {
    "1/3", "1/2", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
    "10",  "11",  "12", "13", "14", "15", "16", "17", "18", "19", "20",
};

}  // namespace

std::size_t crSlot(std::optional<std::string_view> crText) {
  if (!crText) return kOtherCrSlot;
  for (std::size_t slot = 0; slot < kCrTextOfSlot.size(); ++slot) {
    if (kCrTextOfSlot[slot] == *crText) return slot;
  }
  return kOtherCrSlot;
}

}  // namespace catalogue
