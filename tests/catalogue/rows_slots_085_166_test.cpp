// The second run of the core block, slots 85 to 166 (CR "4" to "7"), checked against the facts the
// catalogue is known to hold: names, order keys, value counts, the values that only this run
// holds, placed values and the rows that tell the run apart. Every failure names the slot and
// field that is wrong.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string_view>

#include "catalogue/enemy_record.h"
#include "row_run_checks.h"

namespace {

using namespace row_run_checks;

// Checks a stretch that begins inside the catalogue, so loops start at kFirstSlot and the slots in
// the tables are catalogue positions, not offsets. Values are held from several sides: counts give
// totals, placed values give slots within the run, and own values also rule out the other runs. A
// changed row therefore touches several tables. The tests read constant tables only and do not
// depend on their order. The first run's test uses many of the same names, such as kRaceClasses;
// the unnamed namespace keeps the two sets apart.
constexpr std::size_t kFirstSlot = 85;
// 16 + 19 + 24 + 23 rows by CR group. The last slot is 85 + 82 - 1 = 166, and the first run ends
// at 84, so the two runs meet without gap or overlap.
constexpr std::size_t kRowCount = 82;

// The bounds reach the shared checks as template arguments, so a wrong kFirstSlot shifts them all
// and shows as names standing in the wrong slots.
class CoreRunCr4To7 : public RowRunTest<kFirstSlot, kRowCount> {};

// Entries count from the start of the run: index 57 is slot 85 + 57 = 142, "Warpmoth Swarm".
// "Garaggakal" stands at both 108 and 114, so a name alone does not identify a row.
const std::array<std::string_view, kRowCount> kNames = {
    // 4
    "Crest-Eater",
    "Gray",
    "Ksarik",
    "Nuar Enforcer",
    "Patrol-Class Security Robot",
    "Shobhad",
    "Vracinea",
    "Woioko",
    "Kish",
    "Cult Initiate",
    "Free Captain",
    "Ilthisarian",
    "Arquand Gazelle",
    "Uplifted Bear Avenger",
    "Juvenile Nyssholora",
    "Anchorite",
    // 5
    "Barathu",
    "Large Elemental",
    "Ikeshti Rivener",
    "Kalo Deepspeaker",
    "Nihili",
    "Ryphorian Skyfire Pilot",
    "Sarcesian Sniper",
    "Garaggakal",
    "Ferran",
    "Renkroda, Whiskered",
    "Sky Fisher",
    "Hellknight Armiger",
    "Detective",
    "Garaggakal",
    "Glass Serpent",
    "Hashukayak",
    "Ja Noi",
    "Orc Trooper",
    "Juvenile Solar Wisp",
    // 6
    "Caypin",
    "Mountain Eel",
    "Orocoran",
    "Reptoid Master",
    "Damoritosh's Arm Host",
    "Witchwyrd",
    "Rauzhant",
    "Vampire, Jiang-Shi",
    "Veolisk",
    "Eohi",
    "Cult Killer",
    "Mercenary Rookie",
    "Selamid",
    "Anacite Ambassador",
    "Thyreophoran",
    "Dust Manta",
    "Ghoran Flora-Shaper",
    "Mi-Go",
    "Pahtra Stalker",
    "Phentomite Bridger",
    "Ravai",
    "Feral Shotalashu",
    "Warpmoth Swarm",
    "Vlaka Handler",
    // 7
    "Aeon Guard Specialist",
    "Anacite Laborer",
    "Barachius",
    "Apari",
    "Bloodbrother",
    "Huge Elemental",
    "Haan Combat Pilot",
    "Shobhad Warleader",
    "Marrowblight",
    "Skreesire",
    "Rebuilt",
    "Pirate Lord",
    "Hellknight Signifer",
    "Uplifted Bear Constellate",
    "Corpsefolk Marine",
    "Warmonger Devil (Levaloch)",
    "Plesiosaur",
    "Formian Taskmaster",
    "Ghost",
    "Hobgoblin Lieutenant",
    "Stellar Protozoa",
    "Swarm Mindreaper",
    "Tashtari Alpha",
};

// Bounds are catalogue slots with both ends included: "5" covers 101 to 119, which is 19 rows.
const CrGroup kCrGroups[] = {{"4", 85, 100}, {"5", 101, 119}, {"6", 120, 143}, {"7", 144, 166}};

// The number of pages sets the length of a run: three pages from 91 reach 93, and PW takes over at
// 94. DS returns for a single row at 96 and again at 132, so one source can have two entries
// within a CR group; joining them would break the slot order.
const SourceRun kSourceRuns[] = {
    {85, "AA", {"30", "56", "70", "86", "94", "104"}},
    {91, "DS", {"160", "2 60", "4 58"}},
    {94, "PW", {"168", "171"}},
    {96, "DS", {"5 56"}},
    {97, "AA2", {"12", "16", "86", "128"}},
    {101, "AA", {"20", "46", "64", "68", "82", "96", "98"}},
    {108, "DS", {"1 58", "2 55", "2 58", "2 59"}},
    {112, "PW", {"172", "177"}},
    {114, "AA2", {"54", "64", "72", "88", "90", "116"}},
    {120, "AA", {"26", "78", "90", "92", "112", "122"}},
    {126, "DS", {"1 59", "3 58", "3 60", "4 57"}},
    {130, "PW", {"168", "174"}},
    {132, "DS", {"5 60"}},
    {133, "AA2", {"10", "38", "46", "56", "82", "94", "96", "106", "114", "132", "134"}},
    {144, "AA", {"6", "10", "12", "14", "22", "46", "58", "104"}},
    {152, "DS", {"3 55", "3 57", "4 60"}},
    {155, "PW", {"171", "172"}},
    {157, "AA2", {"16", "30", "36", "38", "52", "58", "76", "120", "122", "124"}},
};

// Every raceClass of the run other than "-", by slot.
const std::map<std::size_t, std::string_view> kRaceClasses = {
    {88, "nuarsoldier"},
    {92, "floatbornwoiokoenvoy"},
    {94, "humanenvoy"},
    {95, "kasathaenvoy"},
    {98, "Upliftedbearsoldier"},
    {104, "kalomystic"},
    {106, "summerbornryphorianoperative"},
    {107, "sarcesianoperative"},
    {109, "ferranmechanic"},
    {112, "damayalashuntasoldier(starknight)"},
    {113, "shirrenoperative"},
    {118, "Orcsoldier"},
    {123, "reptoidmaster"},
    {124, "humansoldier"},
    {127, "elebrianjiang-shioperative"},
    {130, "korashalashuntasolarian"},
    {131, "vesksoldier"},
    {136, "oaklingghoranmystic"},
    {138, "Pahtraoperative"},
    {139, "Phentomiteoperative"},
    {143, "Vlakaenvoy"},
    {144, "Azlantioperative"},
    {150, "haanoperative"},
    {151, "shobhadsoldier"},
    {155, "vesksolarian"},
    {156, "humanmystic(starknight)"},
    {157, "Upliftedbearsolarian"},
    {158, "Corpsefolksoldier"},
    {162, "Maleghostmystic"},
};

// Each field's counts add up to 82 and have to agree with the slot tables: "swamps" 2 with slots
// 96 and 120 in kOnlyThisRun, "cold" 3 with 90, 148 and 151 in kPlacedValues. A value that moves
// to another row leaves its count unchanged, and then only the slot tables notice.
const FieldCounts kCounts[] = {
    {Field::crText, {{"4", 16}, {"5", 19}, {"6", 24}, {"7", 23}}},
    {Field::sourceCode, {{"AA2", 31}, {"AA", 27}, {"DS", 16}, {"PW", 8}}},
    {Field::size, {{"medium", 44}, {"large", 25}, {"huge", 8}, {"small", 3}, {"fine", 1}, {"gargantuan", 1}}},
    {Field::creatureType,
     {{"humanoid", 23},
      {"magical beast", 11},
      {"monstrous humanoid", 9},
      {"outsider", 9},
      {"animal", 7},
      {"aberration", 5},
      {"undead", 5},
      {"plant", 4},
      {"construct", 3},
      {"vermin", 3},
      {"dragon", 1},
      {"fey", 1},
      {"ooze", 1}}},
    {Field::environment,
     {{"any", 44},
      {"forest", 7},
      {"mountains", 5},
      {"vacuum", 4},
      {"plains", 3},
      {"sky", 3},
      {"aquatic", 2},
      {"deserts", 2},
      {"ruins", 2},
      {"swamps", 2},
      {"air", 1},
      {"good-aligned planes", 1},
      {"high-gravity", 1},
      {"low-gravity", 1},
      {"oceans", 1},
      {"solar", 1},
      {"underground", 1},
      {"urban", 1}}},
    {Field::planet,
     {{"any", 38},
      {"Castrovel", 9},
      {"Akiton", 3},
      {"Aballon", 2},
      {"Bretheda", 2},
      {"Drift", 2},
      {"Eox", 2},
      {"Nejeor VI", 2},
      {"Absalom Station", 1},
      {"Apostae", 1},
      {"Arquand", 1},
      {"Arshalin", 1},
      {"Aucturn", 1},
      {"Azlanti Star Empire", 1},
      {"Diaspora", 1},
      {"Heicoron IV", 1},
      {"Hell", 1},
      {"Kalo-Mahoi", 1},
      {"Kasath", 1},
      {"Lajok", 1},
      {"Liavara", 1},
      {"Nejeor IV", 1},
      {"Orikolai", 1},
      {"Orry", 1},
      {"Ratheren", 1},
      {"Shadow Plane", 1},
      {"Silselrik", 1},
      {"Triaxus", 1},
      {"Verces", 1},
      {"Vesk-6", 1}}},
    {Field::role, {{"combatant", 51}, {"expert", 23}, {"spellcaster", 8}}},
    {Field::alignment, {{"N", 35}, {"LN", 12}, {"CE", 10}, {"LE", 8}, {"NE", 7}, {"NG", 6}, {"CN", 4}}},
    {Field::climate,
     {{"-", 38}, {"any", 33}, {"warm", 6}, {"cold", 3}, {"[warmtemperate]", 1}, {"temperate", 1}}},
};

// Values that stand at these slots of the run and in no row of any other run. The raceClasses
// of kRaceClasses are the run's own too, all but "humansoldier" (their own test).
const OwnValue kOnlyThisRun[] = {
    {Field::environment, "oceans", {92}},
    {Field::environment, "high-gravity", {109}},
    {Field::environment, "good-aligned planes", {146}},
    {Field::environment, "swamps", {96, 120}},
    {Field::environment, "ruins", {152, 154}},
    {Field::planet, "Kasath", {85}},
    {Field::planet, "Heicoron IV", {92}},
    {Field::planet, "Nejeor VI", {93, 154}},
    {Field::planet, "Arshalin", {96}},
    {Field::planet, "Arquand", {97}},
    {Field::planet, "Ratheren", {109}},
    {Field::planet, "Nejeor IV", {129}},
    {Field::planet, "Silselrik", {132}},
    {Field::planet, "Vesk-6", {138}},
    {Field::subtype, "subtype:gray,", {86}},
    {Field::subtype, "subtype:woioko,", {92}},
    {Field::subtype, "subtype:kish,", {93}},
    {Field::subtype, "subtype:kasatha,", {95}},
    {Field::subtype, "subtype:ilthissarian,", {96}},
    {Field::subtype, "evil,extraplanar,velstrac,lawful", {100}},
    {Field::subtype, "subtype:ferran,", {109}},
    {Field::subtype, "goblinoid,native,oni,shapechanger", {117}},
    {Field::subtype, "subtype:vesk,", {131, 155}},
    {Field::subtype, "subtype:selamid,", {132}},
    {Field::subtype, "subtype:fire,", {140}},
    {Field::subtype, "angel,extraplanar,good", {146}},
    {Field::subtype, "lawful,devil,evil,extraplanar", {159}},
    {Field::subtype, "subtype:starship,", {164}},
    {Field::climate, "[warmtemperate]", {110}},
};

// Values that stand at exactly these slots within the run (other runs may hold them too).
const PlacedValue kPlacedValues[] = {
    {Field::subtype, "subtype:human,", {94, 124, 144, 156}},
    {Field::subtype, "elemental,extraplanar", {102, 149}},
    {Field::subtype, "air,elemental,fire,native", {119}},
    {Field::subtype, "reptoid,shapechanger", {123}},
    {Field::climate, "warm", {85, 87, 91, 99, 121, 141}},
    {Field::climate, "cold", {90, 148, 151}},
    {Field::climate, "temperate", {116}},
    {Field::organization, "organization:any,", {94, 95, 105, 112, 113, 130, 131, 155, 156}},
    {Field::organization, "organization:solitary,", {98, 119, 157, 162}},
};

// The telling rows, all fourteen fields.
const std::map<std::size_t, Row> kTellingRows = {
    {85,
     {"Crest-Eater", "4", "combatant", "-", "N", "large", "magical beast", "subtype:-,", "deserts", "Kasath",
      "warm", "solitary,pair,pride(3-6)", "AA", "30"}},
    {91,
     {"Vracinea", "4", "combatant", "-", "N", "large", "plant", "subtype:-,", "forest", "Castrovel", "warm",
      "solitary", "DS", "160"}},
    {92,
     {"Woioko", "4", "expert", "floatbornwoiokoenvoy", "LN", "medium", "humanoid", "subtype:woioko,",
      "oceans", "Heicoron IV", "any", "solitary,pair,delegation(3-12)", "DS", "2 60"}},
    {94,
     {"Cult Initiate", "4", "expert", "humanenvoy", "CE", "medium", "humanoid", "subtype:human,", "any",
      "any", "-", "organization:any,", "PW", "168"}},
    {98,
     {"Uplifted Bear Avenger", "4", "combatant", "Upliftedbearsoldier", "CN", "large", "magical beast",
      "subtype:-,", "any", "any", "-", "organization:solitary,", "AA2", "16"}},
    {100,
     {"Anchorite", "4", "combatant", "-", "LE", "medium", "outsider", "evil,extraplanar,velstrac,lawful",
      "any", "Shadow Plane", "any", "solitary,pair,habit(3-6),priory(7-12)", "AA2", "128"}},
    {108,
     {"Garaggakal", "5", "combatant", "-", "CE", "medium", "outsider", "subtype:extraplanar,", "any", "Drift",
      "any", "solitary", "DS", "1 58"}},
    {110,
     {"Renkroda, Whiskered", "5", "combatant", "-", "N", "large", "animal", "subtype:-,", "forest",
      "Castrovel", "[warmtemperate]", "solitary,gang(2-5)", "DS", "2 58"}},
    {112,
     {"Hellknight Armiger", "5", "combatant", "damayalashuntasoldier(starknight)", "LN", "medium", "humanoid",
      "subtype:lashunta,", "any", "any", "-", "organization:any,", "PW", "172"}},
    {114,
     {"Garaggakal", "5", "combatant", "-", "CE", "medium", "outsider", "subtype:extraplanar,", "any", "Drift",
      "any", "solitary", "AA2", "54"}},
    {146,
     {"Barachius", "7", "expert", "-", "NG", "large", "outsider", "angel,extraplanar,good",
      "good-aligned planes", "any", "-", "solitary,pair", "AA", "12"}},
    {153,
     {"Skreesire", "7", "expert", "-", "NE", "large", "aberration", "subtype:-,", "mountains", "any", "-",
      "solitary", "DS", "3 57"}},
};

// When many tests fail at once, look here first: a row inserted or dropped shifts the names after
// it, and the slot tables fail along with them.
TEST_F(CoreRunCr4To7, NamesStandInSlotOrder) { expectNamesInSlotOrder(kNames); }

// A row's CR and page both follow from its slot. Slot 123 lies in group "6" and is the fourth row
// of the AA run at 120, so its page is "92".
TEST_F(CoreRunCr4To7, OrderKeysFollowTheCrGroupsAndSourceRuns) {
  expectCrGroupsAndSourceRuns(kCrGroups, kSourceRuns);
}

TEST_F(CoreRunCr4To7, RaceClassIsDashExceptAtItsSlotsWhereOnlyHumansoldierRecurs) {
  expectRaceClassesAt(kRaceClasses);
  // The call above covers the run itself, this loop the rest of the catalogue. The raceClasses are
  // not in kOnlyThisRun, so it is this loop that shows them to be the run's own.
  for (const auto& [slot, raceClass] : kRaceClasses) {
    // 29 and 30 are slots of the first run, whose test expects 124 in return. For the other
    // raceClasses the empty set means that no row outside the run may hold the text.
    const std::set<std::size_t> elsewhere =
        raceClass == "humansoldier" ? std::set<std::size_t>{29, 30} : std::set<std::size_t>{};
    // The message adds the raceClass because two sets of slots would not tell which value failed.
    EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::raceClass, raceClass), elsewhere) << raceClass;
  }
}

