// The run of slots 342 to 415: the source blocks "AS" and "TTC", checked against the facts the
// catalogue is known to hold: names and pages in slot order, the common texts, the value counts
// of each block, the values only this run holds, the rows known in full and the records that
// share a name with another run. Every failure names the slot and field that is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/enemy_record.h"
#include "row_run_checks.h"

namespace {

using namespace row_run_checks;

constexpr std::size_t kFirstSlot = 342;
constexpr std::size_t kRowCount = 74;

const Volume kVolumes[] = {
    {"AS",
     1,
     {55, 56, 57, 58, 59, 61},
     {"Kaion", "Nanobot Mimic", "Statikete", "Swarm Convecyte", "Swarm Dredger", "Swarm Vorphoma"}},
    {"AS",
     2,
     kEveryVolumePage,
     {"Feeder Fungus", "Jakkerant", "Muotta", "Scrap-Bot", "Swarm Antecursor", "Swarm Nauphage",
      "Swarm Revulsor"}},
    {"AS",
     3,
     {55, 57, 58, 59, 60},
     {"Songtwisted", "Swarm Effigene", "Swarm Escutchide", "Thermophilic Ooze", "Troop, Swarm Dredger"}},
    {"AS",
     4,
     kEveryVolumePage,
     {"Ashypsozdan", "Demon, Flashfire", "Stelezorn", "Stroxha", "Swarm Dramovire", "Swarm Molitera",
      "Trinir"}},
    {"AS",
     5,
     kEveryVolumePage,
     {"Impostor", "Mindscape Mindreaper", "Muneen", "Phychic Abomination", "Swarm Ceretoram", "Valnarum",
      "Yotuhn"}},
    {"TTC",
     1,
     {55, 56, 57, 58, 58, 60, 61},
     {"Aanung-An", "Aerial Devil", "Barghest", "Cargo Creep", "Oni, Spirit", "Proog",
      "Robot, Incapacitator"}},
    {"TTC",
     2,
     kEveryVolumePage,
     {"Gray Bounter", "Kunnid", "Linyf", "Replicant Ooze", "Scouring Swarm", "Troll, Quantum",
      "Troll Polyp"}},
    {"TTC",
     3,
     kEveryVolumePage,
     {"Autofly Swarm", "Glacial Borer", "Megalonyxa", "Psydrake", "Reptoid", "Shadow Hopper", "Wetzelt"}},
    {"TTC",
     4,
     kEveryVolumePage,
     {"Reptoid Host", "Keji Swarm", "Kriegakos", "Needlehawk", "Night Hag", "Threshwolf", "Zernivian"}},
    {"TTC",
     5,
     kEveryVolumePage,
     {"Dormakhabu", "Flying Viper Eel", "Golem, Abysium", "Lawless One", "Obfuchsia", "Protean, Xiritix",
      "Xanthos"}},
    {"TTC",
     6,
     kEveryVolumePage,
     {"Driftlure", "Elmeshra", "Gray Shell", "Guardian Rhino", "Hungerer from the Dark", "Memory Muck",
      "Spookfish Swarm"}},
};

// Counts of one field in "AS" and in "TTC".
const BlockCounts kCounts[] = {
    {Field::crText,
     {{{"1/2", 2},
       {"1", 1},
       {"2", 4},
       {"3", 3},
       {"4", 3},
       {"5", 5},
       {"6", 1},
       {"7", 1},
       {"8", 5},
       {"9", 1},
       {"10", 1},
       {"11", 3},
       {"12", 1},
       {"15", 1}},
      {{"1/2", 1},
       {"2", 3},
       {"3", 5},
       {"4", 6},
       {"5", 2},
       {"6", 4},
       {"7", 2},
       {"8", 3},
       {"9", 3},
       {"10", 2},
       {"11", 1},
       {"12", 4},
       {"13", 2},
       {"14", 3},
       {"16", 1}}}},
    {Field::size,
     {{{"fine", 1}, {"small", 8}, {"medium", 14}, {"large", 7}, {"huge", 1}, {"gargantuan", 1}},
      {{"fine", 1},
       {"diminutive", 2},
       {"tiny", 7},
       {"small", 5},
       {"medium", 16},
       {"large", 9},
       {"huge", 2}}}},
    {Field::creatureType,
     {{{"monstrous humanoid", 14},
       {"aberration", 2},
       {"animal", 2},
       {"magical beast", 5},
       {"outsider", 2},
       {"humanoid", 2},
       {"construct", 2},
       {"ooze", 1},
       {"plant", 1},
       {"fey", 1}},
      {{"monstrous humanoid", 2},
       {"aberration", 8},
       {"animal", 8},
       {"magical beast", 3},
       {"outsider", 6},
       {"humanoid", 4},
       {"construct", 3},
       {"ooze", 3},
       {"plant", 2},
       {"undead", 2},
       {"dragon", 1}}}},
    {Field::environment,
     {{{"any", 24},
       {"urban", 2},
       {"forest", 1},
       {"land", 1},
       {"mindscape", 1},
       {"sky", 1},
       {"warm", 1},
       {"water", 1}},
      {{"any", 32}, {"air", 3}, {"forest", 3}, {"aquatic", 1}, {"cold", 1}, {"vacuum", 1}, {"warm", 1}}}},
    {Field::planet,
     {{{"any", 21},
       {"Ashypso", 2},
       {"Chonax", 2},
       {"Utraneus", 2},
       {"Abyss", 1},
       {"Astral Plane", 1},
       {"Diaspora", 1},
       {"Marata", 1},
       {"Vharrine", 1}},
      {{"any", 32},
       {"Liavara", 2},
       {"Aballon", 1},
       {"Akiton", 1},
       {"Bretheda", 1},
       {"Drift", 1},
       {"Jatembe Park", 1},
       {"Maelstrom", 1},
       {"Triaxus", 1},
       {"Verces", 1}}}},
    {Field::sourceCode, {{{"AS", 32}}, {{"TTC", 42}}}},
};

const Counts kAlignments = {{"N", 30}, {"CE", 22}, {"CN", 8}, {"NE", 6}, {"LE", 4}, {"LN", 3}, {"LG", 1}};

// Values that no slot outside this run holds, with the slots that hold them here (none given for
// the source codes).
const OwnValue kOwnValues[] = {
    {Field::sourceCode, "AS", {}},
    {Field::sourceCode, "TTC", {}},
    {Field::environment, "mindscape", {368}},
    {Field::planet, "Vharrine", {355}},
    {Field::planet, "Astral Plane", {367}},
    {Field::planet, "Jatembe Park", {412}},
    {Field::planet, "Utraneus", {349, 350}},
    {Field::planet, "Ashypso", {360, 366}},
    {Field::planet, "Chonax", {369, 373}},
};
// Every other value of these fields in the run also stands in other runs.
constexpr Field kFieldsOwnedInFull[] = {Field::crText,       Field::alignment,   Field::size,
                                        Field::creatureType, Field::environment, Field::planet,
                                        Field::climate,      Field::sourceCode};

// The rows known in full, all fourteen fields.
const std::map<std::size_t, Row> kFullRows = {
    {342, sourceBlockRow("Kaion", "2", "N", "small", "animal", "any", "Diaspora", "AS", "1 55")},
    {349, sourceBlockRow("Jakkerant", "5", "N", "small", "magical beast", "water", "Utraneus", "AS", "2 56")},
    {355, sourceBlockRow("Songtwisted", "5", "LE", "medium", "humanoid", "any", "Vharrine", "AS", "3 55")},
    {360, sourceBlockRow("Ashypsozdan", "10", "N", "large", "aberration", "any", "Ashypso", "AS", "4 55")},
    {367, sourceBlockRow("Impostor", "8", "CE", "medium", "outsider", "any", "Astral Plane", "AS", "5 55")},
    {368, sourceBlockRow("Mindscape Mindreaper", "8", "CE", "medium", "monstrous humanoid", "mindscape",
                         "any", "AS", "5 56")},
    {369, sourceBlockRow("Muneen", "11", "N", "large", "magical beast", "any", "Chonax", "AS", "5 57")},
    {374, sourceBlockRow("Aanung-An", "4", "LE", "medium", "undead", "any", "any", "TTC", "1 55")},
    {377, sourceBlockRow("Cargo Creep", "4", "N", "medium", "aberration", "any", "any", "TTC", "1 58")},
    {378, sourceBlockRow("Oni, Spirit", "2", "LE", "tiny", "outsider", "any", "any", "TTC", "1 58")},
    {392, sourceBlockRow("Reptoid", "8", "NE", "medium", "humanoid", "any", "any", "TTC", "3 59")},
    {412, sourceBlockRow("Guardian Rhino", "14", "LN", "medium", "monstrous humanoid", "any", "Jatembe Park",
                         "TTC", "6 58")},
};

// Slots whose `crText` the run names: its lowest, "1/2", and its highest, "16".
const std::map<std::size_t, std::string_view> kNamedCrTexts = {
    {346, "1/2"}, {351, "1/2"}, {379, "1/2"}, {415, "16"}};

// Records of other runs with a name of this run, and the fields in which the two agree.
struct Twin {
  std::size_t slot;
  std::size_t twinSlot;
  std::vector<Field> sharedFields;
};
const Twin kTwins[] = {
    {342,
     589,
     {Field::name, Field::crText, Field::role, Field::raceClass, Field::alignment, Field::size,
      Field::creatureType, Field::subtype, Field::environment, Field::planet, Field::climate,
      Field::organization}},
    {392,
     21,
     {Field::name, Field::raceClass, Field::size, Field::creatureType, Field::environment, Field::planet,
      Field::climate}},
};

class AsAndTtcRun : public RowRunTest<kFirstSlot, kRowCount> {};

TEST_F(AsAndTtcRun, NamesSourcesAndPagesStandInSlotOrder) { expectVolumesInSlotOrder(kVolumes); }

TEST_F(AsAndTtcRun, EveryRowHoldsTheCommonTexts) { expectEveryRowHolds(kSolitaryRowTexts); }

TEST_F(AsAndTtcRun, ValueCountsOfEachBlock) {
  expectBlockCounts(kCounts);
  row_run_checks::expectCounts(run(), Field::alignment, kAlignments, "the run");
  EXPECT_EQ(bothAnyCount(block("AS").rows), 16) << "environment and planet both \"any\" in \"AS\"";
  EXPECT_EQ(bothAnyCount(block("TTC").rows), 28) << "environment and planet both \"any\" in \"TTC\"";
}

TEST_F(AsAndTtcRun, RowsKnownInFullHoldAllFourteenFields) {
  expectRowsInFull(kFullRows);
  for (const auto& [slot, crText] : kNamedCrTexts)
    EXPECT_EQ(at(slot, Field::crText), crText) << where(slot, Field::crText);
}

TEST_F(AsAndTtcRun, ItsOwnValuesStandOnlyInTheirSlots) {
  expectOwnValues(kOwnValues);
  expectOwnValuesOf(kFieldsOwnedInFull, kOwnValues);
}

// "Jakkerant" (slot 349) is the catalogue's first "water"; the later ones are in later runs.
TEST_F(AsAndTtcRun, TheFirstWaterOfTheCatalogueIsSlot349) {
  EXPECT_EQ(slotsHolding(Field::environment, "water"), Slots{349});
  for (const std::size_t slot : slotsOutsideRun(kFirstSlot, Field::environment, "water"))
    EXPECT_GT(slot, kFirstSlot) << where(slot, Field::environment);
}

// The two agree in the shared fields and differ in every other one.
TEST_F(AsAndTtcRun, NamesSharedWithOtherRunsAgreeOnlyInTheirSharedFields) {
  for (const Twin& twin : kTwins) {
    const Row& other = rowAt(twin.twinSlot);
    for (const Field field : catalogue::kFields) {
      const bool shared =
          std::find(twin.sharedFields.begin(), twin.sharedFields.end(), field) != twin.sharedFields.end();
      EXPECT_EQ(at(twin.slot, field) == other[field], shared)
          << where(twin.slot, field) << " against slot " << twin.twinSlot;
    }
  }
}

// The two "fine" rows are two of the catalogue's four fine constructs, the ones of CR "7" and
// "14", which a "fine" plus "construct" search finds in those two CR lists.
TEST_F(AsAndTtcRun, FineRowsAreTheConstructsOfCrSevenAndFourteen) {
  const std::map<std::size_t, std::pair<std::string_view, std::string_view>> expected = {
      {343, {"construct", "7"}}, {388, {"construct", "14"}}};
  EXPECT_EQ(typeAndCrOfSize("fine"), expected);
}

TEST_F(AsAndTtcRun, TextsAreTrimmedPlainAsciiAndNeverEmpty) { expectPlainTrimmedTexts(); }

}  // namespace
