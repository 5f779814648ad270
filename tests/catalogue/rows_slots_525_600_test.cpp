// The run of slots 525 to 600: the whole source block "TDA" and "AA4" up to page "68", checked
// against the facts the catalogue is known to hold: names and pages in slot order, the common
// texts, the value counts of each block, the values only this run holds and the telling rows.
// Every failure names the slot and field that is wrong.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/enemy_record.h"
#include "row_run_checks.h"

namespace {

using namespace row_run_checks;

constexpr std::size_t kFirstSlot = 525;
constexpr std::size_t kFirstAa4Slot = 546;
constexpr std::size_t kRowCount = 76;

// Each page of a source with the names of its rows in slot order.
const SourcePage kPages[] = {
    {"TDA", "1 55", {"Azata, Avigwyr"}},
    {"TDA", "1 56", {"Daemon, Adikodaemon"}},
    {"TDA", "1 57", {"Death Cruiser"}},
    {"TDA", "1 58", {"Exsiccate"}},
    {"TDA", "1 59", {"Nullsoul Host"}},
    {"TDA", "1 60", {"Quantum Clone"}},
    {"TDA", "1 61", {"Umbracygot"}},
    {"TDA", "2 55", {"Angel, Exodus"}},
    {"TDA", "2 56", {"Meteorite Drake"}},
    {"TDA", "2 57", {"Exhaust Ooze"}},
    {"TDA", "2 58", {"Kami, Toshigami"}},
    {"TDA", "2 59", {"Limina"}},
    {"TDA", "2 60", {"Spectra, Nacrea"}},
    {"TDA", "2 61", {"Tapestry Moth"}},
    {"TDA", "3 55", {"Aqlath"}},
    {"TDA", "3 56", {"Brood Sovereign"}},
    {"TDA", "3 57", {"Genesis Wraith"}},
    {"TDA", "3 58", {"Giant, Eclipse"}},
    {"TDA", "3 59", {"Mahadatari"}},
    {"TDA", "3 60", {"Siw Sage-Coffer"}},
    {"TDA", "3 61", {"Siw Warmaster"}},
    {"AA4", "6", {"Vicunal", "Claustral"}},
    {"AA4", "8", {"Animated Quartz Swarm"}},
    {"AA4", "10", {"Arabuk", "Arabuk Yearling"}},
    {"AA4", "12", {"Astriapi Defender", "Astriapi Warden"}},
    {"AA4", "14", {"Atlapak", "Atlapak Juvenile"}},
    {"AA4", "16", {"Brain Collector"}},
    {"AA4", "18", {"Carrion Wheel", "Ichor Wheel"}},
    {"AA4", "20", {"Cloud Skate", "Cloud Ray"}},
    {"AA4", "22", {"Copaxi Socialite", "Copaxi Special Ops"}},
    {"AA4", "24", {"Alicidaemon", "Alorbidaemon"}},
    {"AA4", "26", {"Dawn Sun-Scrapper", "Dawn Core-Diver"}},
    {"AA4", "28", {"Deadfall Stalker"}},
    {"AA4", "32", {"Koruvi Endling"}},
    {"AA4", "34", {"Entu Colony", "Nelentu"}},
    {"AA4", "36", {"Epokasite Fixer", "Epokasite Runner"}},
    {"AA4", "38", {"Gray God"}},
    {"AA4", "40", {"Grioth", "Grioth Eclipse Seer"}},
    {"AA4", "42", {"Hadrogaan Hyper-Analyst", "Hadrogaan Smart-Merc"}},
    {"AA4", "44", {"Happy Jasmine"}},
    {"AA4", "46", {"Huitz'plina", "Huitz'plina Youngling"}},
    {"AA4", "48", {"Hulsa"}},
    {"AA4", "50", {"Ignurso Burrower", "Ignurso Mason"}},
    {"AA4", "52", {"Itmi Vruh", "Itmi Vruh Reminiscent"}},
    {"AA4", "54", {"Ixtangi", "Ixtangi Disruptor"}},
    {"AA4", "56", {"Jububnan Traveler", "Jububnan Raconteur"}},
    {"AA4", "58", {"Kaion", "Kaion Multipole"}},
    {"AA4", "60", {"Khulan", "Khulan Ascendant"}},
    {"AA4", "62", {"Kiirinta Guard", "Kiirinta Shaman"}},
    {"AA4", "64", {"Klikharp Hatchling", "Klikharp Mount"}},
    {"AA4", "66", {"Lacunal Initiate", "Lacunal Collector"}},
    {"AA4", "68", {"Lumocantha", "Ancient Lumocantha"}},
};

// Counts of one field in "TDA" and in "AA4".
const BlockCounts kCounts[] = {
    {Field::crText,
     {{{"12", 2}, {"13", 4}, {"14", 1}, {"16", 5}, {"17", 4}, {"18", 2}, {"19", 2}, {"20", 1}},
      {{"1/2", 2},
       {"1", 6},
       {"2", 4},
       {"3", 7},
       {"4", 2},
       {"5", 5},
       {"6", 6},
       {"7", 3},
       {"8", 4},
       {"9", 2},
       {"10", 4},
       {"11", 4},
       {"12", 3},
       {"13", 1},
       {"14", 2}}}},
    {Field::size,
     {{{"small", 2}, {"medium", 12}, {"large", 4}, {"huge", 1}, {"gargantuan", 2}},
      {{"fine", 2},
       {"tiny", 1},
       {"small", 5},
       {"medium", 33},
       {"large", 12},
       {"huge", 1},
       {"gargantuan", 1}}}},
    {Field::creatureType,
     {{{"outsider", 5},
       {"aberration", 3},
       {"magical beast", 3},
       {"undead", 3},
       {"construct", 2},
       {"humanoid", 2},
       {"fey", 1},
       {"monstrous humanoid", 1},
       {"ooze", 1}},
      {{"monstrous humanoid", 8},
       {"animal", 7},
       {"fey", 7},
       {"vermin", 6},
       {"magical beast", 5},
       {"undead", 5},
       {"humanoid", 4},
       {"outsider", 4},
       {"aberration", 3},
       {"plant", 3},
       {"construct", 2},
       {"ooze", 1}}}},
    {Field::alignment,
     {{{"N", 9}, {"NE", 5}, {"LE", 2}, {"NG", 2}, {"CE", 1}, {"CG", 1}, {"LN", 1}},
      {{"N", 28}, {"CN", 5}, {"NG", 5}, {"LE", 4}, {"LN", 4}, {"CE", 3}, {"NE", 3}, {"CG", 2}, {"LG", 1}}}},
    {Field::environment,
     {{{"any", 17}, {"cold aquatic", 1}, {"land", 1}, {"urban", 1}, {"vacuum", 1}},
      {{"any", 34},
       {"warm forest", 5},
       {"land", 4},
       {"urban", 3},
       {"forest", 2},
       {"sky", 2},
       {"warm", 2},
       {"warm mountains", 2},
       {"arctic", 1}}}},
    {Field::planet,
     {{{"any", 14},
       {"Davvirex", 2},
       {"Drift", 1},
       {"First World", 1},
       {"Heaven", 1},
       {"Lathlath IV", 1},
       {"Nisis", 1}},
      {{"any", 30},
       {"Akiton", 4},
       {"Abaddon", 2},
       {"Bretheda", 2},
       {"Colveare", 2},
       {"Diaspora", 2},
       {"Moons of Hadrogess", 2},
       {"Mulkaxi", 2},
       {"Nirvana", 2},
       {"Stabrisis-14", 2},
       {"Tabrid Minor", 2},
       {"Apostae", 1},
       {"Calen 5", 1},
       {"Castrovel", 1}}}},
    {Field::sourceCode, {{{"TDA", 21}}, {{"AA4", 55}}}},
};

// Values that no slot outside this run holds.
const OwnValue kOwnValues[] = {
    {Field::sourceCode, "TDA"},
    {Field::environment, "warm forest"},
    {Field::planet, "Abaddon"},
    {Field::planet, "Calen 5", {567}},
    {Field::planet, "Colveare"},
    {Field::planet, "Davvirex"},
    {Field::planet, "First World", {536}},
    {Field::planet, "Lathlath IV", {539}},
    {Field::planet, "Moons of Hadrogess"},
    {Field::planet, "Mulkaxi"},
    {Field::planet, "Nirvana"},
    {Field::planet, "Nisis", {540}},
    {Field::planet, "Stabrisis-14"},
    {Field::planet, "Tabrid Minor"},
};
// The run holds no other environment, planet or source code of its own.
constexpr Field kFieldsOwnedInFull[] = {Field::environment, Field::planet, Field::sourceCode};

// The telling rows, all fourteen fields.
const std::map<std::size_t, Row> kTellingRows = {
    {525,
     {"Azata, Avigwyr", "13", "-", "-", "CG", "medium", "outsider", "subtype:-,", "any", "any", "-",
      "organization: solitary,", "TDA", "1 55"}},
    {536,
     {"Limina", "16", "-", "-", "N", "medium", "fey", "subtype:-,", "any", "First World", "-",
      "organization: solitary,", "TDA", "2 59"}},
    {539,
     {"Aqlath", "16", "-", "-", "N", "large", "monstrous humanoid", "subtype:-,", "any", "Lathlath IV", "-",
      "organization: solitary,", "TDA", "3 55"}},
    {540,
     {"Brood Sovereign", "20", "-", "-", "N", "gargantuan", "magical beast", "subtype:-,", "cold aquatic",
      "Nisis", "-", "organization: solitary,", "TDA", "3 56"}},
    {546,
     {"Vicunal", "1", "-", "-", "NG", "medium", "outsider", "subtype:-,", "forest", "Nirvana", "-",
      "organization: solitary,", "AA4", "6"}},
    {567,
     {"Koruvi Endling", "3", "-", "-", "N", "medium", "undead", "subtype:-,", "any", "Calen 5", "-",
      "organization: solitary,", "AA4", "32"}},
    {580,
     {"Hulsa", "10", "-", "-", "CN", "medium", "fey", "subtype:-,", "any", "any", "-",
      "organization: solitary,", "AA4", "48"}},
    {589,
     {"Kaion", "2", "-", "-", "N", "small", "animal", "subtype:-,", "any", "Diaspora", "-",
      "organization: solitary,", "AA4", "58"}},
    {600,
     {"Ancient Lumocantha", "5", "-", "-", "N", "large", "plant", "subtype:-,", "warm forest", "any", "-",
      "organization: solitary,", "AA4", "68"}},
};

class TdaAndFirstAa4Run : public RowRunTest<kFirstSlot, kRowCount> {};

TEST_F(TdaAndFirstAa4Run, NamesSourcesAndPagesStandInSlotOrder) { expectPagesInSlotOrder(kPages); }

// The rule behind the page list: one "TDA" row on each page 55 to 61 of volumes 1 to 3; "AA4" on
// even pages 6 to 68 without page 30, one row on seven pages and two on the other 24.
TEST_F(TdaAndFirstAa4Run, PagesFollowTheOrderRuleOfEachBlock) {
  const std::span<const Row> tda = block("TDA").rows;
  for (std::size_t i = 0; i < tda.size(); ++i)
    EXPECT_EQ(tda[i][Field::pageRef], std::to_string(i / 7 + 1) + " " + std::to_string(55 + i % 7))
        << where(kFirstSlot + i, Field::pageRef);

  std::map<int, int> rowsOnPage = rowsOnAscendingPages(kFirstAa4Slot);
  std::set<int> singlePages;
  for (int page = 6; page <= 68; page += 2) {
    if (page == 30) {
      EXPECT_FALSE(rowsOnPage.contains(page)) << "page 30";
      continue;
    }
    EXPECT_TRUE(rowsOnPage[page] == 1 || rowsOnPage[page] == 2) << "page " << page;
    if (rowsOnPage[page] == 1) singlePages.insert(page);
  }
  EXPECT_EQ(rowsOnPage.size(), 31u);
  EXPECT_EQ(singlePages, (std::set<int>{8, 16, 28, 32, 38, 44, 48}));
}

TEST_F(TdaAndFirstAa4Run, EveryRowHoldsTheCommonTexts) { expectEveryRowHolds(kSolitaryRowTexts); }

TEST_F(TdaAndFirstAa4Run, ValueCountsOfEachBlock) {
  expectBlockCounts(kCounts);
  EXPECT_EQ(bothAnyCount(block("TDA").rows), 11) << "environment and planet both \"any\" in \"TDA\"";
  EXPECT_EQ(bothAnyCount(block("AA4").rows), 19) << "environment and planet both \"any\" in \"AA4\"";
}

TEST_F(TdaAndFirstAa4Run, TellingRowsHoldAllFourteenFields) { expectRowsInFull(kTellingRows); }

TEST_F(TdaAndFirstAa4Run, ItsOwnValuesStandInNoOtherRun) {
  expectOwnValues(kOwnValues);
  expectOwnValuesOf(kFieldsOwnedInFull, kOwnValues);
}

// "Brood Sovereign" is the run's only CR "20" and the only one outside the core block, which holds
// the other three; and one of the catalogue's three "cold aquatic" rows, with the two "Diaspora
// Wyrm"s of the "AA3" block.
TEST_F(TdaAndFirstAa4Run, BroodSovereignIsTheOnlyCr20OutsideTheCoreAndOneOfThreeColdAquaticRows) {
  EXPECT_EQ(slotsHolding(Field::crText, "20"), Slots{540});
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::crText, "20"), (Slots{258, 259, 260}));
  EXPECT_EQ(slotsHolding(Field::environment, "cold aquatic"), Slots{540});
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::environment, "cold aquatic"), (Slots{425, 426}));
}

