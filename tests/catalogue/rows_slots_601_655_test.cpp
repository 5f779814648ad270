// The last run of the catalogue, slots 601 to 655: source block "AA4" from page "70" on, checked
// against the facts the catalogue is known to hold: names and pages in slot order, the common
// texts, the value counts, the values only this run holds, the telling rows, and the rules for
// the two rows of one page. Every failure names the slot and field that is wrong.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/enemy_record.h"
#include "row_run_checks.h"

namespace {

using namespace row_run_checks;

constexpr std::size_t kFirstSlot = 601;
constexpr std::size_t kRowCount = 55;

// Each page with the names of its rows in slot order.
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

const FieldCounts kCounts[] = {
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
const OwnValue kOwnValues[] = {
    {Field::environment, "marshes", {642, 643}}, {Field::planet, "Nolasa", {614, 615}},
    {Field::planet, "Boneyard", {616, 617}},     {Field::planet, "Old Ustavia", {651, 652}},
    {Field::planet, "Worlan", {654, 655}},
};
// Every other value of these fields in the run also stands in other runs.
constexpr Field kFieldsOwnedInFull[] = {Field::alignment, Field::size, Field::creatureType,
                                        Field::environment, Field::planet};

// Values that stand at exactly these slots of the run.
const PlacedValue kPlacedValues[] = {
    {Field::creatureType, "undead", {604}},  // "Mummy, Silicon"
};

// The telling rows, all fourteen fields.
const RowsOfSource tellingRow{"AA4"};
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

class LastAa4Run : public RowRunTest<kFirstSlot, kRowCount> {
 protected:
  // The last slot of the run whose crText is the given one, or 0 if none is.
  std::size_t lastSlotWithCr(std::string_view crText) const {
    std::size_t last = 0;
    for (std::size_t slot = kFirstSlot; slot < kRunEnd; ++slot)
      if (at(slot, Field::crText) == crText) last = slot;
    return last;
  }
};

TEST_F(LastAa4Run, NamesAndPagesStandInSlotOrder) { expectPagesInSlotOrder(kPages); }

// The rule behind the page list: every even page from 70 to 136 and page 115, one or two rows
// each, 20 of the 35 pages with two; pages never go back.
TEST_F(LastAa4Run, PagesFollowTheOrderRule) {
  const std::map<int, int> rowsOnPage = rowsOnAscendingPages(kFirstSlot);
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
  for (std::size_t slot = kFirstSlot + 1; slot < kRunEnd; ++slot) {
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
  expectEveryRowHolds(kSolitaryRowTexts);
  expectEveryRowHolds(Field::sourceCode, "AA4");
}

TEST_F(LastAa4Run, ValueCountsByField) {
  expectCounts(kCounts);
  EXPECT_EQ(bothAnyCount(rows), 18) << "environment and planet both \"any\"";
}

TEST_F(LastAa4Run, TellingRowsHoldAllFourteenFields) { expectRowsInFull(kTellingRows); }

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
  expectOwnValues(kOwnValues);
  expectOwnValuesOf(kFieldsOwnedInFull, kOwnValues);
  // "AA4" begins in the run before this one, at slot 546.
  forEachRowOfOtherRuns(kFirstSlot, [](std::size_t slot, const Row& row) {
    if (slot < 546) {
      EXPECT_NE(row[Field::sourceCode], "AA4") << where(slot, Field::sourceCode);
    }
  });
}

TEST_F(LastAa4Run, PlacedValuesStandAtTheirSlotsOnly) { expectPlacedAt(kPlacedValues); }

// The other "Thermatrod" (slot 267, "AIT") is this record written in that block's way.
TEST_F(LastAa4Run, ThermatrodOfAitDiffersOnlyInThatBlocksTexts) {
  expectTwinAlikeSave(644, 267,
                      {{Field::organization, "organization:solitary or pair"},
                       {Field::sourceCode, "AIT"},
                       {Field::pageRef, "1 61"}});
}

TEST_F(LastAa4Run, TextsAreTrimmedPlainAsciiAndNeverEmpty) { expectPlainTrimmedTexts(); }

}  // namespace
