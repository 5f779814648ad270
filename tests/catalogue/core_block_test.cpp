// The core block as its three runs give it (slots 0 to 260): one unbroken CR group per crText from
// "1/3" to "20", rows ordered by source and page inside each group, the buckets the build makes of
// them, and the totals of distinct values that the block alone accounts for.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/enemy_record.h"
#include "row_run_checks.h"
#include "testing/catalogue_scene.h"

namespace {

using catalogue::Field;
using catalogue::Row;
using row_run_checks::runStartingAt;

constexpr std::size_t kCoreSlots = 261;

struct CrGroup {
  std::string_view crText;
  std::size_t first;
};
// Group j goes into bucket j; each group runs up to the slot before the next one begins.
constexpr std::array<CrGroup, 22> kCrGroups = {{
    {"1/3", 0},  {"1/2", 7},  {"1", 18},   {"2", 38},   {"3", 58},   {"4", 85},   {"5", 101},  {"6", 120},
    {"7", 144},  {"8", 167},  {"9", 187},  {"10", 206}, {"11", 220}, {"12", 228}, {"13", 235}, {"14", 239},
    {"15", 243}, {"16", 246}, {"17", 250}, {"18", 253}, {"19", 255}, {"20", 258},
}};

std::size_t groupEnd(std::size_t group) {
  return group + 1 < kCrGroups.size() ? kCrGroups[group + 1].first : kCoreSlots;
}

// Slots 0 to 260 from the three core runs.
std::vector<Row> coreRows() {
  std::vector<Row> rows;
  for (const std::size_t first : {0u, 85u, 167u}) {
    const std::span<const Row> run = runStartingAt(first);
    rows.insert(rows.end(), run.begin(), run.end());
  }
  return rows;
}

class CoreBlock : public ::testing::Test {
 protected:
  std::vector<Row> rows = coreRows();

  // A core run that lost or gained a row fails here, before the block's slots are read.
  void SetUp() override {
    ASSERT_EQ(rows.size(), kCoreSlots)
        << "the runs from slots 0, 85 and 167 hold " << runStartingAt(0).size() << ", "
        << runStartingAt(85).size() << " and " << runStartingAt(167).size()
        << " rows; the core block has 85, 82 and 94";
  }
};

TEST_F(CoreBlock, EachCrTextFillsOneUnbrokenGroup) {
  for (std::size_t group = 0; group < kCrGroups.size(); ++group)
    for (std::size_t slot = kCrGroups[group].first; slot < groupEnd(group); ++slot)
      EXPECT_EQ(rows[slot][Field::crText], kCrGroups[group].crText) << "slot " << slot;
}

// Sources in the order "CRB", "AA", "DS" of volumes 1 to 4 (the one "DS" page without a volume
// first), "PW", "DS" of volumes 5 and 6, "AA2"; by page, as a number, within a source or volume.
std::tuple<int, int, int> orderKey(const Row& row) {
  const std::string_view source = row[Field::sourceCode];
  const std::string page(row[Field::pageRef]);
  if (source == "DS") {
    const std::size_t blank = page.find(' ');
    if (blank == std::string::npos) return {2, 0, std::stoi(page)};
    const int volume = std::stoi(page.substr(0, blank));
    return {volume <= 4 ? 2 : 4, volume, std::stoi(page.substr(blank + 1))};
  }
  const std::map<std::string_view, int> rank = {{"CRB", 0}, {"AA", 1}, {"PW", 3}, {"AA2", 5}};
  return {rank.at(source), 0, std::stoi(page)};
}

TEST_F(CoreBlock, RowsOfAGroupComeBySourceThenPage) {
  for (std::size_t group = 0; group < kCrGroups.size(); ++group)
    for (std::size_t slot = kCrGroups[group].first + 1; slot < groupEnd(group); ++slot) {
      const auto before = orderKey(rows[slot - 1]);
      const auto here = orderKey(rows[slot]);
      // Slots 78 and 79 are the one pair on the same page of one source.
      if (slot == 79) {
        EXPECT_EQ(here, before);
      } else {
        EXPECT_LT(before, here) << "slots " << slot - 1 << " and " << slot;
      }
    }
}

TEST_F(CoreBlock, TheBuildPutsEachGroupIntoItsBucketAndNothingIntoTheLast) {
  catalogue_scene::CatalogueScene form;
  form.build(rows);
  ASSERT_NE(form.buckets(), nullptr);
  const catalogue::CrBuckets& buckets = *form.buckets();
  for (std::size_t group = 0; group < kCrGroups.size(); ++group) {
    const std::size_t first = kCrGroups[group].first;
    ASSERT_EQ(buckets[group].size(), groupEnd(group) - first) << "bucket " << group;
    for (std::size_t k = 0; k < buckets[group].size(); ++k)
      EXPECT_EQ(buckets[group][k]->fields(), rows[first + k]) << "bucket " << group << " entry " << k;
  }
  EXPECT_TRUE(buckets[22].empty());
}

// Every "PW" row of the catalogue stands in the core block and is written alike.
TEST_F(CoreBlock, PwRowsAreWrittenAlike) { row_run_checks::expectPwRowsWrittenAlike({0, rows}); }

// With only the "PW" toggle on, a request draws from these CRs: one record each of "1/2" and "2",
// two each of "1" and "3" to "8" and of "10".
TEST_F(CoreBlock, PwRowsStandAtTheirCrs) {
  std::map<std::string_view, int> crs;
  for (const Row& row : rows)
    if (row[Field::sourceCode] == "PW") ++crs[row[Field::crText]];
  EXPECT_EQ(crs, (std::map<std::string_view, int>{{"1/2", 1},
                                                  {"1", 2},
                                                  {"2", 1},
                                                  {"3", 2},
                                                  {"4", 2},
                                                  {"5", 2},
                                                  {"6", 2},
                                                  {"7", 2},
                                                  {"8", 2},
                                                  {"10", 2}}));
}

// The source blocks hold only "subtype:-," and "-" for a raceClass, so every other value of these
// two fields in the catalogue is the core block's; its organization texts are its own.
TEST_F(CoreBlock, HoldsItsDistinctTotals) {
  std::set<std::string_view> subtypes, raceClasses, organizations;
  int compact = 0;
  int compactSolitary = 0;
  std::map<std::string_view, int> fixedOrganizations;
  for (const Row& row : rows) {
    subtypes.insert(row[Field::subtype]);
    raceClasses.insert(row[Field::raceClass]);
    const std::string_view organization = row[Field::organization];
    organizations.insert(organization);
    if (organization.starts_with("organization:")) {
      ++fixedOrganizations[organization];
    } else {
      ++compact;
      compactSolitary += organization.starts_with("solitary");
    }
  }
  EXPECT_EQ(subtypes.size(), 65u);
  EXPECT_EQ(raceClasses.size(), 82u);
  EXPECT_EQ(organizations.size(), 163u);
  EXPECT_EQ(compact, 223);
  EXPECT_EQ(compactSolitary, 217);
  EXPECT_EQ(fixedOrganizations,
            (std::map<std::string_view, int>{{"organization:any,", 22}, {"organization:solitary,", 16}}));
}

}  // namespace
