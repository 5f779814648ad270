// What the table-driven tests of the catalogue's row runs share: the tables their facts are
// written in, and a fixture that reads one run with the checks every run makes of its names,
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
#include "catalogue/row.h"
#include "row_lookup.h"
#include "row_texts.h"
#include "source_block_rows.h"

namespace row_run_checks {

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

// Counts of one field in each source block of a run, in the blocks' slot order.
struct BlockCounts {
  Field field;
  std::vector<Counts> byBlock;
};

// A value that the run holds and no other run does, with the slots that hold it where the facts
// fix them.
struct OwnValue {
  Field field;
  std::string_view value;
  Slots slots = {};  // empty where the slots are left open
};

// A name that stands in two runs: the record at `twinSlot` of the other run holds the texts of
// `own` in their fields and those of the record at `slot` in every other.
struct TwinRecord {
  std::size_t slot;
  std::size_t twinSlot;
  std::map<Field, std::string_view> own;
};

// The three forms a subtype of the core block takes, counted over a run.
struct SubtypeForms {
  int none = 0;                // "subtype:-,"
  int oneWord = 0;             // "subtype:human,"
  std::set<std::size_t> bare;  // "elemental,extraplanar"
};

// The PW rows of the core block are written alike: a humanoid anywhere, with a one-word subtype
// and the fixed organization text.
inline void expectPwRowsWrittenAlike(const RowRun& rows) {
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    const Row& row = rows.rows[i];
    const std::size_t slot = rows.firstSlot + i;
    if (row[Field::sourceCode] != "PW") continue;
    EXPECT_EQ(row[Field::creatureType], "humanoid") << where(slot, Field::creatureType);
    EXPECT_EQ(row[Field::environment], "any") << where(slot, Field::environment);
    EXPECT_EQ(row[Field::planet], "any") << where(slot, Field::planet);
    EXPECT_EQ(row[Field::climate], "-") << where(slot, Field::climate);
    EXPECT_TRUE(isOneWordSubtype(row[Field::subtype])) << where(slot, Field::subtype);
    EXPECT_EQ(row[Field::organization], "organization:any,") << where(slot, Field::organization);
  }
}

