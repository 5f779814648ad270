// Finding the catalogue's rows by slot across the runs the table is made of, and counting and
// placing their values, with failure messages that name the slot, the field and the value.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/catalogue_rows.h"
#include "catalogue/row.h"
#include "row_texts.h"

namespace row_run_checks {

using catalogue::Field;
using catalogue::Row;
// Rows of consecutive catalogue slots, the first of them at `firstSlot`: a run of the table, a
// source block within it, or the whole table.
using catalogue::RowRun;
using Counts = std::map<std::string_view, int>;
using Slots = std::set<std::size_t>;
// A field and the text it holds.
using FieldText = std::pair<Field, std::string_view>;

inline std::string where(std::size_t slot, Field field) {
  return "slot " + std::to_string(slot) + " " + std::string(catalogue::fieldName(field));
}

inline std::size_t endOf(const RowRun& rows) { return rows.firstSlot + rows.rows.size(); }

// The rows of the run that begins at `firstSlot`; none when no run begins there.
inline std::span<const Row> runStartingAt(std::size_t firstSlot) {
  for (const RowRun& run : catalogue::rowRuns())
    if (run.firstSlot == firstSlot) return run.rows;
  return {};
}

// The row of any slot, from whichever run holds it. A slot that no run holds (a run that lost a
// row leaves a gap before the next one) fails the test that asks for it.
inline const Row& rowAt(std::size_t slot) {
  for (const RowRun& run : catalogue::rowRuns())
    if (slot >= run.firstSlot && slot < endOf(run)) return run.rows[slot - run.firstSlot];
  throw std::out_of_range("slot " + std::to_string(slot) + " is in no run of the table");
}

// The whole table as one run, slot 0 first.
inline RowRun wholeTable() { return {0, catalogue::catalogueRows()}; }

inline Slots slotsHolding(const RowRun& rows, Field field, std::string_view value) {
  Slots found;
  for (std::size_t i = 0; i < rows.rows.size(); ++i)
    if (rows.rows[i][field] == value) found.insert(rows.firstSlot + i);
  return found;
}

// The first few slots of a set, to point at the rows to look at.
inline std::string slotList(const Slots& slots) {
  std::string list;
  int shown = 0;
  for (const std::size_t slot : slots) {
    if (++shown > 16) return list + " ...";
    list += " " + std::to_string(slot);
  }
  return list.empty() ? " none" : list;
}

inline Counts countsOf(std::span<const Row> rows, Field field) {
  Counts counts;
  for (const Row& row : rows) ++counts[row[field]];
  return counts;
}

// The rows whose environment and planet are both "any"; each run holds its share of the
// catalogue's 266.
inline int bothAnyCount(std::span<const Row> rows) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row& row) {
    return row[Field::environment] == "any" && row[Field::planet] == "any";
  }));
}

// Every value of `field`, expected or found, stands in its number of rows; a wrong number names
// the slots that hold the value. `what` names the rows in the message ("the run", "\"AIT\"").
inline void expectCounts(const RowRun& rows, Field field, const Counts& expected, std::string_view what) {
  const Counts actual = countsOf(rows.rows, field);
  std::set<std::string_view> values;
  for (const auto& [value, count] : expected) values.insert(value);
  for (const auto& [value, count] : actual) values.insert(value);
  for (const std::string_view value : values) {
    const auto found = actual.find(value);
    const auto wanted = expected.find(value);
    EXPECT_EQ(found == actual.end() ? 0 : found->second, wanted == expected.end() ? 0 : wanted->second)
        << what << " " << catalogue::fieldName(field) << " " << quoted(value) << " held by slots"
        << slotList(slotsHolding(rows, field, value));
  }
}

// A value that stands at exactly these slots.
struct PlacedValue {
  Field field;
  std::string_view value;
  Slots slots;
};

// Each value stands at its slots of `rows` and at no other slot of them.
inline void expectPlacedAt(const RowRun& rows, std::span<const PlacedValue> values) {
  for (const PlacedValue& placed : values)
    EXPECT_EQ(slotsHolding(rows, placed.field, placed.value), placed.slots)
        << "slots of " << quoted(placed.value) << " in " << catalogue::fieldName(placed.field);
}

// Calls `visit(slot, row)` for each row of every run in the table but the one that begins at
// `firstSlot`.
template <class Visit>
void forEachRowOfOtherRuns(std::size_t firstSlot, Visit visit) {
  for (const RowRun& run : catalogue::rowRuns()) {
    if (run.firstSlot == firstSlot) continue;
    for (std::size_t i = 0; i < run.rows.size(); ++i) visit(run.firstSlot + i, run.rows[i]);
  }
}

// The slots of the other runs whose `field` holds `value`.
inline Slots slotsOutsideRun(std::size_t firstSlot, Field field, std::string_view value) {
  Slots slots;
  forEachRowOfOtherRuns(firstSlot, [&](std::size_t slot, const Row& row) {
    if (row[field] == value) slots.insert(slot);
  });
  return slots;
}

// Every text of `rows` is plain and trimmed (isPlainTrimmedText), where a run allows exceptions
// as `asChecked(slot, field, text)` gives the text to check: one with its en dashes written as
// hyphens, say, or nothing to pass it over.
template <class AsChecked>
void expectPlainTrimmedTexts(const RowRun& rows, AsChecked asChecked) {
  for (std::size_t i = 0; i < rows.rows.size(); ++i)
    for (const Field field : catalogue::kFields) {
      const std::size_t slot = rows.firstSlot + i;
      const std::optional<std::string> text = asChecked(slot, field, rows.rows[i][field]);
      if (text) {
        EXPECT_TRUE(isPlainTrimmedText(*text)) << where(slot, field) << ": " << quoted(*text);
      }
    }
}

}  // namespace row_run_checks