// For role and alignment, the counts are all that these tests say about rows outside kTellingRows.
TEST_F(CoreRunCr4To7, ValueCountsByField) { expectCounts(kCounts); }

// For the four filtered fields and the subtypes the list holds every value of this run alone.
TEST_F(CoreRunCr4To7, ValuesOnlyThisRunHoldsStandAtTheirSlotsAndNowhereElse) {
  // Size and creatureType are named although kOnlyThisRun has no entry for them. That says no size
  // or type belongs to this run alone, so the single "gargantuan" and the single "dragon" need a
  // fellow in another run. Climate is not named, though "[warmtemperate]" is still held to slot
  // 110 by its entry.
  constexpr Field kFieldsOwnedInFull[] = {Field::size, Field::creatureType, Field::environment, Field::planet,
                                          Field::subtype};
  // This call goes from the list to the rows, the next from the rows to the list. A new planet
  // found only in this run would pass here and fail there.
  expectOwnValues(kOnlyThisRun);
  expectOwnValuesOf(kFieldsOwnedInFull, kOnlyThisRun);
}

// These values may recur in other runs: "elemental,extraplanar" stands at 102 and 149 here and at
// 0, 20 and 59 in the first run.
TEST_F(CoreRunCr4To7, PlacedValuesStandAtTheirSlotsOnly) { expectPlacedAt(kPlacedValues); }

