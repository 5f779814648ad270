// The run of slots 416 to 524: the whole source block "AA3", checked against the facts the
// catalogue is known to hold: names and pages in slot order, the page order with its one
// exception, the rows that share a page, the common texts, the value counts, the values only
// this run holds, the telling rows and the five names it shares with the core block.
// Every failure names the slot and field that is wrong.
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

constexpr std::size_t kFirstSlot = 416;
constexpr std::size_t kRowCount = 109;

int pageNumber(std::string_view pageRef) { return std::stoi(std::string(pageRef)); }

// Each page with the names of its rows in slot order. Page "8" appears twice: "Defrex Juvenile"
// stands after "Defrex" of page "12".
const Page kPages[] = {
    {"6", {"Animated Lictor Hellknight Plate", "Animated Lashunta Mind Mail III"}},
    {"8", {"Brenneri Sage", "Brenneri Ambassador"}},
    {"10", {"Cephalume"}},
    {"12", {"Defrex"}},
    {"8", {"Defrex Juvenile"}},
    {"14", {"Dessamar Imago", "Dessamar Theurgist"}},
    {"16", {"Diaspora Wyrm", "Diaspora Wyrm Sage"}},
    {"18", {"Diatha", "Diatha Elder"}},
    {"20", {"Dirindi Monster Hunter", "Dirindi Fabulist"}},
    {"22", {"Mature Adult Horacalcum Dragon"}},
    {"24", {"Time Eater", "Drift Architect"}},
    {"26", {"Driftdead", "Driftdead Amalgam"}},
    {"28", {"Dromada", "Dromada Vigilant"}},
    {"30", {"Equinoxian Periastra", "Equinoxian Apastra"}},
    {"32", {"Espraksa", "Espraksa Performer"}},
    {"34", {"Ferrofluid Ooze", "Ferrofluid Magneto-Cluster"}},
    {"36", {"Flayer Leech", "Flayer Leech Effigy"}},
    {"38", {"Formian Queen"}},
    {"42", {"Neutronium Golem"}},
    {"44", {"Hobkins Gremlin", "Hobkins Gremlin Malefactor"}},
    {"48", {"Hanakan Attendant", "Soulstone Hunter"}},
    {"50", {"Hortus", "Hortinarch"}},
    {"52", {"Hound of Tindalos", "Thing From Beyond Time"}},
    {"54", {"Ijtikri", "Ijtikri Commando"}},
    {"56", {"Irokiroi", "Oshirokiroi"}},
    {"58", {"Izalguun Hunter", "Izalguun Healer"}},
    {"60", {"Jinsul Warrior", "Jinsul Base Comander"}},
    {"62", {"Tsukumogami", "Chinjugami"}},
    {"64", {"Kothama", "Kothama Ascendant"}},
    {"66", {"Living Hologram"}},
    {"68", {"Albedo Lucandrian", "Perigean Lucandrian"}},
    {"70", {"Lurker in Light", "Lightweaver"}},
    {"72", {"Morlamaw", "Morlamaw Mayor"}},
    {"74", {"Oracle of Oras"}},
    {"76", {"Paraforan Fragment", "Paraforan"}},
    {"78", {"Philosopher Worm", "Philosopher Worm Teleologarch"}},
    {"80", {"Quantum Slime"}},
    {"82", {"Raxilite Researcher", "Raxilite Bioengineer"}},
    {"84", {"Rendalairn"}},
    {"86", {"Guardian Robot", "Keeper Robot"}},
    {"88", {"Rogue Hover Drone", "Rogue Combat Drone"}},
    {"90", {"Sazaron Scholar", "Sazaron Sage"}},
    {"92", {"Shakaltastar-Guardian"}},
    {"94", {"Shatori Analyst", "Shatori Theorist"}},
    {"96", {"Shimreen Worker", "Shimreen Warrior"}},
    {"98", {"Skreesire", "Skreeling"}},
    {"100", {"Spathinae Guard", "Spathinae Explorer"}},
    {"102", {"Iridia", "Aspecna"}},
    {"104", {"Stridermander", "Stridermander Tyrant"}},
    {"106", {"Swarm Dissolver", "Swarm Xersk"}},
    {"108", {"Tekenki"}},
    {"112", {"Telia", "Telia Raconteur"}},
    {"114", {"Thorgothrel"}},
    {"116", {"Time Dimensional"}},
    {"118", {"Tripod"}},
    {"120", {"Troll", "Void Troll"}},
    {"122", {"Tzitzimitl"}},
    {"124", {"Valkyrie"}},
    {"126", {"Varculak Marauder", "Varculak Noble"}},
    {"128", {"Vorthuul"}},
    {"130", {"Vracinea"}},
    {"132", {"Weaponized Devil-In-A-Box", "Weaponized Gamedroid"}},
    {"134", {"Wolliped", "Alural War Wolliped"}},
    {"136", {"Yithian", "Yithian Elder"}},
};