// The rows of the run of `RowCount` rows from `FirstSlot`, addressed by catalogue slot, and the
// checks the runs share. Every failure names the slot and field that is wrong.
template <std::size_t FirstSlot, std::size_t RowCount>
class RowRunTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kRunEnd = FirstSlot + RowCount;

  std::span<const Row> rows = runStartingAt(FirstSlot);

  // A run that lost or gained a row fails here, before its slots are read.
  void SetUp() override {
    ASSERT_EQ(rows.size(), RowCount) << "the rows of slots " << FirstSlot << " to " << kRunEnd - 1 << " are "
                                     << rows.size() << " rows; the run must hold " << RowCount;
  }

  RowRun run() const { return {FirstSlot, rows}; }

  std::string_view at(std::size_t slot, Field field) const { return rows[slot - FirstSlot][field]; }

  Slots slotsHolding(Field field, std::string_view value) const {
    return row_run_checks::slotsHolding(run(), field, value);
  }

  // The source blocks, or the part of one, that the run holds, in slot order; none in the core
  // block.
  std::vector<SourceBlock> blocks() const {
    std::vector<SourceBlock> within;
    for (const SourceBlock& block : kSourceBlocks) {
      const std::size_t first = std::max(block.firstSlot, FirstSlot);
      const std::size_t end = std::min(block.firstSlot + block.rowCount, kRunEnd);
      if (first < end) within.push_back({block.sourceCode, first, end - first});
    }
    return within;
  }

  RowRun block(const SourceBlock& block) const {
    return {block.firstSlot, rows.subspan(block.firstSlot - FirstSlot, block.rowCount)};
  }

  // The rows of the run from source `sourceCode`; none if the run holds no block of it.
  RowRun block(std::string_view sourceCode) const {
    for (const SourceBlock& within : blocks())
      if (within.sourceCode == sourceCode) return block(within);
    ADD_FAILURE() << "the run from slot " << FirstSlot << " holds no block of " << quoted(sourceCode);
    return {FirstSlot, {}};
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

  void expectEveryRowHolds(std::span<const FieldText> texts) const {
    for (std::size_t slot = FirstSlot; slot < kRunEnd; ++slot)
      for (const auto& [field, text] : texts) EXPECT_EQ(at(slot, field), text) << where(slot, field);
  }
  void expectEveryRowHolds(Field field, std::string_view text) const {
    const FieldText texts[] = {{field, text}};
    expectEveryRowHolds(texts);
  }

  void expectCounts(std::span<const FieldCounts> expected) const {
    for (const auto& [field, counts] : expected)
      row_run_checks::expectCounts(run(), field, counts, "the run");
  }

  // The counts of each source block of the run, in the order of blocks().
  void expectBlockCounts(std::span<const BlockCounts> expected) const {
    const std::vector<SourceBlock> within = blocks();
    for (const BlockCounts& counts : expected) {
      ASSERT_EQ(counts.byBlock.size(), within.size()) << catalogue::fieldName(counts.field);
      for (std::size_t b = 0; b < within.size(); ++b)
        row_run_checks::expectCounts(block(within[b]), counts.field, counts.byBlock[b],
                                     quoted(within[b].sourceCode));
    }
  }

  // The rows known in full, all fourteen fields.
  void expectRowsInFull(const std::map<std::size_t, Row>& expected) const {
    for (const auto& [slot, row] : expected)
      for (const Field field : catalogue::kFields)
        EXPECT_EQ(at(slot, field), row[field]) << where(slot, field);
  }

  // Each value stands at its slots of the run and at no other slot of the run.
  void expectPlacedAt(std::span<const PlacedValue> values) const {
    row_run_checks::expectPlacedAt(run(), values);
  }

  // Each value stands in the run, at its slots where they are given, and in no row of any other
  // run.
  void expectOwnValues(std::span<const OwnValue> own) const {
    for (const auto& [field, value, slots] : own) {
      const std::string what = quoted(value) + " in " + std::string(catalogue::fieldName(field));
      const Slots here = slotsHolding(field, value);
      EXPECT_FALSE(here.empty()) << what << " is in no row of the run";
      if (!slots.empty()) {
        EXPECT_EQ(here, slots) << "slots of " << what;
      }
      EXPECT_EQ(slotsOutsideRun(FirstSlot, field, value), Slots{}) << "slots of other runs with " << what;
    }
  }

  // For each of `fields`, the values that the run holds and no other run does are those of
  // `own`, no more and no fewer.
  void expectOwnValuesOf(std::span<const Field> fields, std::span<const OwnValue> own) const {
    for (const Field field : fields) {
      std::set<std::string_view> listed;
      for (const OwnValue& value : own)
        if (value.field == field) listed.insert(value.value);
      std::set<std::string_view> elsewhere;
      forEachRowOfOtherRuns(FirstSlot, [&](std::size_t, const Row& row) { elsewhere.insert(row[field]); });
      std::set<std::string_view> onlyHere;
      for (const Row& row : rows)
        if (!elsewhere.contains(row[field])) onlyHere.insert(row[field]);
      EXPECT_EQ(onlyHere, listed) << "values of " << catalogue::fieldName(field)
                                  << " that no other run holds";
    }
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
    const Row& twin = rowAt(twinSlot);
    for (const Field field : catalogue::kFields) {
      const auto ownText = own.find(field);
      EXPECT_EQ(twin[field], ownText == own.end() ? at(slot, field) : ownText->second)
          << where(twinSlot, field) << " against slot " << slot;
    }
  }
  void expectTwinsAlikeSave(std::span<const TwinRecord> twins) const {
    for (const auto& [slot, twinSlot, own] : twins) expectTwinAlikeSave(slot, twinSlot, own);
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

  // The same where a run allows exceptions (row_run_checks::expectPlainTrimmedTexts).
  template <class AsChecked>
  void expectPlainTrimmedTexts(AsChecked asChecked) const {
    row_run_checks::expectPlainTrimmedTexts(run(), asChecked);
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
