// The last run of the catalogue, slots 601 to 655: source block "AA4" from page "70" on, checked
// against the facts the catalogue is known to hold: names and pages in slot order, the common
// texts, the value counts, the values only this run holds, the telling rows, and the rules for
// the two rows of one page. Every failure names the slot and field that is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/enemy_record.h"

namespace {

using catalogue::Field;
using catalogue::Row;

constexpr std::size_t kFirstSlot = 601;
constexpr std::size_t kRowCount = 55;
constexpr std::size_t kEndSlot = kFirstSlot + kRowCount;

std::span<const Row> runRows() {
  for (const catalogue::RowRun& run : catalogue::rowRuns())
    if (run.firstSlot == kFirstSlot) return run.rows;
  return {};
}

std::string where(std::size_t slot, Field field) {
  return "slot " + std::to_string(slot) + " field " + std::to_string(static_cast<std::size_t>(field));
}

// One page, with the names of its rows in slot order.
struct Page {
  std::string_view pageRef;
  std::vector<std::string_view> names;
};
const Page kPages[] = {
    {"70", {"Many-Miened One"}},
    {"72", {"Mordagast", "Mordagast Butcher"}},
    {"74", {"Mummy, Silicon"}},
    {"76", {"Murzzilat", "Murzzilat Bantling"}},
    {"78", {"Osifern Sprout", "Osifern Enigma"}},
    {"80", {"Planashar"}},
    {"82", {"Plasmalisk"}},
    {"84", {"Polyphonic Gel", "Polyphonic Plasm"}},
    {"86", {"Protean"}},
    {"88", {"Psacynoid Custodian", "Psacynoid Gallant"}},
    {"90", {"Erabryth", "Morrigna"}},
    {"92", {"Quyu"}},
    {"94", {"Radiation Drake Slasher", "Adult Radiation Drake"}},
    {"96", {"Green Rageshokor", "Rock Rageshokor"}},
    {"98", {"Domestick Ravenous Drake", "Feral Ravenous Drake"}},
    {"100", {"Assault Laser Dragon"}},
    {"102", {"Monitor-Class Infiltration Robot", "Exterminator-Class Infiltration Robot"}},
    {"104", {"Sapient Purple Orb", "Sapient Purple Orb Luminant"}},
    {"106", {"The Seen"}},
    {"108", {"Shipkiller Bulb"}},
    {"110", {"Skarak"}},
    {"112", {"Lumyr Sombrian", "Solmyr Sombrian"}},
    {"114", {"Wyspiria"}},
    {"115", {"Sondria"}},
    {"116", {"Abysium Eater", "Horacalcum Eater"}},
    {"118", {"Stormghost"}},
    {"120", {"Supenga Pup", "Supenga Titan"}},
    {"122", {"Common Swamp Strider", "Crested Swamp Strider"}},
    {"124", {"Thermatrod", "Thermatrod Caldera"}},
    {"126", {"Tryziarka Explorer", "Tryziarka Legacy-Captain"}},
    {"128", {"Ursikka"}},
    {"130", {"Utesra", "Utesra Phylarch"}},
    {"132", {"Vasporan", "Vasporan Broodling"}},
    {"134", {"Warpstitcher"}},
    {"136", {"Worlanisi", "Worlanisi Fortunaut"}},
};

// The six texts every row of the run shares.
const std::pair<Field, std::string_view> kCommonTexts[] = {
    {Field::role, "-"},
    {Field::raceClass, "-"},
    {Field::subtype, "subtype:-,"},
    {Field::climate, "-"},
    {Field::organization, "organization: solitary,"},
    {Field::sourceCode, "AA4"},
};

using Counts = std::map<std::string_view, int>;
const std::pair<Field, Counts> kCounts[] = {
    {Field::crText, {{"1/2", 3}, {"1", 3},  {"2", 3},  {"3", 3},  {"4", 5},  {"5", 3},  {"6", 2},
                     {"7", 2},   {"8", 2},  {"9", 4},  {"10", 3}, {"11", 4}, {"12", 4}, {"13", 5},
                     {"14", 3},  {"15", 2}, {"16", 1}, {"17", 1}, {"18", 1}, {"19", 1}}},
    {Field::size, {{"tiny", 1}, {"small", 9}, {"medium", 23}, {"large", 13}, {"huge", 8}, {"gargantuan", 1}}},
    {Field::creatureType,
     {{"animal", 12},
      {"aberration", 5},
      {"dragon", 5},
      {"magical beast", 5},
      {"outsider", 5},
      {"construct", 4},
      {"humanoid", 4},
      {"ooze", 4},
      {"monstrous humanoid", 3},
      {"plant", 3},
      {"fey", 2},
      {"vermin", 2},
      {"undead", 1}}},
    {Field::alignment,
     {{"N", 34}, {"CN", 6}, {"LN", 4}, {"NG", 4}, {"CE", 2}, {"CG", 2}, {"LE", 2}, {"NE", 1}}},
    {Field::environment,
     {{"any", 27},
      {"land", 8},
      {"forest", 5},
      {"water", 4},
      {"deserts", 3},
      {"sky", 3},
      {"marshes", 2},
      {"warm mountains", 2},
      {"arctic", 1}}},
    {Field::planet,
     {{"any", 41},
      {"Boneyard", 2},
      {"Castrovel", 2},
      {"Drift", 2},
      {"Nolasa", 2},
      {"Old Ustavia", 2},
      {"Worlan", 2},
      {"Maelstrom", 1},
      {"Triaxus", 1}}},
};

// Values that no slot outside this run holds, with the slots that hold them here.
struct OwnValue {
  Field field;
  std::string_view value;
  std::set<std::size_t> slots;
};
const OwnValue kOwnValues[] = {
    {Field::environment, "marshes", {642, 643}}, {Field::planet, "Nolasa", {614, 615}},
    {Field::planet, "Boneyard", {616, 617}},     {Field::planet, "Old Ustavia", {651, 652}},
    {Field::planet, "Worlan", {654, 655}},
};

// The telling rows, all fourteen fields.
Row tellingRow(std::string_view name, std::string_view crText, std::string_view alignment,
               std::string_view size, std::string_view creatureType, std::string_view environment,
               std::string_view planet, std::string_view pageRef) {
  return {name,         crText,       "-",         "-",    alignment, size,
          creatureType, "subtype:-,", environment, planet, "-",       "organization: solitary,",
          "AA4",        pageRef};
}
const std::map<std::size_t, Row> kTellingRows = {
    {601, tellingRow("Many-Miened One", "19", "N", "huge", "construct", "land", "any", "70")},
    {604, tellingRow("Mummy, Silicon", "13", "LN", "medium", "undead", "any", "any", "74")},
    {605, tellingRow("Murzzilat", "4", "N", "medium", "animal", "water", "any", "76")},
    {614,
     tellingRow("Psacynoid Custodian", "3", "NG", "medium", "monstrous humanoid", "any", "Nolasa", "88")},
    {616, tellingRow("Erabryth", "1", "N", "medium", "outsider", "any", "Boneyard", "90")},
    {636, tellingRow("Sondria", "14", "N", "small", "outsider", "any", "Drift", "115")},
    {642, tellingRow("Common Swamp Strider", "2", "N", "large", "animal", "marshes", "Castrovel", "122")},
    {644, tellingRow("Thermatrod", "3", "CN", "large", "magical beast", "warm mountains", "any", "124")},
    {651, tellingRow("Vasporan", "9", "N", "large", "animal", "sky", "Old Ustavia", "132")},
    {655, tellingRow("Worlanisi Fortunaut", "9", "CG", "small", "humanoid", "any", "Worlan", "136")},
};

// CR as a number, so that "1/2" ranks below "1" and "10" above "9".
double crValue(std::string_view crText) {
  if (crText == "1/3") return 1.0 / 3.0;
  if (crText == "1/2") return 0.5;
  return std::stod(std::string(crText));
}

class LastAa4Run : public ::testing::Test {
 protected:
  std::span<const Row> rows = runRows();

