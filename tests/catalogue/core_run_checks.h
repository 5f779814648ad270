// What the table-driven tests of the core-block runs share: finding a run by its first slot,
// naming a slot and field in failure messages, and recognising the forms of subtype texts.
#pragma once
#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/enemy_record.h"

namespace core_run_checks {

using catalogue::Field;
using catalogue::Row;

// The rows of the run that begins at `firstSlot`, or none while that run is not in the table.
inline std::span<const Row> runStartingAt(std::size_t firstSlot) {
  for (const catalogue::RowRun& run : catalogue::rowRuns())
    if (run.firstSlot == firstSlot) return run.rows;
  return {};
}

inline std::string where(std::size_t slot, Field field) {
  return "slot " + std::to_string(slot) + " field " + std::to_string(static_cast<std::size_t>(field));
}

inline std::map<std::string_view, int> countsOf(std::span<const Row> rows, Field field) {
  std::map<std::string_view, int> counts;
  for (const Row& row : rows) ++counts[row[field]];
  return counts;
}

// The slots outside [firstSlot, firstSlot + rowCount) whose `field` holds `value`, over every run
// that is in the table.
inline std::set<std::size_t> slotsOutsideRun(std::size_t firstSlot, std::size_t rowCount, Field field,
                                             std::string_view value) {
  std::set<std::size_t> slots;
  for (const catalogue::RowRun& run : catalogue::rowRuns()) {
    if (run.firstSlot == firstSlot) continue;
    for (std::size_t i = 0; i < run.rows.size(); ++i)
      if (run.rows[i][field] == value) slots.insert(run.firstSlot + i);
  }
  std::erase_if(slots, [&](std::size_t slot) { return slot >= firstSlot && slot < firstSlot + rowCount; });
  return slots;
}

inline bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

inline bool isLowerWord(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// "elemental,extraplanar": lower-case words joined by commas, no prefix, no trailing comma.
inline bool isBareList(std::string_view text) {
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = std::min(text.find(',', begin), text.size());
    if (!isLowerWord(text.substr(begin, end - begin))) return false;
    if (end == text.size()) return true;
    begin = end + 1;
  }
}

// "subtype:human,": the prefix, one lower-case word and a comma.
inline bool isOneWordSubtype(std::string_view text) {
  constexpr std::string_view prefix = "subtype:";
  return startsWith(text, prefix) && text.size() > prefix.size() + 1 && text.back() == ',' &&
         isLowerWord(text.substr(prefix.size(), text.size() - prefix.size() - 1));
}

// The compact style of the core block: no blanks, no "organization:" prefix, plain ASCII.
inline bool isCompactOrganization(std::string_view text) {
  return !text.empty() && !startsWith(text, "organization:") && text.find(' ') == std::string_view::npos &&
         std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

inline bool isPlainTrimmedText(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
         text.find("  ") == std::string_view::npos &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A CR group: its crText fills slots first..last.
struct CrGroup {
  std::string_view crText;
  std::size_t first;
  std::size_t last;
};

// A run of rows from one source inside a CR group, with the page of each row in slot order.
struct SourceRun {
  std::size_t first;
  std::string_view sourceCode;
  std::vector<std::string_view> pages;
};

struct FieldCounts {
  Field field;
  std::map<std::string_view, int> counts;
};

// A value that stands at exactly these slots of the run.
struct PlacedValue {
  Field field;
  std::string_view value;
  std::set<std::size_t> slots;
};

}  // namespace core_run_checks
