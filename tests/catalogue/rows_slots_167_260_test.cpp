// The last run of the core block, slots 167 to 260 (CR "8" to "20", with the one "CRB" record),
// checked against the facts the catalogue is known to hold: names, order keys, value counts, the
// values that only this run holds, placed values and the rows that tell the run apart. Every
// failure names the slot and field that is wrong.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "catalogue/enemy_record.h"
#include "row_run_checks.h"

namespace {

using namespace row_run_checks;

// Slots are positions in the whole catalogue, not in this run, so slot s stands at index s - 167
// of the run; slot 174 is index 7.
constexpr std::size_t kFirstSlot = 167;
// The run ends at 167 + 94 - 1 = 260, and the loops below use kFirstSlot + kRowCount = 261 as
// their exclusive end. A change of the count must go with a change of kNames, kCrGroups,
// kSourceRuns and the totals in kCounts.
constexpr std::size_t kRowCount = 94;

// The body is empty because the two template arguments are all that sets this fixture apart.
// Helpers such as at, where and slotsHolding, and the rows themselves, are used in the tests
// without further set-up here.
class CoreRunCr8To20 : public RowRunTest<kFirstSlot, kRowCount> {};

// The order is the check: entry i names slot 167 + i, so "Living Hologram" at index 7 belongs to
// slot 174. The CR marks between the names follow the bounds of kCrGroups. One name too many does
// not compile, but one too few does: std::array fills the missing tail with empty views, which
// then fail as names.
const std::array<std::string_view, kRowCount> kNames = {
    // 8
    "Maraquoi Shaman",
    "Marooned One",
    "Nuar Specialist",
    "Sarcesian Cybercommando",
    "Sharpwing",
    "Yaruk",
    "Acrochor",
    "Living Hologram",
    "Cult Leader",
    "Mercenary Technomancer",
    "Oblivion Shade",
    "Mohrg",
    "Tritidair Azata",
    "Bolida Overseer",
    "Bone Trooper Captain",
    "Ceratopsid",
    "Cybernetic Golem",
    "Moonflower",
    "Osharu Headteacher",
    "Shantak",
    // 9
    "Dragonkin",
    "Greater Elemental",
    "Ellicoth",
    "Orocoran Ichor Lord",
    "Scavenger Slime",
    "Surnoch",
    "Verthani Pure One",
    "Writher Swarm",
    "Jubsnuth",
    "Baykok",
    "Kurobozu",
    "Shimreen",
    "Cerebric Fungus Voyager",
    "Theropod",
    "Emotivore",
    "Quorlu Sapper",
    "Assassin Robot",
    "Trox Defensor",
    "Planetoid Beetle",
    // 10
    "Anhamut",
    "Swarm Thresher Lord",
    "Void Hag",
    "Atrocite",
    "Hellknight Commander",
    "Mercenary Commando",
    "Gatecrasher",
    "Tekhoinos Aeon",
    "Anacite Predator Drone",
    "Bodysnatcher Autocrat",
    "Colour Out Of Space",
    "Sauropod",
    "Embri Speaker",
    "Formian Myrmarch",
    // 11
    "Young Adult Blue Dragon",
    "Drow Noble Arms Dealer",
    "Elder Elemental",
    "Pale Stranger",
    "Prexian Mutantspawn",
    "Ghoul Shock Trooper",
    "Mi-Go High Priest",
    "Adult Nyssholora",
    // 12
    "Ahav",
    "Asteray",
    "Frujai Soldier",
    "Damai Guardian",
    "Dust Manta Monarch",
    "Haeshi-Shaa (Haeshi Form)",
    "Comet Wasp Swarm",
    // 13
    "Necrovite",
    "Nihili Captain",
    "Pluprex",
    "Shipmind",
    // 14
    "Deh-Nolo",
    "Adult Silver Dragon",
    "Garaggakal Polymath",
    "Nanotech Golem",
    // 15
    "Bryrvath",
    "Moon Giant",
    "Siege Robot",
    // 16
    "Oma",
    "Haeshi-Shaa (Shaa Form)",
    "Moonflower titan",
    "Plasma ooze",
    // 17
    "Hallajin",
    "Calecor",
    "Emotivore Mastermind",
    // 18
    "Contemplative Mentor",
    "Old Void Dragon",
    // 19
    "Endbringer Devil (Dhalochar)",
    "Frujai Colony",
    "Mature Solar Wisp",
    // 20
    "Space Goblin Monark",
    "Kyokor",
    "Living Apocalypse",
};

// Each entry is a CR with its first and last slot, both inclusive, so "8" covers 186 - 167 + 1 =
// 20 slots, the figure kCounts gives for it. Each group starts one slot after the one before ends,
// with no gap or overlap from 167 to 260.
const CrGroup kCrGroups[] = {{"8", 167, 186},  {"9", 187, 205},  {"10", 206, 219}, {"11", 220, 227},
                             {"12", 228, 234}, {"13", 235, 238}, {"14", 239, 242}, {"15", 243, 245},
                             {"16", 246, 249}, {"17", 250, 252}, {"18", 253, 254}, {"19", 255, 257},
                             {"20", 258, 260}};

// Each entry is a first slot, a source code and one page for each slot from there on, so the
// number of pages sets the length. Five "AA" pages from 167 cover 167 to 171, and the next entry
// starts at 172. A page left out would therefore break the join with the next entry. Every CR
// group also opens a new entry here, even where pages are few. Pages are texts, since those of
// "DS" hold a space, as in "4 59".
const SourceRun kSourceRuns[] = {
    {167, "AA", {"74", "76", "86", "98", "102"}},
    {172, "DS", {"2 61", "4 55", "4 59"}},
    {175, "PW", {"169", "175"}},
    {177, "DS", {"5 58", "6 59"}},
    {179, "AA2", {"14", "20", "22", "39", "66", "84", "92", "110"}},
    {187, "AA", {"40", "46", "48", "90", "100", "108", "118"}},
    {194, "DS", {"4 61", "5 57", "6 55", "6 58", "6 61"}},
    {199, "AA2", {"26", "39", "50", "104", "108", "126", "132"}},
    {206, "AA", {"66", "110", "120"}},
    {209, "DS", {"4 56"}},
    {210, "PW", {"173", "175"}},
    {212, "DS", {"6 57"}},
    {213, "AA2", {"6", "10", "18", "28", "39", "48", "52"}},
    {220, "AA", {"38", "42", "47"}},
    {223, "DS", {"6 60"}},
    {224, "AA2", {"35", "60", "82", "86"}},
    {228, "AA", {"8", "18", "53"}},
    {231, "AA2", {"32", "46", "70", "133"}},
    {235, "AA", {"80", "82"}},
    {237, "AA2", {"34", "112"}},
    {239, "AA", {"32"}},
    {240, "AA2", {"40", "54", "67"}},
    {243, "AA", {"24"}},
    {244, "AA2", {"62", "108"}},
    {246, "AA", {"88"}},
    {247, "AA2", {"70", "84", "100"}},
    {250, "AA", {"60"}},
    {251, "AA2", {"24", "50"}},
    {253, "AA", {"28"}},
    {254, "AA2", {"42"}},
    {255, "AA", {"34", "52"}},
    {257, "AA2", {"116"}},
    {258, "CRB", {"421"}},
    {259, "AA", {"72"}},
    {260, "AA2", {"80"}},
};

// The figures of each field add up to the 94 rows, so a row that changes its value upsets two
// figures, one too low and one too high. For sourceCode that is 45 + 31 + 13 + 4 + 1 = 94. When an
// expected value is edited, another figure of the same field has to move with it.
const FieldCounts kCounts[] = {
    {Field::crText,
     {{"8", 20},
      {"9", 19},
      {"10", 14},
      {"11", 8},
      {"12", 7},
      {"13", 4},
      {"14", 4},
      {"15", 3},
      {"16", 4},
      {"17", 3},
      {"18", 2},
      {"19", 3},
      {"20", 3}}},
    {Field::sourceCode, {{"AA2", 45}, {"AA", 31}, {"DS", 13}, {"PW", 4}, {"CRB", 1}}},
    {Field::size,
     {{"medium", 41},
      {"large", 20},
      {"huge", 16},
      {"gargantuan", 7},
      {"colossal", 5},
      {"small", 3},
      {"diminutive", 1},
      {"fine", 1}}},
    {Field::creatureType,
     {{"undead", 13},
      {"humanoid", 12},
      {"outsider", 11},
      {"animal", 8},
      {"monstrous humanoid", 8},
      {"aberration", 7},
      {"construct", 7},
      {"plant", 7},
      {"magical beast", 6},
      {"ooze", 6},
      {"dragon", 4},
      {"vermin", 3},
      {"fey", 2}}},
    {Field::environment,
     {{"any", 67},
      {"vacuum", 11},
      {"lands", 4},
      {"forest", 3},
      {"deserts", 2},
      {"underground", 2},
      {"low-gravity", 1},
      {"lunar", 1},
      {"mountains", 1},
      {"plains", 1},
      {"urban", 1}}},
    {Field::planet,
     {{"any", 63},        {"Eox", 3},      {"Aballon", 2},  {"Abyss", 2},    {"Aucturn", 2},
      {"Castrovel", 2},   {"Daimalko", 2}, {"Diaspora", 2}, {"Orikolai", 2}, {"Absalom Station", 1},
      {"Akiton", 1},      {"Apostae", 1},  {"Drift", 1},    {"Elysium", 1},  {"Former Kishalee Worlds", 1},
      {"Hell", 1},        {"Marata", 1},   {"Nchak", 1},    {"Nejeor V", 1}, {"Outer Planes", 1},
      {"Shimrinsara", 1}, {"Triaxus", 1},  {"Verces", 1}}},
    {Field::role, {{"combatant", 48}, {"spellcaster", 26}, {"expert", 20}}},
    {Field::alignment,
     {{"N", 37}, {"CE", 19}, {"NE", 13}, {"LN", 10}, {"CN", 6}, {"LE", 5}, {"LG", 2}, {"CG", 1}, {"NG", 1}}},
    {Field::climate,
     {{"-", 61}, {"any", 26}, {"temperate", 2}, {"warm", 2}, {"cold", 1}, {"Embroi", 1}, {"Castrovel", 1}}},
};

// Values that stand at these slots of the run and in no row of any other run; the list holds
// every planet and source code of this run alone.
const OwnValue kOnlyThisRun[] = {
    {Field::sourceCode, "CRB", {258}},
    {Field::climate, "Castrovel", {219}},
    {Field::planet, "Nejeor V", {173}},
    {Field::planet, "Elysium", {179}},
    {Field::planet, "Former Kishalee Worlds", {195}},
    {Field::planet, "Outer Planes", {213}},
    {Field::raceClass, "val", {242}},
    {Field::raceClass, "", {236}},
};

// Values that stand at exactly these slots within the run (other runs may hold them too).
const PlacedValue kPlacedValues[] = {
    {Field::climate, "Embroi", {218}},
    {Field::climate, "Castrovel", {219}},
    {Field::environment, "lands", {184, 194, 215, 248}},
    {Field::planet, "Daimalko", {231, 259}},
    {Field::sourceCode, "CRB", {258}},
    {Field::organization, "organization:any,", {175, 176, 210, 211, 236}},
    {Field::organization, "solitary,pair,convoy(1)+bolidaminer()", {180}},
};

// The telling rows, all fourteen fields.
const std::map<std::size_t, Row> kTellingRows = {
    {167,
     {"Maraquoi Shaman", "8", "spellcaster", "maraquoimystic", "NG", "medium", "humanoid",
      "subtype:maraquoi,", "any", "Marata", "any", "solitary,warband(1)+MaraquoiHunter(4-12)", "AA", "74"}},
    {174,
     {"Living Hologram", "8", "expert", "-", "CE", "medium", "construct", "incorporeal,technological", "any",
      "any", "-", "solitary", "DS", "4 59"}},
    {218,
     {"Embri Speaker", "10", "spellcaster", "embrimystic", "LE", "medium", "aberration", "subtype:-,", "any",
      "any", "Embroi", "solitary", "AA2", "48"}},
    {219,
     {"Formian Myrmarch", "10", "combatant", "-", "LN", "large", "monstrous humanoid", "subtype:-,",
      "underground", "any", "Castrovel", "solitary,team(2-4)", "AA2", "52"}},
    {236,
     {"Nihili Captain", "13", "combatant", "", "NE", "medium", "undead", "subtype:-,", "vacuum", "any", "-",
      "organization:any,", "AA", "82"}},
    {242,
     {"Nanotech Golem", "14", "combatant", "val", "N", "large", "construct", "technological,magical", "any",
      "any", "-", "solitary,gang(2-4)", "AA2", "67"}},
    {258,
     {"Space Goblin Monark", "20", "expert", "spacegoblintechnomancer", "NE", "large", "humanoid",
      "subtype:goblinoid,", "any", "any", "-", "solitary,cult(1)+SpaceGoblinHonchohead(20-30)", "CRB",
      "421"}},
    {260,
     {"Living Apocalypse", "20", "spellcaster", "-", "CE", "colossal", "ooze", "subtype:-,", "any", "any",
      "-", "organization:solitary,", "AA2", "80"}},
};

TEST_F(CoreRunCr8To20, NamesStandInSlotOrderAndAreDistinct) {
  expectNamesInSlotOrder(kNames);
  // countsOf groups equal texts, so it has 94 entries only if no name repeats. This speaks for the
  // run alone: "Living Hologram" also stands at slot 468.
  EXPECT_EQ(countsOf(rows, Field::name).size(), kRowCount);
}

TEST_F(CoreRunCr8To20, OrderKeysFollowTheCrGroupsAndSourceRuns) {
  expectCrGroupsAndSourceRuns(kCrGroups, kSourceRuns);
}

TEST_F(CoreRunCr8To20, ValueCountsByField) { expectCounts(kCounts); }

// Besides "-", "val" and "", every raceClass runs a species and a class together and stands once
// in the whole catalogue.
TEST_F(CoreRunCr8To20, RaceClassesOfCharactersStandOnceInTheCatalogue) {
  // The count guards the loop against passing for want of work: if the raceClass texts all turned
  // into "-", no check inside the loop would run.
  int characters = 0;
  for (std::size_t slot = kFirstSlot; slot < kFirstSlot + kRowCount; ++slot) {
    const std::string_view raceClass = at(slot, Field::raceClass);
    // These three kinds and the characters make up the run: 68 rows with "-", one "val" (slot
    // 242), one empty text (slot 236) and 24 characters give 94.
    if (raceClass == "-" || raceClass == "val" || raceClass.empty()) continue;
    ++characters;
    // slotsHolding looks within the run and slotsOutsideRun at the other slots, so it takes both
    // checks to show that a text stands once in the whole catalogue.
    EXPECT_EQ(slotsHolding(Field::raceClass, raceClass), std::set<std::size_t>{slot}) << raceClass;
    EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::raceClass, raceClass), std::set<std::size_t>{})
        << where(slot, Field::raceClass) << ": " << raceClass;
  }
  EXPECT_EQ(characters, 24);
  // If no row held "-", at would throw, which GoogleTest reports as a failure of this test.
  EXPECT_EQ(countsOf(rows, Field::raceClass).at("-"), 68);
}