// The one row that breaks the page order, and the one page whose higher CR comes first.
constexpr std::size_t kOutOfPageOrderSlot = 422;
constexpr std::string_view kHigherCrFirstPage = "98";

const FieldCounts kCounts[] = {
    {Field::crText, {{"1/2", 6}, {"1", 5},  {"2", 7},  {"3", 7},  {"4", 10}, {"5", 10}, {"6", 6},
                     {"7", 6},   {"8", 6},  {"9", 5},  {"10", 5}, {"11", 4}, {"12", 6}, {"13", 5},
                     {"14", 5},  {"15", 4}, {"16", 4}, {"17", 4}, {"18", 2}, {"19", 1}, {"25", 1}}},
    {Field::size,
     {{"diminutive", 1},
      {"tiny", 5},
      {"small", 11},
      {"medium", 50},
      {"large", 28},
      {"huge", 7},
      {"gargantuan", 5},
      {"colossal", 2}}},
    {Field::creatureType,
     {{"aberration", 7},
      {"animal", 6},
      {"construct", 13},
      {"dragon", 1},
      {"fey", 6},
      {"humanoid", 15},
      {"magical beast", 8},
      {"monstrous humanoid", 20},
      {"ooze", 4},
      {"outsider", 14},
      {"plant", 6},
      {"undead", 6},
      {"vermin", 3}}},
    {Field::alignment,
     {{"N", 44}, {"NE", 17}, {"LN", 15}, {"CE", 9}, {"NG", 8}, {"CG", 7}, {"CN", 6}, {"LG", 2}, {"LE", 1}}},
    {Field::environment,
     {{"any", 82},
      {"land", 5},
      {"mountains", 4},
      {"forest", 3},
      {"urban", 3},
      {"vacuum", 3},
      {"cold aquatic", 2},
      {"lunar", 2},
      {"sky", 2},
      {"water", 2},
      {"underground", 1}}},
    {Field::planet, {{"any", 50},        {"Drift", 8},
                     {"Arkanen", 4},     {"Vesk-2", 4},
                     {"Arniselle", 2},   {"Ash'Akan", 2},
                     {"Castrovel", 2},   {"Croban V", 2},
                     {"Diaspora", 2},    {"Extraplanar", 2},
                     {"Izalraan", 2},    {"Koshoria", 2},
                     {"Nchak", 2},       {"Neeroon", 2},
                     {"Osoro", 2},       {"Perdure", 2},
                     {"Pygos", 2},       {"Raxil", 2},
                     {"Shimrinsara", 2}, {"Triaxus", 2},
                     {"Varturan", 2},    {"Vesk-3", 2},
                     {"Vesk-7", 2},      {"Accara IV", 1},
                     {"Daimalko", 1},    {"Dimension of Time", 1},
                     {"Gothra", 1},      {"Luminar", 1}}},
};

