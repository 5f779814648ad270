// What the table-driven tests of the catalogue's row runs share: finding a run by its first slot
// and any slot in whichever run holds it, naming a slot and field in failure messages, the forms
// of the texts, and a fixture that reads one run with the checks every run makes of its names,
// pages, counts, texts and the values only it holds. The facts each run is checked against stay
// in that run's own test.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/enemy_record.h"

namespace row_run_checks {

using catalogue::Field;
using catalogue::Row;
using Counts = std::map<std::string_view, int>;

inline constexpr std::string_view kEnDash = "\u2013";

// The rows of the run that begins at `firstSlot`, or none while that run is not in the table.
inline std::span<const Row> runStartingAt(std::size_t firstSlot) {
  for (const catalogue::RowRun& run : catalogue::rowRuns())
    if (run.firstSlot == firstSlot) return run.rows;
  return {};
}

// The row of any slot of the catalogue, from whichever run holds it; none while that run is missing.
inline const Row* rowAt(std::size_t slot) {
  for (const catalogue::RowRun& run : catalogue::rowRuns())
    if (slot >= run.firstSlot && slot < run.firstSlot + run.rows.size())
      return &run.rows[slot - run.firstSlot];
  return nullptr;
}

inline std::string where(std::size_t slot, Field field) {
  return "slot " + std::to_string(slot) + " " + std::string(catalogue::fieldName(field));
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

// Calls `visit(slot, row)` for each row of every run in the table but the one that begins at
// `firstSlot`.
template <class Visit>
void forEachRowOfOtherRuns(std::size_t firstSlot, Visit visit) {
  for (const catalogue::RowRun& run : catalogue::rowRuns()) {
    if (run.firstSlot == firstSlot) continue;
    for (std::size_t i = 0; i < run.rows.size(); ++i) visit(run.firstSlot + i, run.rows[i]);
  }
}

// The slots outside [firstSlot, firstSlot + rowCount) whose `field` holds `value`, over every run
// that is in the table.
inline std::set<std::size_t> slotsOutsideRun(std::size_t firstSlot, std::size_t rowCount, Field field,
                                             std::string_view value) {
  std::set<std::size_t> slots;
  forEachRowOfOtherRuns(firstSlot, [&](std::size_t slot, const Row& row) {
    if (row[field] == value) slots.insert(slot);
  });
  std::erase_if(slots, [&](std::size_t slot) { return slot >= firstSlot && slot < firstSlot + rowCount; });
  return slots;
}

// Fails at each slot of the other runs whose `field` holds `value`.
inline void expectInNoOtherRun(std::size_t firstSlot, Field field, std::string_view value) {
  forEachRowOfOtherRuns(firstSlot, [&](std::size_t slot, const Row& row) {
    EXPECT_NE(row[field], value) << where(slot, field);
  });
}

// CR as a number, so that "1/3" and "1/2" rank below "1" and "10" above "9".
inline double crValue(std::string_view crText) {
  if (crText == "1/3") return 1.0 / 3.0;
  if (crText == "1/2") return 0.5;
  return std::stod(std::string(crText));
}

inline std::string enDashesAsHyphens(std::string_view text) {
  std::string plain(text);
  for (std::size_t dash = plain.find(kEnDash); dash != std::string::npos; dash = plain.find(kEnDash))
    plain.replace(dash, kEnDash.size(), "-");
  return plain;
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

// Not empty, no blank at either end nor two in a row, printable ASCII only.
inline bool isPlainTrimmedText(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
         text.find("  ") == std::string_view::npos &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A row of the source blocks from "AS" on, which have no role, raceClass, subtype or climate and
// write every organization "organization: solitary,".
inline Row sourceBlockRow(std::string_view name, std::string_view crText, std::string_view alignment,
                          std::string_view size, std::string_view creatureType, std::string_view environment,
                          std::string_view planet, std::string_view sourceCode, std::string_view pageRef) {
  return {name,         crText,       "-",         "-",    alignment, size,
          creatureType, "subtype:-,", environment, planet, "-",       "organization: solitary,",
          sourceCode,   pageRef};
}

// sourceBlockRow for the rows of one source.
struct RowsOfSource {
  std::string_view sourceCode;

  Row operator()(std::string_view name, std::string_view crText, std::string_view alignment,
                 std::string_view size, std::string_view creatureType, std::string_view environment,
                 std::string_view planet, std::string_view pageRef) const {
    return sourceBlockRow(name, crText, alignment, size, creatureType, environment, planet, sourceCode,
                          pageRef);
  }
};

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

// One volume of a source block: its pages and names in slot order, the n-th name on the n-th
// page, each page written "<volume> <page>".
struct Volume {
  std::string_view sourceCode;
  int volume;
  std::vector<int> pages;
  std::vector<std::string_view> names;
};

// One page, with the names of its rows in slot order.
struct Page {
  std::string_view pageRef;
  std::vector<std::string_view> names;
};

// One page of a named source, with the names of its rows in slot order.
struct SourcePage {
  std::string_view sourceCode;
  std::string_view pageRef;
  std::vector<std::string_view> names;
};

struct FieldCounts {
  Field field;
  Counts counts;
};

// A value that stands at exactly these slots of the run.
struct PlacedValue {
  Field field;
  std::string_view value;
  std::set<std::size_t> slots;
};

// The three forms a subtype of the core block takes, counted over a run.
struct SubtypeForms {
  int none = 0;                // "subtype:-,"
  int oneWord = 0;             // "subtype:human,"
  std::set<std::size_t> bare;  // "elemental,extraplanar"
};

// The rows of the run of `RowCount` rows from `FirstSlot`, addressed by catalogue slot, and the
// checks the runs share. Every failure names the slot and field that is wrong.
template <std::size_t FirstSlot, std::size_t RowCount>
class RowRunTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kRunEnd = FirstSlot + RowCount;

  std::span<const Row> rows = runStartingAt(FirstSlot);

  void SetUp() override { ASSERT_EQ(rows.size(), RowCount) << "run starting at slot " << FirstSlot; }

  std::string_view at(std::size_t slot, Field field) const { return rows[slot - FirstSlot][field]; }

  std::set<std::size_t> slotsHolding(Field field, std::string_view value) const {
    std::set<std::size_t> found;
    for (std::size_t slot = FirstSlot; slot < kRunEnd; ++slot)
      if (at(slot, field) == value) found.insert(slot);
    return found;
  }

  // The creature type and crText of each row of `size`, by slot.
  std::map<std::size_t, std::pair<std::string_view, std::string_view>> typeAndCrOfSize(
      std::string_view size) const {
    std::map<std::size_t, std::pair<std::string_view, std::string_view>> found;
    for (const std::size_t slot : slotsHolding(Field::size, size))
      found[slot] = {at(slot, Field::creatureType), at(slot, Field::crText)};
    return found;
  }

  // The crText of each row of `size`, by slot.
  std::map<std::size_t, std::string_view> crOfSize(std::string_view size) const {
    std::map<std::size_t, std::string_view> found;
    for (const std::size_t slot : slotsHolding(Field::size, size)) found[slot] = at(slot, Field::crText);
    return found;
  }

  // The number of rows on each page of slots `from` to the end of the run, failing where a page
  // number goes back.
  std::map<int, int> rowsOnAscendingPages(std::size_t from) const {
    std::map<int, int> rowsOnPage;
    int previous = 0;
    for (std::size_t slot = from; slot < kRunEnd; ++slot) {
      const int page = std::stoi(std::string(at(slot, Field::pageRef)));
      EXPECT_GE(page, previous) << where(slot, Field::pageRef);
      previous = page;
      ++rowsOnPage[page];
    }
    return rowsOnPage;
  }

  void expectNamesInSlotOrder(std::span<const std::string_view> names) const {
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(at(FirstSlot + i, Field::name), names[i]) << where(FirstSlot + i, Field::name);
  }

  // Each CR group fills its slots, and the source runs cover the run without a gap.
  void expectCrGroupsAndSourceRuns(std::span<const CrGroup> groups,
                                   std::span<const SourceRun> sourceRuns) const {
    for (const CrGroup& group : groups)
      for (std::size_t slot = group.first; slot <= group.last; ++slot)
        EXPECT_EQ(at(slot, Field::crText), group.crText) << where(slot, Field::crText);

    std::size_t covered = FirstSlot;
    for (const SourceRun& run : sourceRuns) {
      EXPECT_EQ(run.first, covered) << "source runs leave a gap before slot " << run.first;
      for (std::size_t i = 0; i < run.pages.size(); ++i) {
        const std::size_t slot = run.first + i;
        EXPECT_EQ(at(slot, Field::sourceCode), run.sourceCode) << where(slot, Field::sourceCode);
        EXPECT_EQ(at(slot, Field::pageRef), run.pages[i]) << where(slot, Field::pageRef);
      }
      covered = run.first + run.pages.size();
    }
    EXPECT_EQ(covered, kRunEnd);
  }

  // The volumes fill the run in slot order.
  void expectVolumesInSlotOrder(std::span<const Volume> volumes) const {
    std::size_t slot = FirstSlot;
    for (const Volume& volume : volumes) {
      ASSERT_EQ(volume.pages.size(), volume.names.size());
      for (std::size_t i = 0; i < volume.names.size(); ++i, ++slot) {
        EXPECT_EQ(at(slot, Field::name), volume.names[i]) << where(slot, Field::name);
        EXPECT_EQ(at(slot, Field::sourceCode), volume.sourceCode) << where(slot, Field::sourceCode);
        EXPECT_EQ(at(slot, Field::pageRef),
                  std::to_string(volume.volume) + " " + std::to_string(volume.pages[i]))
            << where(slot, Field::pageRef);
      }
    }
    EXPECT_EQ(slot, kRunEnd);
  }

  // The pages fill the run in slot order.
  void expectPagesInSlotOrder(std::span<const Page> pages) const { expectEachPageInSlotOrder(pages); }
  void expectPagesInSlotOrder(std::span<const SourcePage> pages) const { expectEachPageInSlotOrder(pages); }

  void expectEveryRowHolds(std::span<const std::pair<Field, std::string_view>> texts) const {
    for (std::size_t slot = FirstSlot; slot < kRunEnd; ++slot)
      for (const auto& [field, text] : texts) EXPECT_EQ(at(slot, field), text) << where(slot, field);
  }

  void expectCounts(std::span<const FieldCounts> expected) const {
    for (const auto& [field, counts] : expected)
      EXPECT_EQ(countsOf(rows, field), counts) << "counts of " << catalogue::fieldName(field);
  }

  // The rows known in full, all fourteen fields.
  void expectRowsInFull(const std::map<std::size_t, Row>& expected) const {
    for (const auto& [slot, row] : expected)
      for (const Field field : catalogue::kFields)
        EXPECT_EQ(at(slot, field), row[field]) << where(slot, field);
  }

  // Each value stands at its slots of the run and at no other slot of the run.
  void expectPlacedAt(std::span<const PlacedValue> values) const {
    for (const PlacedValue& placed : values)
      EXPECT_EQ(slotsHolding(placed.field, placed.value), placed.slots)
          << "slots of \"" << placed.value << "\" in " << catalogue::fieldName(placed.field);
  }

  // Each value stands at its slots of the run and in no row of any other run.
  void expectOnlyThisRunHolds(std::span<const PlacedValue> values) const {
    expectPlacedAt(values);
    for (const PlacedValue& placed : values) expectInNoOtherRun(FirstSlot, placed.field, placed.value);
  }

  // Every raceClass of the run is "-" but those of `raceClasses`, by slot.
  void expectRaceClassesAt(const std::map<std::size_t, std::string_view>& raceClasses) const {
    for (std::size_t slot = FirstSlot; slot < kRunEnd; ++slot) {
      const auto placed = raceClasses.find(slot);
      EXPECT_EQ(at(slot, Field::raceClass), placed == raceClasses.end() ? "-" : placed->second)
          << where(slot, Field::raceClass);
    }
  }

  // The two rows of one name, both in this run, differ in nothing but their source and page.
  void expectAlikeButSourceAndPage(std::size_t first, std::size_t second) const {
    for (const Field field : catalogue::kFields) {
      if (field == Field::sourceCode || field == Field::pageRef) continue;
      EXPECT_EQ(at(second, field), at(first, field)) << where(second, field);
    }
  }

  // The record at `twinSlot` of another run is the one at `slot` written in that run's way: it
  // holds the texts of `own` in their fields and the row at `slot` in every other.
  void expectTwinAlikeSave(std::size_t slot, std::size_t twinSlot,
                           const std::map<Field, std::string_view>& own) const {
    const Row* twin = rowAt(twinSlot);
    ASSERT_NE(twin, nullptr) << "slot " << twinSlot << " is not in the table";
    for (const Field field : catalogue::kFields) {
      const auto ownText = own.find(field);
      EXPECT_EQ((*twin)[field], ownText == own.end() ? at(slot, field) : ownText->second)
          << where(twinSlot, field) << " against slot " << slot;
    }
  }

  // The core block writes the rows of source "PW" alike.
  void expectPwRowsWrittenAlike() const {
    for (std::size_t slot = FirstSlot; slot < kRunEnd; ++slot) {
      if (at(slot, Field::sourceCode) != "PW") continue;
      EXPECT_EQ(at(slot, Field::creatureType), "humanoid") << where(slot, Field::creatureType);
      EXPECT_EQ(at(slot, Field::environment), "any") << where(slot, Field::environment);
      EXPECT_EQ(at(slot, Field::planet), "any") << where(slot, Field::planet);
      EXPECT_EQ(at(slot, Field::climate), "-") << where(slot, Field::climate);
      EXPECT_TRUE(isOneWordSubtype(at(slot, Field::subtype))) << where(slot, Field::subtype);
      EXPECT_EQ(at(slot, Field::organization), "organization:any,") << where(slot, Field::organization);
    }
  }

  // Counts the subtypes of each form, failing at any subtype that takes none of the three.
  SubtypeForms subtypeForms() const {
    SubtypeForms forms;
    for (std::size_t slot = FirstSlot; slot < kRunEnd; ++slot) {
      const std::string_view subtype = at(slot, Field::subtype);
      if (subtype == "subtype:-,") {
        ++forms.none;
      } else if (isOneWordSubtype(subtype)) {
        ++forms.oneWord;
      } else {
        EXPECT_TRUE(isBareList(subtype)) << where(slot, Field::subtype) << ": " << subtype;
        forms.bare.insert(slot);
      }
    }
    return forms;
  }

  // Every text of the run is plain and trimmed (isPlainTrimmedText).
  void expectPlainTrimmedTexts() const {
    expectPlainTrimmedTexts(
        [](std::size_t, Field, std::string_view text) { return std::optional(std::string(text)); });
  }

  // The same where a run allows exceptions: `asChecked(slot, field, text)` gives the text to check,
  // such as one with its en dashes written as hyphens, or nothing to pass it over.
  template <class AsChecked>
  void expectPlainTrimmedTexts(AsChecked asChecked) const {
    for (std::size_t slot = FirstSlot; slot < kRunEnd; ++slot)
      for (const Field field : catalogue::kFields) {
        const std::optional<std::string> text = asChecked(slot, field, at(slot, field));
        if (text) {
          EXPECT_TRUE(isPlainTrimmedText(*text)) << where(slot, field) << ": \"" << *text << "\"";
        }
      }
  }

 private:
  template <class PageOfRun>
  void expectEachPageInSlotOrder(std::span<const PageOfRun> pages) const {
    std::size_t slot = FirstSlot;
    for (const PageOfRun& page : pages) {
      for (const std::string_view name : page.names) {
        ASSERT_LT(slot, kRunEnd);
        EXPECT_EQ(at(slot, Field::name), name) << where(slot, Field::name);
        if constexpr (requires { page.sourceCode; }) {
          EXPECT_EQ(at(slot, Field::sourceCode), page.sourceCode) << where(slot, Field::sourceCode);
        }
        EXPECT_EQ(at(slot, Field::pageRef), page.pageRef) << where(slot, Field::pageRef);
        ++slot;
      }
    }
    EXPECT_EQ(slot, kRunEnd);
  }
};

}  // namespace row_run_checks