TEST_F(CoreRunCr4To7, ClimateIsDashForAnyPlanetAndAnyForANamedOneSaveItsOwnClimates) {
  for (std::size_t slot = kFirstSlot; slot < kFirstSlot + kRowCount; ++slot) {
    const std::string_view climate = at(slot, Field::climate);
    if (at(slot, Field::planet) == "any") {
      // 38 rows have planet "any", which accounts for all 38 dashes in kCounts.
      EXPECT_EQ(climate, "-") << where(slot, Field::climate);
    } else {
      // This asks only that the climate is not "-"; the rest comes from the tables. Of the 44 rows
      // with a named planet, 11 have their climate fixed by slot in kOnlyThisRun and
      // kPlacedValues, and kCounts leaves "any" for the other 33.
      EXPECT_NE(climate, "-") << where(slot, Field::climate);
    }
  }
}

TEST_F(CoreRunCr4To7, SubtypesTakeTheirThreeForms) {
  const SubtypeForms forms = subtypeForms();
  // With the eight bare lists below, 38 + 36 + 8 gives the 82 rows of the run.
  EXPECT_EQ(forms.none, 38);
  EXPECT_EQ(forms.oneWord, 36);
  // Only the form is checked here; the texts at these slots, such as "air,elemental,fire,native"
  // at 119, are in kOnlyThisRun and kPlacedValues.
  EXPECT_EQ(forms.bare, (std::set<std::size_t>{100, 102, 117, 119, 123, 146, 149, 159}));
}