TEST_F(CoreRunCr8To20, ValuesOnlyThisRunHoldsStandAtTheirSlotsAndNowhereElse) {
  // Only fields whose own values are listed completely in kOnlyThisRun may stand here. raceClass
  // must stay out: the 24 character texts also belong to this run alone, yet the list names just
  // "val" and the empty text.
  constexpr Field kFieldsOwnedInFull[] = {Field::planet, Field::sourceCode};
  expectOwnValues(kOnlyThisRun);
  expectOwnValuesOf(kFieldsOwnedInFull, kOnlyThisRun);
}

TEST_F(CoreRunCr8To20, PlacedValuesStandAtTheirSlotsOnly) { expectPlacedAt(kPlacedValues); }

// "Embroi" is a climate of slot 80 as well and no planet anywhere; "Castrovel" is a climate only
// here.
TEST_F(CoreRunCr8To20, ClimatesOfAnyPlanetStandWhereTheyShould) {
  // Slot 218 holds the same climate within the run, which this search leaves out, so 80 is the one
  // slot expected.
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::climate, "Embroi"), std::set<std::size_t>{80});
  // Within the run, the planet list of kCounts has no "Embroi" either, and the two together rule
  // it out as a planet everywhere.
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::planet, "Embroi"), std::set<std::size_t>{});
  // The climate is what is unique here; as a planet, "Castrovel" stands in two rows of this run.
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::climate, "Castrovel"), std::set<std::size_t>{});
}