// Values that no slot outside this run holds.
const OwnValue kOwnValues[] = {
    {Field::crText, "25", {483}},
    {Field::sourceCode, "AA3"},
    {Field::planet, "Accara IV", {490}},
    {Field::planet, "Arkanen"},
    {Field::planet, "Arniselle"},
    {Field::planet, "Ash'Akan"},
    {Field::planet, "Croban V"},
    {Field::planet, "Dimension of Time", {509}},
    {Field::planet, "Extraplanar"},
    {Field::planet, "Gothra", {508}},
    {Field::planet, "Izalraan"},
    {Field::planet, "Koshoria"},
    {Field::planet, "Luminar", {420}},
    {Field::planet, "Neeroon"},
    {Field::planet, "Osoro"},
    {Field::planet, "Perdure"},
    {Field::planet, "Pygos"},
    {Field::planet, "Raxil"},
    {Field::planet, "Varturan"},
    {Field::planet, "Vesk-2"},
    {Field::planet, "Vesk-7"},
};
// Every other value of these fields in the run also stands in other runs.
constexpr Field kFieldsOwnedInFull[] = {Field::crText,       Field::alignment,   Field::size,
                                        Field::creatureType, Field::environment, Field::planet,
                                        Field::sourceCode};

// Values that stand at exactly these slots of the run. "Brood Sovereign" (slot 540, "TDA") is the
// catalogue's third "cold aquatic" row.
const PlacedValue kPlacedValues[] = {
    {Field::environment, "cold aquatic", {425, 426}},
    // "Thorgothrel" is the run's only lawful evil creature
    {Field::alignment, "LE", {508}},
};

const RowsOfSource aa3Row{"AA3"};

// The telling rows, all fourteen fields.
const std::map<std::size_t, Row> kTellingRows = {
    {416, aa3Row("Animated Lictor Hellknight Plate", "5", "N", "medium", "construct", "any", "any", "6")},
    {420, aa3Row("Cephalume", "2", "NG", "medium", "aberration", "any", "Luminar", "10")},
    {421, aa3Row("Defrex", "11", "N", "large", "animal", "forest", "Vesk-2", "12")},
    {422, aa3Row("Defrex Juvenile", "7", "N", "large", "animal", "forest", "Vesk-2", "8")},
    {434, aa3Row("Driftdead", "2", "NE", "medium", "undead", "any", "Drift", "26")},
    {468, aa3Row("Living Hologram", "8", "CE", "medium", "construct", "any", "any", "66")},
    {483, aa3Row("Rendalairn", "25", "N", "colossal", "construct", "any", "any", "84")},
    {490, aa3Row("Shakaltastar-Guardian", "7", "NG", "medium", "humanoid", "any", "Accara IV", "92")},
    {495, aa3Row("Skreesire", "7", "NE", "large", "aberration", "mountains", "any", "98")},
    {496, aa3Row("Skreeling", "3", "NE", "small", "aberration", "mountains", "any", "98")},
    {508, aa3Row("Thorgothrel", "8", "LE", "large", "ooze", "any", "Gothra", "114")},
    {509, aa3Row("Time Dimensional", "14", "N", "large", "outsider", "any", "Dimension of Time", "116")},
    {518, aa3Row("Vracinea", "4", "N", "large", "plant", "forest", "Castrovel", "130")},
};

// The five names that also stand in the core block: core slot and slot of this run.
const std::pair<std::size_t, std::size_t> kTwins[] = {
    {48, 434}, {67, 496}, {91, 518}, {153, 495}, {174, 468}};

// The fields in which the two records of one name agree, so that they land in the same CR
// bucket and pass the four drop-down filters together.
constexpr Field kTwinFields[] = {Field::name,         Field::crText,      Field::alignment, Field::size,
                                 Field::creatureType, Field::environment, Field::planet};

class Aa3Run : public RowRunTest<kFirstSlot, kRowCount> {};

TEST_F(Aa3Run, NamesAndPagesStandInSlotOrder) { expectPagesInSlotOrder(kPages); }

