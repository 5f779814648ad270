// The first run of the core block, slots 0 to 84 (CR "1/3" to "3"), checked against the facts the
// catalogue is known to hold: names, order keys, value counts, placed values and the rows that
// tell the run apart. Every failure names the slot and field that is wrong.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/enemy_record.h"
#include "row_run_checks.h"

namespace {

using namespace row_run_checks;

// Holds one stretch of the catalogue up against expected tables, mostly through checks shared with
// the other run tests. The tables overlap, so a changed row usually has to be entered in several
// of them: its source run, its value counts, its placed slots and perhaps its full row. Slots are
// catalogue positions, which here equal positions in the run because it starts at 0. The tests
// share constant tables only, so their order does not matter. Some checks reach past the run, to
// slot 124 and to twin rows from 392 on, so a change there can fail this suite too.
constexpr std::size_t kFirstSlot = 0;
// The sum of the CR groups, 7 + 11 + 20 + 20 + 27. A row added to the run changes this number and
// moves the slots after it, here and in the tests of later runs.
constexpr std::size_t kRowCount = 85;

// The bounds are part of the fixture's type, so the tests below hand over expected tables without
// repeating them.
class FirstCoreRun : public RowRunTest<kFirstSlot, kRowCount> {};

// The index is the slot. With a name too few the array still compiles: later names move down one
// slot and the last entry is an empty view. A name too many does not compile.
const std::array<std::string_view, kRowCount> kNames = {
    "Tiny Elemental", "Space Goblin Zaperator", "Skittermander Whelp", "Symbiend", "Elebrian", "Khefak",
    "Squox",
    // 1/2
    "Anacite Wingbot", "Formian Worker", "Maraquoi Hunter", "Skeletal Undead", "Gang Tough", "Damai",
    "Computer Glitch Gremlin", "Orc Technician", "Osharu", "Phentomite", "Asteroid Louse",
    // 1
    "Assembly Ooze", "Drow Enforcer", "Small Elemental", "Reptoid", "Observer-Class Security Robot",
    "Ryphorian Technician", "Occult Zombie", "Akata", "Void Zombie", "Kaukariki", "Ghoul", "Space Pirate",
    "Security Guard", "Akata", "Ghoran World-Tamer", "Ghoul", "Ship Glitch Gremlin", "Hobgoblin Trooper",
    "Aasimar", "Trained Squox",
    // 2
    "Early Stage Barathu", "Contemplative", "Draelik", "Electrovore", "Space Goblin Honchohead", "Hesper",
    "Ikeshti Brood-Minder", "Kalo Sharkhunter", "Skittermander", "Verthani Aether Pilot", "Driftdead",
    "Lore Guardian", "Gang Pusher", "Bolida Miner", "Pahtra Inquisitive", "Tiefling", "Quorlu", "Shotalashu",
    "Trox", "Vlaka Tracker",
    // 3
    "Aeon Guard", "Medium Elemental", "Formian Warrior", "Haan", "Swarm Corrovox", "Cybernetic Zombie",
    "Urog", "Wrikreechee", "Bone Trooper", "Skreeling", "Security Specialist", "Gang Machinist", "Ghibrani",
    "Scyphozoan", "Seprevoi", "Corpsefolk", "Bodysnatcher Slime", "Bone Trooper Technomancer",
    "Cerebric Fungus", "Corpsefolk Operative", "Pterosaur", "Dromaeosaurid", "Embri", "Thasteron Khefak",
    "Kanabo Commando", "Tashtari", "Necropede"};

// First and last slot are both included: {"1/2", 7, 17} spans 17 - 7 + 1 = 11 rows, the count
// kCounts has for "1/2". Each group starts one past the end of the group before it.
const CrGroup kCrGroups[] = {{"1/3", 0, 6}, {"1/2", 7, 17}, {"1", 18, 37}, {"2", 38, 57}, {"3", 58, 84}};

// Each entry is a first slot, a source and one page for each row from there on. Slot 20 is the
// third row of the run at 18, so its page is "46". A page shared by two rows is written twice, as
// "38" is for 78 and 79, or the rows after it would get the wrong page.
const SourceRun kSourceRuns[] = {
    {0, "AA", {"46", "54", "106", "112"}},
    {4, "DS", {"3 53"}},
    {5, "AA2", {"78", "118"}},
    {7, "AA", {"11", "50", "74", "114"}},
    {11, "PW", {"178"}},
    {12, "AA2", {"32", "68", "90", "92", "96", "132"}},
    {18, "AA", {"16", "42", "46", "92", "94", "96", "114"}},
    {25, "DS", {"1 55", "1 61", "2 56", "3 54"}},
    {29, "PW", {"170", "176"}},
    {31, "AA2", {"55", "56", "60", "69", "76", "98", "118"}},
    {38, "AA", {"20", "28", "36", "44", "54", "62", "64", "68", "106", "118"}},
    {48, "DS", {"1 57", "2 57"}},
    {50, "PW", {"178"}},
    {51, "AA2", {"20", "94", "98", "104", "114", "126", "134"}},
    {58, "AA", {"6", "46", "50", "58", "110", "114", "116", "124"}},
    {66, "DS", {"1 56", "3 56"}},
    {68, "PW", {"177", "179"}},
    {70, "DS", {"5 55", "5 59", "5 61", "6 56"}},
    {74, "AA2", {"18", "22", "26", "30", "38", "38", "48", "78", "88", "124", "132"}},
};

// Every raceClass of the run other than "-", by slot.
const std::map<std::size_t, std::string_view> kRaceClasses = {
    {19, "Drowsoldier"},
    {23, "winterbornryphorianmechanic"},
    {29, "humansoldier"},
    {30, "humansoldier"},
    {32, "saplingghoranoperative"},
    {36, "Aasimarenvoy"},
    {44, "ikeshtitechnomancer"},
    {45, "kalosoldier"},
    {46, "skittermanderenvoy"},
    {47, "verthanioperative"},
    {50, "ysokioperative"},
    {51, "Bolidasoldier"},
    {52, "Pahtratechnomancer"},
    {53, "Tieflingoperative"},
    {57, "Vlakamechanic"},
    {58, "Azlantisoldier"},
    {60, "formiansoldier"},
    {62, "3"},
    {65, "wrikreecheeenvoy"},
    {66, "femaleelebriantechnomancer"},
    {68, "androidtechnomancer"},
    {69, "androidmechanic"},
    {70, "membraneghibranimystic"},
    {71, "scyphozoanmechanic"},
    {73, "elebriancorpsefolkoperative"},
    {75, "elebriantechnomancer"},
    {77, "Corpsefolkoperative"},
    {82, "Kanabosoldier"},
};

// The counts under each field add up to 85, as in 48 + 32 + 3 + 1 + 1 for climate, so a changed
// value lowers one count and raises another. Name, raceClass, subtype, organization and page are
// not counted here; other tables and tests cover them.
const FieldCounts kCounts[] = {
    {Field::crText, {{"1/3", 7}, {"1/2", 11}, {"1", 20}, {"2", 20}, {"3", 27}}},
    {Field::sourceCode, {{"AA", 33}, {"AA2", 33}, {"DS", 13}, {"PW", 6}}},
    {Field::size, {{"medium", 56}, {"small", 17}, {"large", 6}, {"tiny", 4}, {"diminutive", 2}}},
    {Field::creatureType,
     {{"humanoid", 26},
      {"monstrous humanoid", 11},
      {"undead", 11},
      {"aberration", 7},
      {"outsider", 6},
      {"magical beast", 5},
      {"vermin", 5},
      {"animal", 4},
      {"construct", 3},
      {"fey", 3},
      {"ooze", 2},
      {"plant", 2}}},
    {Field::environment,
     {{"any", 65},
      {"urban", 6},
      {"forest", 3},
      {"mountains", 3},
      {"underground", 3},
      {"sky", 2},
      {"aquatic", 1},
      {"lands", 1},
      {"vacuum", 1}}},
    {Field::planet,
     {{"any", 49},       {"Castrovel", 5}, {"Eox", 5},     {"Akiton", 4},  {"Apostae", 2},
      {"Bretheda", 2},   {"Vesk-3", 2},    {"Aballon", 1}, {"Akchios", 1}, {"Azlanti Star Empire", 1},
      {"Daimalko", 1},   {"Drift", 1},     {"Dykon", 1},   {"Elytrio", 1}, {"GreatShadar", 1},
      {"Kalo-Mahoi", 1}, {"Lajok", 1},     {"Marata", 1},  {"Nchak", 1},   {"Orry", 1},
      {"Primoria", 1},   {"Triaxus", 1},   {"Verces", 1}}},
    {Field::role, {{"combatant", 40}, {"expert", 32}, {"spellcaster", 13}}},
    {Field::alignment,
     {{"N", 37}, {"NE", 12}, {"LE", 9}, {"LN", 8}, {"CE", 6}, {"CN", 6}, {"NG", 6}, {"LG", 1}}},
    {Field::climate, {{"-", 48}, {"any", 32}, {"warm", 3}, {"temerate", 1}, {"Embroi", 1}}},
};

// Values that no row outside the run holds, at their slots; the raceClasses of kRaceClasses
// join them, all but "humansoldier".
const OwnValue kOwnValues[] = {
    {Field::planet, "GreatShadar", {40}},
    {Field::planet, "Dykon", {64}},
    {Field::planet, "Akchios", {65}},
    {Field::planet, "Elytrio", {70}},
    {Field::planet, "Primoria", {71}},
    {Field::climate, "temerate", {71}},
    {Field::subtype, "subtype:skittermander,", {2, 46}},
    {Field::subtype, "subtype:elebrian,", {4}},
    {Field::subtype, "technological", {7}},
    {Field::subtype, "subtype:native,", {36, 53}},
    {Field::subtype, "subtype:draelik,", {40}},
    {Field::subtype, "subtype:magical,", {49}},
    {Field::subtype, "subtype:android,", {68, 69}},
    {Field::subtype, "subtype:ghibrani,", {70}},
    {Field::subtype, "subtype:seprevoi,", {72}},
    {Field::subtype, "goblinoid,native", {82}},
};
// The fields whose values of this run alone the list gives in full.
constexpr Field kFieldsOwnedInFull[] = {Field::planet, Field::raceClass, Field::subtype};

// Gives 42 entries: the 16 of kOwnValues and one for each of 26 raceClasses. One slot per entry is
// enough because none of those 26 texts occurs twice in the run; a raceClass at two slots would
// need a single entry naming both.
std::vector<OwnValue> ownValues() {
  std::vector<OwnValue> own(std::begin(kOwnValues), std::end(kOwnValues));
  // "humansoldier" stands at 29 and 30 but also at 124, outside the run, so it would fail as an
  // own value. The test that uses this list checks it apart.
  for (const auto& [slot, raceClass] : kRaceClasses)
    if (raceClass != "humansoldier") own.push_back({Field::raceClass, raceClass, {slot}});
  return own;
}

// Values that sit at named slots and nowhere else in the run (its own values are in kOwnValues).
const PlacedValue kPlacedValues[] = {
    // "AA" page "46" holds rows of three CR groups
    {Field::pageRef, "46", {0, 20, 59}},
    {Field::subtype, "elemental,extraplanar", {0, 20, 59}},
    {Field::subtype, "reptoid,shapechanger", {21}},
    {Field::subtype, "subtype:technological,", {18, 22}},
    {Field::environment, "lands", {74}},
    {Field::climate, "warm", {27, 55, 64}},
    {Field::climate, "Embroi", {80}},
    {Field::organization, "organization:any,", {11, 26, 29, 30, 50, 68, 69, 72}},
};

// The telling rows, all fourteen fields.
const std::map<std::size_t, Row> kTellingRows = {
    {0,
     {"Tiny Elemental", "1/3", "combatant", "-", "N", "tiny", "outsider", "elemental,extraplanar", "any",
      "any", "-", "solitary,group(3-6)", "AA", "46"}},
    {4,
     {"Elebrian", "1/3", "expert", "-", "N", "medium", "humanoid", "subtype:elebrian,", "any", "Eox", "any",
      "solitary,pair,group(3-8)", "DS", "3 53"}},
    {7,
     {"Anacite Wingbot", "1/2", "combatant", "-", "N", "small", "construct", "technological", "any",
      "Aballon", "any", "solitary,flock(2-8)", "AA", "11"}},
    {19,
     {"Drow Enforcer", "1", "combatant", "Drowsoldier", "CE", "medium", "humanoid", "subtype:elf,", "any",
      "Apostae", "any", "pair,patrol(3–4),delegation(5–8)+DrowNobleArmsDealer(1),battalion(10–40)", "AA",
      "42"}},
    {21,
     {"Reptoid", "1", "spellcaster", "-", "LE", "medium", "humanoid", "reptoid,shapechanger", "any", "any",
      "-", "solitary,pair,cabal(3-8)+ReptoidMaster(1)", "AA", "92"}},
    {25,
     {"Akata", "1", "combatant", "-", "N", "medium", "aberration", "subtype:-,", "any", "any", "-",
      "solitary,pair,pack(3-11),colony(12-30)", "DS", "1 55"}},
    {28,
     {"Ghoul", "1", "combatant", "-", "CE", "medium", "undead", "subtype:-,", "any", "any", "-",
      "solitary,gang(2-6),pack(7-12)", "DS", "3 54"}},
    {33,
     {"Ghoul", "1", "combatant", "-", "CE", "medium", "undead", "subtype:-,", "any", "any", "-",
      "solitary,gang(2-6),pack(7-12)", "AA2", "60"}},
    {40,
     {"Draelik", "2", "spellcaster", "-", "NE", "medium", "humanoid", "subtype:draelik,", "any",
      "GreatShadar", "any", "solitary,pair,penumbra(3-8)", "AA", "36"}},
    {42,
     {"Space Goblin Honchohead", "2", "expert", "-", "CN", "small", "humanoid", "subtype:goblinoid,", "urban",
      "any", "-", "solitary,gang(2-12),tribe(1)+SpaceGoblinZaperator(13+)noncombatants(13+)+alienpets(5-6)",
      "AA", "54"}},
    {48,
     {"Driftdead", "2", "combatant", "-", "NE", "medium", "undead", "subtype:extraplanar,", "any", "Drift",
      "any", "solitary", "DS", "1 57"}},
    {62,
     {"Swarm Corrovox", "3", "combatant", "3", "CE", "medium", "monstrous humanoid", "subtype:-,", "any",
      "any", "-", "solitary,pair,pack(3-8)", "AA", "110"}},
    {67,
     {"Skreeling", "3", "expert", "-", "NE", "small", "aberration", "subtype:-,", "mountains", "any", "-",
      "solitary,trio,host(4-8)", "DS", "3 56"}},
    {71,
     {"Scyphozoan", "3", "expert", "scyphozoanmechanic", "N", "medium", "aberration", "subtype:-,", "urban",
      "Primoria", "temerate", "solitary,pair,bloom(3-18)", "DS", "5 59"}},
    {80,
     {"Embri", "3", "expert", "-", "LE", "medium", "aberration", "subtype:-,", "any", "any", "Embroi",
      "solitary,unit(2-10)", "AA2", "48"}},
};

TEST_F(FirstCoreRun, NamesStandInSlotOrder) { expectNamesInSlotOrder(kNames); }

// The two tables nest: no source run crosses a CR boundary. The AA2 run at 12 ends with slot 17,
// the last of "1/2", and AA begins afresh at 18.
TEST_F(FirstCoreRun, OrderKeysFollowTheCrGroupsAndSourceRuns) {
  expectCrGroupsAndSourceRuns(kCrGroups, kSourceRuns);
}

// The map names 28 slots, which leaves 57 rows that have to hold "-".
TEST_F(FirstCoreRun, RaceClassIsDashExceptAtItsSlots) { expectRaceClassesAt(kRaceClasses); }

TEST_F(FirstCoreRun, ValueCountsByField) { expectCounts(kCounts); }

// With the 65 "any" environments and 49 "any" planets of kCounts, the two numbers fix the whole
// split: 65 - 42 = 23 rows name only a planet, 49 - 42 = 7 only an environment, and 85 - 42 - 23 -
// 7 = 13 name both.
TEST_F(FirstCoreRun, EnvironmentAndPlanetAreBothAnyOrBothNamedInTheirShares) {
  int bothAny = 0;
  int neitherAny = 0;
  for (const Row& row : rows) {
    const bool environmentAny = row[Field::environment] == "any";
    const bool planetAny = row[Field::planet] == "any";
    // A bool adds as 1 or 0, so a row with "any" in just one of the two fields raises neither
    // counter.
    bothAny += environmentAny && planetAny;
    neitherAny += !environmentAny && !planetAny;
  }
  EXPECT_EQ(bothAny, 42);
  EXPECT_EQ(neitherAny, 13);
}

TEST_F(FirstCoreRun, ClimateGoesWithPlanet) {
  // These slots name a planet but have a climate other than "any", and the loop passes over them.
  // kPlacedValues holds 27, 55 and 64 to "warm" and kOwnValues holds 71 to "temerate"; a slot
  // added here needs such an entry as well.
  const std::set<std::size_t> namedPlanetOwnClimate = {27, 55, 64, 71};
  for (std::size_t slot = 0; slot < kRowCount; ++slot) {
    const std::string_view climate = at(slot, Field::climate);
    if (at(slot, Field::planet) == "any") {
      // Of the 49 rows with planet "any", slot 80 is the one with a climate text, which leaves the
      // 48 dashes of kCounts.
      EXPECT_EQ(climate, slot == 80 ? "Embroi" : "-") << where(slot, Field::climate);
    } else if (!namedPlanetOwnClimate.contains(slot)) {
      // 36 rows name a planet; less the four set apart above, 32 have to be "any", as kCounts
      // says.
      EXPECT_EQ(climate, "any") << where(slot, Field::climate);
    }
  }
}

TEST_F(FirstCoreRun, PlacedValuesStandAtTheirSlotsOnly) { expectPlacedAt(kPlacedValues); }

TEST_F(FirstCoreRun, ValuesOnlyThisRunHoldsStandAtTheirSlotsAndNowhereElse) {
  // Both checks read the same list. The first holds each entry to its slots; the second asks
  // whether the list is complete for the three fields, so a new planet found only in this run
  // needs an entry.
  const std::vector<OwnValue> own = ownValues();
  expectOwnValues(own);
  expectOwnValuesOf(kFieldsOwnedInFull, own);
  // The second core run expects 29 and 30 from its side, so another row with this raceClass
  // changes both tests.
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::raceClass, "humansoldier"), Slots{124});
}