TEST_F(CoreRunCr8To20, ClimateIsDashForAnyPlanetAndAClimateWordForANamedOne) {
  // The 31 rows with a named planet share these four words: 26 "any", 2 "temperate", 2 "warm" and
  // 1 "cold".
  const std::set<std::string_view> namedPlanetClimates = {"any", "temperate", "warm", "cold"};
  for (std::size_t slot = kFirstSlot; slot < kFirstSlot + kRowCount; ++slot) {
    const std::string_view climate = at(slot, Field::climate);
    if (at(slot, Field::planet) != "any") {
      // A dash is a failure here, because it is not among the four words; it belongs to rows whose
      // planet is "any".
      EXPECT_TRUE(namedPlanetClimates.contains(climate)) << where(slot, Field::climate) << ": " << climate;
    } else if (slot != 218 && slot != 219) {
      // Of the 63 rows with planet "any", 61 hold the dash. Slots 218 and 219 hold a world's name
      // as climate instead, so they are passed over here and pinned by kPlacedValues and
      // kTellingRows.
      EXPECT_EQ(climate, "-") << where(slot, Field::climate);
    }
  }
}

TEST_F(CoreRunCr8To20, SubtypesTakeTheirThreeForms) {
  // The telling rows show the forms: "subtype:-," at slot 236, one word as in "subtype:goblinoid,"
  // at 258, and a list without the prefix, "technological,magical", at 242. The three figures
  // cover the run: 53 + 27 + 14 = 94.
  const SubtypeForms forms = subtypeForms();
  EXPECT_EQ(forms.none, 53);
  EXPECT_EQ(forms.oneWord, 27);
  EXPECT_EQ(forms.bare.size(), 14u);
}