// The other "Hulsa" (slot 279, "AIT") and the other "Kaion" (slot 342, "AS") are these records
// written in their own blocks' way.
TEST_F(TdaAndFirstAa4Run, NamesRepeatedInEarlierBlocksDifferOnlyInThoseBlocksTexts) {
  const TwinRecord twins[] = {
      {580,
       279,
       {{Field::organization, "organization: solitary, pair or constellation (3-5)"},
        {Field::sourceCode, "AIT"},
        {Field::pageRef, "3 59"}}},
      {589, 342, {{Field::sourceCode, "AS"}, {Field::pageRef, "1 55"}}},
  };
  expectTwinsAlikeSave(twins);
}

// The run's two "fine" rows: one fine construct (of the four the catalogue holds, the one of
// CR "3") and a swarm of vermin, which a "fine" plus "construct" search must not find.
TEST_F(TdaAndFirstAa4Run, FineRowsAreOneConstructAtCrThreeAndOneVermin) {
  const std::map<std::size_t, std::pair<std::string_view, std::string_view>> expected = {
      {548, {"construct", "3"}}, {568, {"vermin", "2"}}};
  EXPECT_EQ(typeAndCrOfSize("fine"), expected);
}

TEST_F(TdaAndFirstAa4Run, TextsAreTrimmedPlainAsciiAndNeverEmpty) { expectPlainTrimmedTexts(); }

}  // namespace