  void SetUp() override { ASSERT_EQ(rows.size(), kRowCount) << "run starting at slot " << kFirstSlot; }

  std::string_view at(std::size_t slot, Field field) const { return rows[slot - kFirstSlot][field]; }

  Counts countsOf(Field field) const {
    Counts counts;
    for (const Row& row : rows) ++counts[row[field]];
    return counts;
  }

  // The last slot of the run whose crText is the given one, or 0 if none is.
  std::size_t lastSlotWithCr(std::string_view crText) const {
    std::size_t last = 0;
    for (std::size_t slot = kFirstSlot; slot < kEndSlot; ++slot)
      if (at(slot, Field::crText) == crText) last = slot;
    return last;
  }
};

TEST_F(LastAa4Run, NamesAndPagesStandInSlotOrder) {
  std::size_t slot = kFirstSlot;
  for (const Page& page : kPages) {
    for (const std::string_view name : page.names) {
      EXPECT_EQ(at(slot, Field::name), name) << where(slot, Field::name);
      EXPECT_EQ(at(slot, Field::pageRef), page.pageRef) << where(slot, Field::pageRef);
      ++slot;
    }
  }
  EXPECT_EQ(slot, kEndSlot);
}

// The rule behind the page list: every even page from 70 to 136 and page 115, one or two rows
// each, 20 of the 35 pages with two; pages never go back.
TEST_F(LastAa4Run, PagesFollowTheOrderRule) {
  std::map<int, int> rowsOnPage;
  int previous = 0;
  for (std::size_t slot = kFirstSlot; slot < kEndSlot; ++slot) {
    const int page = std::stoi(std::string(at(slot, Field::pageRef)));
    EXPECT_GE(page, previous) << where(slot, Field::pageRef);
    previous = page;
    ++rowsOnPage[page];
  }
  std::set<int> expectedPages = {115};
  for (int page = 70; page <= 136; page += 2) expectedPages.insert(page);
  std::set<int> pages;
  int twoRowPages = 0;
  for (const auto& [page, count] : rowsOnPage) {
    pages.insert(page);
    EXPECT_TRUE(count == 1 || count == 2) << "page " << page << " holds " << count << " rows";
    twoRowPages += count == 2;
  }
  EXPECT_EQ(pages, expectedPages);
  EXPECT_EQ(twoRowPages, 20);
}

// The two rows of one page share their planet, and the lower CR comes first except on pages 76
// and 132, where the higher one does.
TEST_F(LastAa4Run, TwoRowsOfOnePageSharePlanetAndAscendByCr) {
  const std::set<std::string_view> higherCrFirst = {"76", "132"};
  for (std::size_t slot = kFirstSlot + 1; slot < kEndSlot; ++slot) {
    const std::string_view page = at(slot, Field::pageRef);
    if (page != at(slot - 1, Field::pageRef)) continue;
    EXPECT_EQ(at(slot, Field::planet), at(slot - 1, Field::planet)) << where(slot, Field::planet);
    const double first = crValue(at(slot - 1, Field::crText));
    const double second = crValue(at(slot, Field::crText));
    if (higherCrFirst.contains(page)) {
      EXPECT_GT(first, second) << where(slot, Field::crText) << " on page " << page;
    } else {
      EXPECT_LE(first, second) << where(slot, Field::crText) << " on page " << page;
    }
  }
}

TEST_F(LastAa4Run, EveryRowHoldsTheCommonTexts) {
  for (std::size_t slot = kFirstSlot; slot < kEndSlot; ++slot)
    for (const auto& [field, text] : kCommonTexts) EXPECT_EQ(at(slot, field), text) << where(slot, field);
}

TEST_F(LastAa4Run, ValueCountsByField) {
  for (const auto& [field, counts] : kCounts)
    EXPECT_EQ(countsOf(field), counts) << "counts of field " << field;
  int bothAny = 0;
  for (const Row& row : rows) bothAny += row[Field::environment] == "any" && row[Field::planet] == "any";
  EXPECT_EQ(bothAny, 18) << "environment and planet both \"any\"";
}

TEST_F(LastAa4Run, TellingRowsHoldAllFourteenFields) {
  for (const auto& [slot, expected] : kTellingRows)
    for (std::size_t field = 0; field < catalogue::kFieldCount; ++field)
      EXPECT_EQ(at(slot, static_cast<Field>(field)), expected[field])
          << where(slot, static_cast<Field>(field));
}

// This run ends the catalogue, so its last record of a CR is the last record of that CR bucket.
TEST_F(LastAa4Run, EndsOfCrBucketsFallOnTheirRows) {
  const std::pair<std::string_view, std::size_t> lastOfCr[] = {
      {"1", 654},   // "Worlanisi"
      {"2", 642},   // "Common Swamp Strider"
      {"9", 655},   // "Worlanisi Fortunaut"
      {"19", 601},  // "Many-Miened One"
  };
  for (const auto& [crText, slot] : lastOfCr)
    EXPECT_EQ(lastSlotWithCr(crText), slot) << "last slot with crText \"" << crText << "\"";
  EXPECT_EQ(at(606, Field::crText), "1") << "\"Murzzilat Bantling\" after \"Murzzilat\"";
  EXPECT_EQ(at(652, Field::crText), "4") << "\"Vasporan Broodling\" after \"Vasporan\"";
}

TEST_F(LastAa4Run, ItsOwnValuesStandAtTheirSlotsAndInNoOtherRun) {
  for (const OwnValue& own : kOwnValues) {
    std::set<std::size_t> found;
    for (std::size_t slot = kFirstSlot; slot < kEndSlot; ++slot)
      if (at(slot, own.field) == own.value) found.insert(slot);
    EXPECT_EQ(found, own.slots) << "slots of \"" << own.value << "\" in field " << own.field;
  }
  for (const catalogue::RowRun& run : catalogue::rowRuns()) {
    if (run.firstSlot == kFirstSlot) continue;
    for (std::size_t i = 0; i < run.rows.size(); ++i) {
      const std::size_t slot = run.firstSlot + i;
      for (const OwnValue& own : kOwnValues)
        EXPECT_NE(run.rows[i][own.field], own.value) << where(slot, own.field);
      // "AA4" begins in the run before this one, at slot 546.
      if (slot < 546) {
        EXPECT_NE(run.rows[i][Field::sourceCode], "AA4") << where(slot, Field::sourceCode);
      }
    }
  }
}

TEST_F(LastAa4Run, TextsAreTrimmedPlainAsciiAndNeverEmpty) {
  for (std::size_t slot = kFirstSlot; slot < kEndSlot; ++slot) {
    for (std::size_t f = 0; f < catalogue::kFieldCount; ++f) {
      const Field field = static_cast<Field>(f);
      const std::string_view text = at(slot, field);
      ASSERT_FALSE(text.empty()) << where(slot, field);
      EXPECT_NE(text.front(), ' ') << where(slot, field);
      EXPECT_NE(text.back(), ' ') << where(slot, field);
      EXPECT_EQ(text.find("  "), std::string_view::npos) << where(slot, field);
      EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
          << where(slot, field);
    }
  }
}

}  // namespace