TEST_F(CoreRunCr8To20, OrganizationIsCompactOrAFixedTextAndTheSolitaryTextIsAa2s) {
  int compact = 0;
  int solitary = 0;
  for (std::size_t slot = kFirstSlot; slot < kFirstSlot + kRowCount; ++slot) {
    const std::string_view organization = at(slot, Field::organization);
    // These rows are left uncounted because kPlacedValues already fixes them to five slots: 175,
    // 176, 210, 211 and 236.
    if (organization == "organization:any,") continue;
    if (organization == "organization:solitary,") {
      ++solitary;
      // The rule runs one way only: this text implies "AA2", but an "AA2" row may use the compact
      // form, as slot 218 does with plain "solitary".
      EXPECT_EQ(at(slot, Field::sourceCode), "AA2") << where(slot, Field::sourceCode);
      continue;
    }
    // Whatever is neither fixed text must be compact, such as
    // "solitary,warband(1)+MaraquoiHunter(4-12)" of slot 167, so a misspelt fixed text ends up
    // here and is not passed over.
    ++compact;
    EXPECT_TRUE(isCompactOrganization(organization))
        << where(slot, Field::organization) << ": " << organization;
  }
  // With the five skipped rows the figures account for the whole run: 77 + 12 + 5 = 94.
  EXPECT_EQ(compact, 77);
  EXPECT_EQ(solitary, 12);
}

