// The built-in creature table: every catalogue slot's 14 constants, in slot order.
#pragma once
#include <cstddef>
#include <span>

#include "catalogue/enemy_record.h"

namespace catalogue {

// One contiguous run of catalogue slots, as one file of rows/ holds it.
struct RowRun {
  std::size_t firstSlot;
  std::span<const Row> rows;
};

// The runs the table is made of, in slot order.
std::span<const RowRun> rowRuns();

// The whole table, slot 0 first. Its size is the number of records the build makes.
std::span<const Row> catalogueRows();

}  // namespace catalogue