TEST_F(CoreRunCr4To7, OrganizationIsCompactOrAFixedTextWithoutEnDashes) {
  int compact = 0;
  for (std::size_t slot = kFirstSlot; slot < kFirstSlot + kRowCount; ++slot) {
    const std::string_view organization = at(slot, Field::organization);
    // Both fixed texts begin with the prefix that isCompactOrganization rejects, so they have to
    // be skipped. They take nine and four slots in kPlacedValues, which leaves 82 - 13 = 69.
    if (organization == "organization:any," || organization == "organization:solitary,") continue;
    ++compact;
    // This one call rules out the prefix, blanks and en dashes, whose bytes lie outside the ASCII
    // range it accepts. As it yields only true or false, the message adds the text.
    EXPECT_TRUE(isCompactOrganization(organization))
        << where(slot, Field::organization) << ": " << organization;
  }
  EXPECT_EQ(compact, 69);
}

// The PW rows of the whole core block are written alike (its own test); those of this run also
// name a species and a class.
TEST_F(CoreRunCr4To7, PwRowsHaveASpeciesAndClass) {
  // The rule fits this run's eight PW rows but not the first run, where slot 11 is a PW row with
  // raceClass "-".
  for (std::size_t slot = kFirstSlot; slot < kRunEnd; ++slot)
    if (at(slot, Field::sourceCode) == "PW") {
      // The slot is looked up in the expected table, not in the row. It speaks for the catalogue
      // only together with the raceClass test, which ties that table to the rows.
      EXPECT_TRUE(kRaceClasses.contains(slot)) << where(slot, Field::raceClass);
    }
}

