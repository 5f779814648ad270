/*
 * Joins the built-in runs of rows into one table on first use and hands out views of both the runs
 * and the table.
 */
#include "catalogue/catalogue_rows.h"

#include <array>
#include <vector>

namespace catalogue {
namespace {

// Each rows/ file is one run of slots, one row per line in field order.
constexpr Row kSlots000To084[] = {
#include "catalogue/rows/slots_000_084.inc"
};
constexpr Row kSlots085To166[] = {
#include "catalogue/rows/slots_085_166.inc"
};
constexpr Row kSlots167To260[] = {
#include "catalogue/rows/slots_167_260.inc"
};
constexpr Row kSlots261To341[] = {
#include "catalogue/rows/slots_261_341.inc"
};
constexpr Row kSlots342To415[] = {
#include "catalogue/rows/slots_342_415.inc"
};
constexpr Row kSlots416To524[] = {
#include "catalogue/rows/slots_416_524.inc"
};
constexpr Row kSlots525To600[] = {
#include "catalogue/rows/slots_525_600.inc"
};
constexpr Row kSlots601To655[] = {
#include "catalogue/rows/slots_601_655.inc"
};

// Each firstSlot must equal the number of rows before it: 85 rows come first, then slots 85 to 166
// add 82, so the third run starts at 167.
constexpr RowRun kRuns[] = {
    {0, kSlots000To084},   {85, kSlots085To166},  {167, kSlots167To260}, {261, kSlots261To341},
    {342, kSlots342To415}, {416, kSlots416To524}, {525, kSlots525To600}, {601, kSlots601To655},
};

// Only the order of the runs decides a row's slot here; firstSlot is not consulted.
std::vector<Row> concatenate() {
  std::vector<Row> table;
  for (const RowRun& run : kRuns) table.insert(table.end(), run.rows.begin(), run.rows.end());
  return table;
}

}  // namespace

std::span<const RowRun> rowRuns() { return kRuns; }

std::span<const Row> catalogueRows() {
  // Built once, on the first call, and kept until the program ends, so the returned span stays
  // valid for records that refer to its texts.
  static const std::vector<Row> table = concatenate();
  return table;
}

}  // namespace catalogue