TEST_F(CoreRunCr8To20, TellingRowsHoldAllFourteenFields) { expectRowsInFull(kTellingRows); }

// "Living Hologram" stands again in the AA3 block (slot 468), written in that block's way.
TEST_F(CoreRunCr8To20, LivingHologramOfTheAa3BlockDiffersOnlyInThatBlocksTexts) {
  // The listed texts are those of slot 468; slot 174, for one, has the role "expert". The nine
  // fields not listed must be equal in both rows. The space after the colon in "organization:
  // solitary," matters, since the "AA2" rows of this run write that text without it.
  expectTwinAlikeSave(174, 468,
                      {{Field::role, "-"},
                       {Field::subtype, "subtype:-,"},
                       {Field::organization, "organization: solitary,"},
                       {Field::sourceCode, "AA3"},
                       {Field::pageRef, "66"}});
}

// The run's shares of facts the whole catalogue must show: 266 records with both environment and
// planet "any"; colossal candidates two each at CR "16", "17", "19" and "20" (this run gives one
// of each pair, and both of "20"); fine constructs at "3", "7", "11" and "14", all in other runs.
TEST_F(CoreRunCr8To20, SharesOfTheCatalogueWideFacts) {
  // This is the overlap of the 67 rows with environment "any" and the 63 with planet "any", so it
  // can change while both of those counts in kCounts stay right.
  EXPECT_EQ(bothAnyCount(rows), 50);

  // A multiset keeps both "20" entries; a plain set would merge them and hide the loss of one.
  std::multiset<std::string_view> colossalCrs;
  for (const std::size_t slot : slotsHolding(Field::size, "colossal"))
    colossalCrs.insert(at(slot, Field::crText));
  // The outer parentheses keep the commas in the braces from being read as further macro
  // arguments.
  EXPECT_EQ(colossalCrs, (std::multiset<std::string_view>{"16", "17", "19", "20", "20"}));

  // The loop would pass with no fine row at all, but kCounts requires exactly one.
  for (const std::size_t slot : slotsHolding(Field::size, "fine"))
    EXPECT_NE(at(slot, Field::creatureType), "construct") << where(slot, Field::creatureType);
}

TEST_F(CoreRunCr8To20, TextsArePlainAndTrimmedSaveTheEmptyRaceClassOfSlot236) {
  // The callback gives the text to be checked for each field, or nullopt to leave that field out.
  expectPlainTrimmedTexts(
      [](std::size_t slot, Field field, std::string_view text) -> std::optional<std::string> {
        // Both slot and field are tested, so an empty raceClass in another row, or another empty
        // field of slot 236, still fails. That this one is empty is itself checked through
        // kOnlyThisRun and kTellingRows.
        if (slot == 236 && field == Field::raceClass) return std::nullopt;
        // The conversion is spelt out because std::string does not convert implicitly from a
        // string_view.
        return std::string(text);
      });
}

}  // namespace