// Slots 91 and 153 are also the core sides of the twins below, so a change to one of these rows
// has to fit that test too.
TEST_F(CoreRunCr4To7, TellingRowsHoldAllFourteenFields) { expectRowsInFull(kTellingRows); }

// Slot 108 has "DS" and "1 58", slot 114 "AA2" and "54"; the other twelve fields have to agree.
TEST_F(CoreRunCr4To7, TheTwoGaraggakalDifferOnlyInSourceAndPage) { expectAlikeButSourceAndPage(108, 114); }

// "Vracinea" and "Skreesire" stand again in the AA3 block, as the same creature written in that
// block's way.
TEST_F(CoreRunCr4To7, NamesRepeatedInTheAa3BlockDifferOnlyInThatBlocksTexts) {
  // The listed texts are those of the twin: slot 518 has climate "-" where slot 91 has "warm".
  // Slot 153 already has "-", so climate is missing from its entry.
  const TwinRecord twins[] = {
      {91,
       518,
       {{Field::role, "-"},
        {Field::climate, "-"},
        {Field::organization, "organization: solitary,"},
        {Field::sourceCode, "AA3"},
        {Field::pageRef, "130"}}},
      {153,
       495,
       {{Field::role, "-"},
        {Field::organization, "organization: solitary,"},
        {Field::sourceCode, "AA3"},
        {Field::pageRef, "98"}}},
  };
  // A field left out of an entry has to match, so "Castrovel" at slot 91 must stand at 518 too.
  expectTwinsAlikeSave(twins);
}

// The run's shares of facts the whole catalogue must show: 266 records with both environment and
// planet "any", and the fine constructs at CR "3", "7", "11" and "14" all in other runs, so the
// run's one fine creature is no construct.
TEST_F(CoreRunCr4To7, SharesOfTheCatalogueWideFacts) {
  // Of the 44 rows with environment "any" and the 38 with planet "any", 19 are the same rows. With
  // the first run's 42 that makes 61 of the 266, so the other runs have to bring 205.
  EXPECT_EQ(bothAnyCount(rows), 19);
  // kCounts allows a single "fine" row in the run, so finding it at 142 rules out any other. If
  // that row moves, both of these lines need its new slot.
  EXPECT_EQ(at(142, Field::size), "fine");
  EXPECT_EQ(at(142, Field::creatureType), "vermin");
}

// No function is passed, unlike in the first run, because no text here needs rewriting first; an
// en dash has no exception in this run.
TEST_F(CoreRunCr4To7, TextsArePlainAndTrimmed) { expectPlainTrimmedTexts(); }

}  // namespace