TEST_F(FirstCoreRun, SubtypesTakeTheirThreeForms) {
  const SubtypeForms forms = subtypeForms();
  // The three forms cover the run, 45 + 34 + 6 = 85, so a row that changes form moves from one
  // number to another.
  EXPECT_EQ(forms.none, 45);
  EXPECT_EQ(forms.oneWord, 34);
  EXPECT_EQ(slotsHolding(Field::subtype, "subtype:human,").size(), 4u);
  // Slot 7 counts as bare though it holds the single word "technological", because it has neither
  // the prefix nor the trailing comma.
  EXPECT_EQ(forms.bare, (std::set<std::size_t>{0, 7, 20, 21, 59, 82}));
}

TEST_F(FirstCoreRun, OrganizationIsCompactWithTheEnDashOnlyInSlot19) {
  int compact = 0;
  for (std::size_t slot = 0; slot < kRowCount; ++slot) {
    const std::string_view organization = at(slot, Field::organization);
    // Comparing two truth values makes this fail both when slot 19 loses its en dashes and when
    // another slot gains one. It comes before the skip below, so no row escapes it.
    EXPECT_EQ(organization.find(kEnDash) != std::string_view::npos, slot == 19)
        << where(slot, Field::organization);
    // The eight rows with this fixed text, listed in kPlacedValues, carry the prefix that the next
    // check forbids. Without them 85 - 8 = 77 rows remain.
    if (organization == "organization:any,") continue;
    ++compact;
    // Prefix and blanks are tested one by one because isCompactOrganization also asks for plain
    // ASCII and would turn down slot 19.
    EXPECT_FALSE(organization.starts_with("organization:")) << where(slot, Field::organization);
    EXPECT_EQ(organization.find(' '), std::string_view::npos) << where(slot, Field::organization);
  }
  EXPECT_EQ(compact, 77);
}