// Even pages "6" to "136" in ascending numeric order, 63 of them, each page's rows together;
// slot 422 alone steps back, to page "8".
TEST_F(Aa3Run, PagesAscendWithTheOneExceptionOfSlot422) {
  std::set<int> pages;
  int previous = 0;
  for (std::size_t slot = kFirstSlot; slot < kRunEnd; ++slot) {
    const int page = pageNumber(at(slot, Field::pageRef));
    EXPECT_EQ(page % 2, 0) << where(slot, Field::pageRef);
    EXPECT_GE(page, 6) << where(slot, Field::pageRef);
    EXPECT_LE(page, 136) << where(slot, Field::pageRef);
    pages.insert(page);
    if (slot == kOutOfPageOrderSlot) {
      EXPECT_LT(page, previous) << where(slot, Field::pageRef);
      EXPECT_GT(pageNumber(at(slot + 1, Field::pageRef)), previous) << where(slot + 1, Field::pageRef);
      continue;  // the page order goes on from the row before it
    }
    EXPECT_GE(page, previous) << where(slot, Field::pageRef);
    previous = page;
  }
  EXPECT_EQ(pages.size(), 63u);
}

// Two consecutive rows of one page share their planet, and the lower CR comes first, except on
// page "98", where "Skreesire" precedes "Skreeling".
TEST_F(Aa3Run, RowsOfOnePageSharePlanetAndAscendInCr) {
  int sharedPages = 0;
  for (std::size_t slot = kFirstSlot + 1; slot < kRunEnd; ++slot) {
    const std::string_view page = at(slot, Field::pageRef);
    if (page != at(slot - 1, Field::pageRef)) continue;
    ++sharedPages;
    EXPECT_EQ(at(slot, Field::planet), at(slot - 1, Field::planet)) << where(slot, Field::planet);
    const double earlier = crValue(at(slot - 1, Field::crText));
    const double later = crValue(at(slot, Field::crText));
    if (page == kHigherCrFirstPage)
      EXPECT_GT(earlier, later) << where(slot, Field::crText);
    else
      EXPECT_LT(earlier, later) << where(slot, Field::crText);
  }
  EXPECT_EQ(sharedPages, 45);
}

TEST_F(Aa3Run, EveryRowHoldsTheCommonTexts) {
  expectEveryRowHolds(kSolitaryRowTexts);
  expectEveryRowHolds(Field::sourceCode, "AA3");
}

TEST_F(Aa3Run, ValueCountsOfTheRun) {
  expectCounts(kCounts);
  EXPECT_EQ(bothAnyCount(rows), 39) << "environment and planet both \"any\"";
}

TEST_F(Aa3Run, PlacedValuesStandAtTheirSlotsOnly) { expectPlacedAt(kPlacedValues); }

TEST_F(Aa3Run, TellingRowsHoldAllFourteenFields) { expectRowsInFull(kTellingRows); }

TEST_F(Aa3Run, ItsOwnValuesStandInNoOtherRun) {
  expectOwnValues(kOwnValues);
  expectOwnValuesOf(kFieldsOwnedInFull, kOwnValues);
}

TEST_F(Aa3Run, NamesSharedWithTheCoreBlockAgreeInCrAndEveryFilteredField) {
  for (const auto& [coreSlot, slot] : kTwins) {
    const Row& core = rowAt(coreSlot);
    for (const Field field : kTwinFields)
      EXPECT_EQ(at(slot, field), core[field]) << where(slot, field) << " against slot " << coreSlot;
    EXPECT_EQ(core[Field::sourceCode], "DS") << where(coreSlot, Field::sourceCode);
  }
}

// The size filter's "colossal" candidates across the catalogue count on this run holding two,
// at CR "19" and "25"; "fine" is left to other runs.
TEST_F(Aa3Run, ColossalRowsAreAtCrNineteenAndTwentyFive) {
  for (std::size_t slot = kFirstSlot; slot < kRunEnd; ++slot)
    EXPECT_NE(at(slot, Field::size), "fine") << where(slot, Field::size);
  const std::map<std::size_t, std::string_view> expected = {{483, "25"}, {513, "19"}};
  EXPECT_EQ(crOfSize("colossal"), expected);
}

TEST_F(Aa3Run, TextsAreTrimmedPlainAsciiAndNeverEmpty) { expectPlainTrimmedTexts(); }

}  // namespace