// Whole rows notice what counts cannot: two rows that trade values leave every count as it was.
TEST_F(FirstCoreRun, TellingRowsHoldAllFourteenFields) { expectRowsInFull(kTellingRows); }

TEST_F(FirstCoreRun, RepeatedNamesDifferOnlyInSourceAndPage) {
  const std::pair<std::size_t, std::size_t> pairs[] = {{25, 31}, {28, 33}};
  for (const auto& [first, second] : pairs) expectAlikeButSourceAndPage(first, second);
  // Slot 31 is the one of these four without a row in kTellingRows, so its source and page are
  // given here. Its other twelve fields follow from slot 25.
  EXPECT_EQ(at(31, Field::sourceCode), "AA2");
  EXPECT_EQ(at(31, Field::pageRef), "55");
}

// "Reptoid", "Driftdead" and "Skreeling" stand again in the source blocks, as the same creature
// written in that block's way ("Reptoid" with another CR as well).
TEST_F(FirstCoreRun, NamesRepeatedInTheSourceBlocksDifferOnlyInThoseBlocksTexts) {
  // Each entry names a slot of this run, the slot of its twin and the texts the twin has instead.
  // Slot 67 already has "subtype:-," and climate "-", so its entry is shorter than that of 48. The
  // blank in "organization: solitary," is part of the text.
  const TwinRecord twins[] = {
      {21,
       392,
       {{Field::crText, "8"},
        {Field::role, "-"},
        {Field::alignment, "NE"},
        {Field::subtype, "subtype:-,"},
        {Field::organization, "organization: solitary,"},
        {Field::sourceCode, "TTC"},
        {Field::pageRef, "3 59"}}},
      {48,
       434,
       {{Field::role, "-"},
        {Field::subtype, "subtype:-,"},
        {Field::climate, "-"},
        {Field::organization, "organization: solitary,"},
        {Field::sourceCode, "AA3"},
        {Field::pageRef, "26"}}},
      {67,
       496,
       {{Field::role, "-"},
        {Field::organization, "organization: solitary,"},
        {Field::sourceCode, "AA3"},
        {Field::pageRef, "98"}}},
  };
  // Fields not listed have to agree, so a new size for slot 48 must be entered at slot 434 as
  // well.
  expectTwinsAlikeSave(twins);
}

// Slot 19's organization writes its ranges with en dashes; the rest of it is plain.
TEST_F(FirstCoreRun, TextsArePlainAndTrimmed) {
  // The function returns the text to check in place of the one it gets. It rewrites one field of
  // one slot, "patrol(3–4)" to "patrol(3-4)", so an en dash anywhere else still reaches the check.
  expectPlainTrimmedTexts([](std::size_t slot, Field field, std::string_view text) {
    // Both branches have to be std::string. With a bare text in the second, the common type would
    // be std::string_view, and the optional would hold a view into the destroyed temporary from
    // enDashesAsHyphens.
    return std::optional(field == Field::organization && slot == 19 ? enDashesAsHyphens(text)
                                                                    : std::string(text));
  });
}

}  // namespace
