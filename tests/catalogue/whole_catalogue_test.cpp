// Facts that only the complete catalogue can show: the eight runs that make up its 656 slots, the
// counts and distinct values of every field over all 656 records, the forms of the texts, the
// values that stand at named slots only, and the pairings that reach across the runs of rows.
// Each run's own facts are checked by its rows test.
// Every failure names the field, the value and the slots that hold it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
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

namespace {

using namespace row_run_checks;

// The eight runs add up to it: 85 + 82 + 94 + 81 + 74 + 109 + 76 + 55 = 656, so the last valid
// slot is 655. Adding a row means changing this number, the run table and the counts below
// together.
constexpr std::size_t kSlotCount = 656;

// One comparison is enough because the source blocks fill every slot from 261 to the end. The core
// block is therefore slots 0 to 260, 261 rows in all.
bool isCoreBlock(std::size_t slot) { return slot < kFirstSourceBlockSlot; }

// Each test gets a fresh fixture that reads the whole table and can index rows by slot number. The
// two helpers bind the shared checks to that table.
class WholeCatalogue : public ::testing::Test {
 protected:
  // Must stay declared before rows, whose initialiser reads it: members are initialised in order
  // of declaration.
  RowRun table = wholeTable();
  std::span<const Row> rows = table.rows;

  // A table that lost or gained a row fails here, before its slots are read.
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running. The bodies index fixed slots as
    // high as 655, which a shorter table would not have.
    ASSERT_EQ(rows.size(), kSlotCount)
        << "the table holds " << rows.size() << " rows; the catalogue has " << kSlotCount;
  }

  // Returns the slots as text for failure messages. Inside the fixture this name hides the free
  // function of the same name, so tests that need the slots themselves must call it with its
  // namespace.
  std::string slotsHolding(Field field, std::string_view value) const {
    return slotList(row_run_checks::slotsHolding(table, field, value));
  }

  // The namespace is needed here too: the plain name would find this member first and never reach
  // the free function with its four arguments.
  void expectCounts(Field field, const Counts& expected) const {
    row_run_checks::expectCounts(table, field, expected, "");
  }
};

// The runs of the table and their rows, slot 0 first. A rows file that lost or gained a row shows
// here as the run whose count is off and the slots it leaves uncovered.
TEST(WholeCatalogueRuns, TheEightRunsCoverSlots0To655InOrder) {
  // Each first slot is the one before it plus that run's count, as in 85 + 82 = 167. Runs need not
  // match source blocks: the run at 261 holds "AIT", "SS" and "DF" (21 + 21 + 39 = 81), and "AA4"
  // is split between the last two runs.
  const struct {
    std::size_t firstSlot;
    std::size_t rowCount;
  } kRuns[] = {{0, 85}, {85, 82}, {167, 94}, {261, 81}, {342, 74}, {416, 109}, {525, 76}, {601, 55}};
  const std::span<const RowRun> runs = catalogue::rowRuns();
  // Fatal, because the loop uses the index of each run to read kRuns, and an extra run would read
  // past its end.
  ASSERT_EQ(runs.size(), std::size(kRuns)) << "runs in the table";
  // The first slot that no run has covered so far.
  std::size_t next = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const RowRun& run = runs[i];
    EXPECT_EQ(run.firstSlot, kRuns[i].firstSlot) << "first slot of run " << i;
    EXPECT_EQ(run.rows.size(), kRuns[i].rowCount)
        << "the rows file of slots " << kRuns[i].firstSlot << " to "
        << kRuns[i].firstSlot + kRuns[i].rowCount - 1 << " holds " << run.rows.size() << " rows";
    // The message is built only on failure, when the two slots differ, so the larger is at least 1
    // and subtracting 1 cannot wrap. A run starting at 170 where 167 is due reports "no run holds
    // slots 167 to 169"; one starting at 165 reports "two runs hold slots 165 to 166".
    EXPECT_EQ(run.firstSlot, next) << (run.firstSlot > next ? "no run holds slots " : "two runs hold slots ")
                                   << std::min(next, run.firstSlot) << " to "
                                   << std::max(next, run.firstSlot) - 1;
    // Taken from the run itself and not from kRuns, so a first run with one row too few also shows
    // as a gap in front of the second.
    next = endOf(run);
  }
  EXPECT_EQ(next, kSlotCount) << "the runs end before or after the catalogue's last slot";
  // The list of runs and the flat list of rows are separate calls, so the total is checked on
  // both.
  EXPECT_EQ(catalogue::catalogueRows().size(), kSlotCount) << "rows in the table";
}

// ---- Counts of every value ----

const std::pair<Field, Counts> kValueCounts[] = {
    {Field::crText,
     {{"1/3", 8}, {"1/2", 26}, {"1", 40},  {"2", 48},  {"3", 59},  {"4", 49},  {"5", 53},  {"6", 48},
      {"7", 47},  {"8", 49},   {"9", 39},  {"10", 35}, {"11", 27}, {"12", 27}, {"13", 24}, {"14", 18},
      {"15", 11}, {"16", 16},  {"17", 13}, {"18", 7},  {"19", 7},  {"20", 4},  {"25", 1}}},
    {Field::role, {{"combatant", 139}, {"expert", 75}, {"spellcaster", 47}, {"-", 393}, {"", 2}}},
    {Field::alignment,
     {{"LG", 8},
      {"NG", 34},
      {"CG", 15},
      {"LN", 60},
      {"N", 295},
      {"CN", 49},
      {"LE", 44},
      {"NE", 73},
      {"CE", 78}}},
    {Field::size,
     {{"colossal", 9},
      {"diminutive", 6},
      {"fine", 7},
      {"gargantuan", 19},
      {"huge", 46},
      {"large", 145},
      {"medium", 329},
      {"small", 70},
      {"tiny", 25}}},
    {Field::creatureType,
     {{"aberration", 50},
      {"animal", 54},
      {"construct", 47},
      {"dragon", 13},
      {"fey", 28},
      {"humanoid", 96},
      {"magical beast", 60},
      {"monstrous humanoid", 77},
      {"ooze", 28},
      {"outsider", 96},
      {"plant", 30},
      {"starship ooze", 1},
      {"undead", 51},
      {"vermin", 25}}},
    {Field::subtype,
     {// no subtype
      {"subtype:-,", 531},
      // one word
      {"subtype:android,", 2},
      {"subtype:aquatic,", 4},
      {"subtype:cold,", 2},
      {"subtype:colossus,", 1},
      {"subtype:damai,", 2},
      {"subtype:draelik,", 1},
      {"subtype:earth,", 1},
      {"subtype:elebrian,", 1},
      {"subtype:elf,", 2},
      {"subtype:extraplanar,", 4},
      {"subtype:ferran,", 1},
      {"subtype:fire,", 1},
      {"subtype:ghibrani,", 1},
      {"subtype:giant,", 1},
      {"subtype:goblinoid,", 5},
      {"subtype:gray,", 1},
      {"subtype:human,", 9},
      {"subtype:ikeshti,", 2},
      {"subtype:ilthissarian,", 1},
      {"subtype:incorporeal,", 4},
      {"subtype:kasatha,", 1},
      {"subtype:kish,", 1},
      {"subtype:lashunta,", 3},
      {"subtype:magical,", 1},
      {"subtype:maraquoi,", 2},
      {"subtype:native,", 2},
      {"subtype:orc,", 2},
      {"subtype:pahtra,", 2},
      {"subtype:phentomite,", 2},
      {"subtype:ryphorian,", 2},
      {"subtype:sarcesian,", 2},
      {"subtype:selamid,", 1},
      {"subtype:seprevoi,", 1},
      {"subtype:shapechanger,", 2},
      {"subtype:shimreen,", 1},
      {"subtype:shirren,", 2},
      {"subtype:skittermander,", 2},
      {"subtype:starship,", 1},
      {"subtype:swarm,", 3},
      {"subtype:technological,", 9},
      {"subtype:verthani,", 2},
      {"subtype:vesk,", 2},
      {"subtype:vlaka,", 2},
      {"subtype:woioko,", 1},
      {"subtype:ysoki,", 2},
      // bare lists
      {"aeon,extraplanar", 1},
      {"air,elemental,fire,native", 2},
      {"angel,extraplanar,good", 1},
      {"azata,chaotic,extraplanar,good", 1},
      {"chaotic,demon,evil,extraplanar", 1},
      {"chaotic,evil", 1},
      {"chaotic,evil,extraplanar", 1},
      {"chaotic,evil,native", 1},
      {"devil,evil,extraplanar,lawful", 1},
      {"elemental,extraplanar", 7},
      {"evil,extraplanar,velstrac,lawful", 1},
      {"goblinoid,native", 1},
      {"goblinoid,native,oni,shapechanger", 1},
      {"incorporeal,technological", 1},
      {"inevitable,lawful", 1},
      {"lawful,devil,evil,extraplanar", 1},
      {"reptoid,shapechanger", 2},
      {"technological", 1},
      {"technological,magical", 2}}},
    {Field::environment, {{"air", 4},          {"any", 447},       {"aquatic", 4},
                          {"arctic", 2},       {"cold", 2},        {"cold aquatic", 3},
                          {"deserts", 7},      {"forest", 29},     {"good-aligned planes", 1},
                          {"high-gravity", 1}, {"land", 24},       {"lands", 5},
                          {"low-gravity", 2},  {"lunar", 3},       {"marshes", 2},
                          {"mindscape", 1},    {"mountains", 13},  {"oceans", 1},
                          {"plains", 4},       {"ruins", 2},       {"sky", 14},
                          {"solar", 2},        {"swamps", 2},      {"underground", 11},
                          {"urban", 22},       {"vacuum", 24},     {"warm", 6},
                          {"warm desert", 1},  {"warm forest", 5}, {"warm mountains", 5},
                          {"water", 7}}},
    {Field::climate,
     {{"-", 542},
      {"any", 91},
      {"warm", 11},
      {"cold", 4},
      {"temperate", 3},
      {"Embroi", 2},
      {"Castrovel", 1},
      {"[warmtemperate]", 1},
      {"temerate", 1}}},
    {Field::sourceCode,
     {{"AA", 91},
      {"AA2", 109},
      {"AA3", 109},
      {"AA4", 110},
      {"PW", 18},
      {"DS", 42},
      {"AIT", 21},
      {"SS", 21},
      {"DF", 39},
      {"AS", 32},
      {"TTC", 42},
      {"TDA", 21},
      {"CRB", 1}}},
};

// The counts listed for each field add up to 656, so a changed row moves two numbers of its field:
// one down and one up. For role, the 393 "-" and 2 empty texts are the 395 source block rows, and
// the other 261 are the core block.
TEST_F(WholeCatalogue, EveryValueOfEveryFieldStandsInItsNumberOfRecords) {
  for (const auto& [field, counts] : kValueCounts) expectCounts(field, counts);
  // The pair needs its own count because the single counts do not fix it: with 447 "any"
  // environments and 373 "any" planets, the overlap could be as low as 447 + 373 - 656 = 164.
  const auto bothAny = std::count_if(rows.begin(), rows.end(), [](const Row& row) {
    return row[Field::environment] == "any" && row[Field::planet] == "any";
  });
  EXPECT_EQ(bothAny, 266) << "environment and planet both \"any\"";
}

// Only the most frequent planets are named; the rest are many, most of them once.
TEST_F(WholeCatalogue, PlanetsCountAnyAndTheMostFrequentWorlds) {
  // These seven cover 457 records. The other 95 of the 102 planets share the remaining 199.
  const Counts mostFrequent = {{"any", 373},   {"Castrovel", 21}, {"Drift", 16},  {"Shadow Plane", 15},
                               {"Akiton", 13}, {"Eox", 10},       {"Diaspora", 9}};
  const Counts counts = countsOf(rows, Field::planet);
  int once = 0;
  for (const auto& [planet, count] : counts) {
    const auto named = mostFrequent.find(planet);
    if (named != mostFrequent.end()) {
      EXPECT_EQ(count, named->second)
          << "planet " << quoted(planet) << " held by slots" << slotsHolding(Field::planet, planet);
    } else {
      // The limit is the count of "Diaspora", the least frequent named planet. A planet that
      // climbs to 9 fails here until it is added to the list above.
      EXPECT_LT(count, 9) << "planet " << quoted(planet) << " is as frequent as the named ones: slots"
                          << slotsHolding(Field::planet, planet);
    }
    if (count == 1) ++once;
  }
  // The loop above visits only planets that occur, so a named planet that has vanished from the
  // table would go unnoticed without this second pass.
  for (const auto& [planet, count] : mostFrequent)
    EXPECT_TRUE(counts.count(planet)) << "planet " << quoted(planet) << " is missing";
  EXPECT_EQ(once, 39) << "planets held by one record";
}

TEST_F(WholeCatalogue, EachFieldHoldsItsNumberOfDistinctValues) {
  // Several numbers follow from other tables here. Names are 656 less the 12 that stand twice,
  // 644; raceClass is the 78 species-and-class values plus "-", "3", "val" and "", 82; pageRef is
  // 90 pages alone plus 44 with a volume, 134.
  const std::pair<Field, std::size_t> kDistinct[] = {
      {Field::name, 644},       {Field::crText, 23},  {Field::role, 5},          {Field::raceClass, 82},
      {Field::alignment, 9},    {Field::size, 9},     {Field::creatureType, 14}, {Field::subtype, 65},
      {Field::environment, 31}, {Field::planet, 102}, {Field::climate, 9},       {Field::organization, 224},
      {Field::sourceCode, 13},  {Field::pageRef, 134}};
  // A field added to the record stops the build here until it gets its own number.
  static_assert(std::size(kDistinct) == catalogue::kFieldCount);
  for (const auto& [field, distinct] : kDistinct) {
    // The set compares the characters of the views and not their addresses, so equal texts from
    // different rows count as one value.
    std::set<std::string_view> values;
    for (const Row& row : rows) values.insert(row[field]);
    EXPECT_EQ(values.size(), distinct) << catalogue::fieldName(field);
  }
}

// ---- Values that stand at named slots and nowhere else ----

const PlacedValue kPlacedValues[] = {
    // the twelve names that stand twice
    {Field::name, "Reptoid", {21, 392}},
    {Field::name, "Akata", {25, 31}},
    {Field::name, "Ghoul", {28, 33}},
    {Field::name, "Driftdead", {48, 434}},
    {Field::name, "Skreeling", {67, 496}},
    {Field::name, "Vracinea", {91, 518}},
    {Field::name, "Garaggakal", {108, 114}},
    {Field::name, "Skreesire", {153, 495}},
    {Field::name, "Living Hologram", {174, 468}},
    {Field::name, "Thermatrod", {267, 644}},
    {Field::name, "Hulsa", {279, 580}},
    {Field::name, "Kaion", {342, 589}},
    // texts that only one or two records hold
    {Field::crText, "25", {483}},
    {Field::role, "", {262, 274}},
    {Field::raceClass, "", {236}},
    {Field::raceClass, "3", {62}},
    {Field::raceClass, "val", {242}},
    {Field::creatureType, "starship ooze", {317}},
    {Field::planet, "GreatShadar", {40}},
    {Field::planet, "Great Shadar", {278}},
    {Field::climate, "Embroi", {80, 218}},
    {Field::climate, "Castrovel", {219}},
    {Field::climate, "temerate", {71}},
    {Field::climate, "[warmtemperate]", {110}},
    {Field::organization,
     "pair,patrol(3\u20134),delegation(5\u20138)+DrowNobleArmsDealer(1),battalion(10\u201340)",
     {19}},
    {Field::organization,
     "solitary,gang(2-12),tribe(1)+SpaceGoblinZaperator(13+)noncombatants(13+)+alienpets(5-6)",
     {42}},
    {Field::organization, "solitary,pair,convoy(1)+bolidaminer()", {180}},
    {Field::organization, "organization:solitary or pair", {267}},
    {Field::sourceCode, "CRB", {258}},
    {Field::pageRef, "421", {258}},
    {Field::pageRef, "160", {91}},
    // the CR bucket of "1/3" ends with the one such record outside the core block; "20" likewise
    {Field::crText, "1/3", {0, 1, 2, 3, 4, 5, 6, 263}},
    {Field::crText, "20", {258, 259, 260, 540}},
    // the core block writes "lands" where the source blocks write "land"
    {Field::environment, "lands", {74, 184, 194, 215, 248}},
    {Field::environment, "cold aquatic", {425, 426, 540}},
    // the three raceClasses with an order in parentheses
    {Field::raceClass, "damayalashuntasoldier(starknight)", {112}},
    {Field::raceClass, "humanmystic(starknight)", {156}},
    {Field::raceClass, "humansolarian(starknight)", {210}},
};

TEST_F(WholeCatalogue, PlacedValuesStandAtTheirSlotsOnly) {
  expectPlacedAt(table, kPlacedValues);
  // Completes the "lands" entry of kPlacedValues, whose five slots all lie below 261: neither
  // block uses the other's spelling.
  for (const std::size_t slot : row_run_checks::slotsHolding(table, Field::environment, "land"))
    EXPECT_FALSE(isCoreBlock(slot)) << where(slot, Field::environment) << " \"land\" in the core block";
  // The three placed raceClasses are looked up by their full text, which would miss a new value
  // with a parenthesis. This scan goes by the character and finds any.
  std::vector<std::size_t> parenthesised;
  for (std::size_t slot = 0; slot < rows.size(); ++slot)
    if (rows[slot][Field::raceClass].find('(') != std::string_view::npos) parenthesised.push_back(slot);
  EXPECT_EQ(parenthesised, (std::vector<std::size_t>{112, 156, 210})) << "raceClasses with an order";
}

// The filter cases a request is known to draw from, by the CRs of the records that pass them:
// the lists of CR they fill.
TEST_F(WholeCatalogue, RareFilterValuesStandAtTheirCrs) {
  // The lambdas capture nothing, so they convert to the plain function pointers this struct holds.
  // A filter that needs a local variable would not fit.
  const struct {
    const char* filter;
    bool (*passes)(const Row&);
    // A multiset ignores the order of the slots but keeps repeats, so the two "colossal" records
    // of CR "16" must both be found. Its nine entries match the count of "colossal" above, and the
    // four of the last case are part of the seven "fine" rows.
    std::multiset<std::string_view> crTexts;
  } kCases[] = {
      {"size \"colossal\"",
       [](const Row& r) { return r[Field::size] == "colossal"; },
       {"16", "16", "17", "17", "19", "19", "20", "20", "25"}},
      {"creature type \"starship ooze\"",
       [](const Row& r) { return r[Field::creatureType] == "starship ooze"; },
       {"5"}},
      {"size \"fine\" and creature type \"construct\"",
       [](const Row& r) { return r[Field::size] == "fine" && r[Field::creatureType] == "construct"; },
       {"3", "7", "11", "14"}},
  };
  for (const auto& [filter, passes, crTexts] : kCases) {
    std::multiset<std::string_view> found;
    for (const Row& row : rows)
      if (passes(row)) found.insert(row[Field::crText]);
    EXPECT_EQ(found, crTexts) << filter;
  }
  // No source toggle names the "CRB" record, so a filter on "any" finds one record fewer among
  // the candidates than in the catalogue.
  const Row& crb = rows[*row_run_checks::slotsHolding(table, Field::sourceCode, "CRB").begin()];
  EXPECT_EQ(crb[Field::environment], "any");
  EXPECT_EQ(crb[Field::planet], "any");
}

// Within each filtered field, no two values differ only in letter case, so the filter's
// case-blind match never joins two options.
TEST_F(WholeCatalogue, NoTwoFilterValuesDifferOnlyInCase) {
  for (const Field field : {Field::size, Field::creatureType, Field::environment, Field::planet}) {
    // Maps each lower-case form to the first spelling met. The views point at the row texts, which
    // outlive the map.
    std::map<std::string, std::string_view> byLowerCase;
    for (const Row& row : rows) {
      std::string lower(row[field]);
      // The parameter is unsigned char because std::tolower is undefined for a negative char,
      // which bytes outside ASCII can be.
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      // emplace leaves an existing entry alone and returns it, so the next line compares each row
      // with the first spelling. "Warm" after "warm" would find "warm" and fail.
      const auto known = byLowerCase.emplace(lower, row[field]).first;
      EXPECT_EQ(known->second, row[field]) << catalogue::fieldName(field) << " " << quoted(row[field]);
    }
  }
}

// Twins come from two different books and share their CR, except the two "Reptoid"s.
TEST_F(WholeCatalogue, RepeatedNamesComeFromTwoSourcesWithOneCrExceptReptoid) {
  // The table of placed values doubles as the list of repeated names. A name added there is
  // checked here too, and it must have exactly two slots: with one, the row would be compared with
  // itself and fail on its source code.
  for (const PlacedValue& placed : kPlacedValues) {
    if (placed.field != Field::name) continue;
    // The slots are in ascending order, so the first and the last are the two twins, as 21 and 392
    // for "Reptoid".
    const std::size_t firstSlot = *placed.slots.begin();
    const std::size_t secondSlot = *placed.slots.rbegin();
    const Row& first = rows[firstSlot];
    const Row& second = rows[secondSlot];
    EXPECT_NE(first[Field::sourceCode], second[Field::sourceCode]) << where(secondSlot, Field::sourceCode);
    // Both CRs are fixed, not just their being different, so a change to either record shows.
    if (placed.value == "Reptoid") {
      EXPECT_EQ(first[Field::crText], "1") << where(firstSlot, Field::crText);
      EXPECT_EQ(second[Field::crText], "8") << where(secondSlot, Field::crText);
    } else {
      EXPECT_EQ(first[Field::crText], second[Field::crText]) << where(secondSlot, Field::crText);
    }
  }
}

// ---- Forms of the texts ----

// No text is absent; the only empty ones are the placed ones above.
TEST_F(WholeCatalogue, TextsArePresentTrimmedAndPlainWithTheEnDashInFifteenOrganizations) {
  std::vector<std::size_t> dashedSlots;
  int empty = 0;
  // The callback sees every text and hands back the form to be checked as plain and trimmed:
  // nothing for an empty text, a copy with hyphens for an organization with en dashes, and the
  // text itself otherwise. An en dash in any other field is passed on unchanged.
  expectPlainTrimmedTexts(table, [&](std::size_t slot, Field field, std::string_view text) {
    // A default-made string_view has null data and also counts as empty, so only the pointer tells
    // a field that was never set from one set to "".
    EXPECT_NE(text.data(), nullptr) << where(slot, field) << " is absent";
    std::optional<std::string> checked;
    if (text.empty()) {
      ++empty;
    } else if (field == Field::organization && text.find(kEnDash) != std::string_view::npos) {
      dashedSlots.push_back(slot);
      checked = enDashesAsHyphens(text);
    } else {
      checked = std::string(text);
    }
    return checked;
  });
  // The roles at slots 262 and 274 and the raceClass at slot 236.
  EXPECT_EQ(empty, 3);
  EXPECT_EQ(dashedSlots.size(), 15u) << "organizations with an en dash, in slots "
                                     << ::testing::PrintToString(dashedSlots);
  std::set<std::string_view> dashedTexts;
  for (const std::size_t slot : dashedSlots) dashedTexts.insert(rows[slot][Field::organization]);
  // Slots and distinct texts are equal in number only if no dashed organization is used twice.
  EXPECT_EQ(dashedTexts.size(), dashedSlots.size()) << "two of these slots share their organization";
}

TEST_F(WholeCatalogue, NamesHoldOnlyTheirCharactersAndTheLongestHasThirtySevenCharacters) {
  struct Feature {
    const char* what;
    bool (*holds)(std::string_view);
    // Counted over the 644 distinct names and not over the 656 rows.
    int names;
  };
  const Feature features[] = {
      {"a hyphen", [](std::string_view n) { return n.find('-') != std::string_view::npos; }, 26},
      {"a family name first", [](std::string_view n) { return n.find(", ") != std::string_view::npos; }, 39},
      {"a variant in parentheses", [](std::string_view n) { return n.back() == ')'; }, 5},
      {"an apostrophe", [](std::string_view n) { return n.find('\'') != std::string_view::npos; }, 3},
  };
  std::map<std::string_view, std::vector<std::string_view>> withFeature;
  std::set<std::string_view> names;
  std::string_view longest;
  std::string_view shortest;
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    const std::string_view name = rows[slot][Field::name];
    ASSERT_FALSE(name.empty()) << where(slot, Field::name);
    EXPECT_TRUE(name.front() >= 'A' && name.front() <= 'Z')
        << where(slot, Field::name) << " " << quoted(name);
    for (std::size_t i = 0; i < name.size(); ++i) {
      const char c = name[i];
      // The ranges are spelled out, so only the unaccented ASCII letters pass; each byte of an
      // accented letter fails.
      const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      EXPECT_TRUE(letter || c == ' ' || c == '-' || c == ',' || c == '\'' || c == '(' || c == ')')
          << where(slot, Field::name) << " " << quoted(name) << " holds '" << c << "'";
      if (c == ',') {
        // A comma at the very end fails as well, since substr then returns the comma alone. As
        // every comma has its blank, the ", " search for family names misses none.
        EXPECT_EQ(name.substr(i, 2), ", ") << where(slot, Field::name) << " " << quoted(name);
      }
    }
    // Twelve names stand twice, such as "Hulsa" at slots 279 and 580. Without this skip their
    // features would be counted twice. The character checks above still run on both rows.
    if (!names.insert(name).second) continue;  // each distinct name counts once
    for (const Feature& feature : features)
      if (feature.holds(name)) withFeature[feature.what].push_back(name);
    // Only a strictly longer name replaces the current one, so of equal lengths the one in the
    // lowest slot stays.
    if (name.size() > longest.size()) longest = name;
    // The test for empty lets the first name in; no name is shorter than the empty starting text.
    if (shortest.empty() || name.size() < shortest.size()) shortest = name;
  }
  // The subscript makes an empty list for a feature no name has, so such a feature fails with a
  // count of 0.
  for (const Feature& feature : features)
    EXPECT_EQ(withFeature[feature.what].size(), static_cast<std::size_t>(feature.names))
        << "names with " << feature.what << ::testing::PrintToString(withFeature[feature.what]);
  // The names stand in the order of their slots, so moving one of these rows can change this list.
  EXPECT_EQ(withFeature["an apostrophe"],
            (std::vector<std::string_view>{"Damoritosh's Arm Host", "Huitz'plina", "Huitz'plina Youngling"}));
  EXPECT_EQ(longest, "Exterminator-Class Infiltration Robot");
  EXPECT_EQ(longest.size(), 37u);
  EXPECT_EQ(shortest.size(), 3u) << quoted(shortest);
}

// "-" for none, "humansoldier" three times, "3", "val" and "" once each at their slots, and
// these 78 species-and-class values.
constexpr std::string_view kSpeciesAndClass[] = {
    "Aasimarenvoy",
    "androidmechanic",
    "androidtechnomancer",
    "Azlantioperative",
    "Azlantisoldier",
    "Bolidamechanic",
    "Bolidasoldier",
    "Cerebricfungusmystic",
    "Corpsefolkoperative",
    "Corpsefolksoldier",
    "Damaimystic",
    "damayalashuntaoperative",
    "damayalashuntasoldier(starknight)",
    "dragonkinsoldier",
    "Drowenvoy",
    "Drowsoldier",
    "elebriancorpsefolkoperative",
    "elebrianjiang-shioperative",
    "Elebriansoldier",
    "elebriantechnomancer",
    "embrimystic",
    "emotivoremystic",
    "femaleelebriantechnomancer",
    "ferranmechanic",
    "floatbornwoiokoenvoy",
    "formiansoldier",
    "ghoulsoldier",
    "haanoperative",
    "humanenvoy",
    "humankurobozusolarian",
    "humanmystic(starknight)",
    "humansolarian(starknight)",
    "humansoldier",
    "ikeshtitechnomancer",
    "kalomystic",
    "kalosoldier",
    "Kanabosoldier",
    "kasathaenvoy",
    "korashalashuntasolarian",
    "Maleghostmystic",
    "maraquoimystic",
    "membraneghibranimystic",
    "Mi-gomystic",
    "nuarmechanic",
    "nuarsoldier",
    "oaklingghoranmystic",
    "Orcsoldier",
    "Osharumystic",
    "Pahtraoperative",
    "Pahtratechnomancer",
    "Phentomiteoperative",
    "Quorlusoldier",
    "reptoidmaster",
    "saplingghoranoperative",
    "sarcesianmechanic",
    "sarcesianoperative",
    "scyphozoanmechanic",
    "shimreensoldier",
    "shirrenmystic",
    "shirrenoperative",
    "shobhadsoldier",
    "skittermanderenvoy",
    "spacegoblintechnomancer",
    "summerbornryphorianoperative",
    "Tieflingoperative",
    "Troxsoldier",
    "Upliftedbearsolarian",
    "Upliftedbearsoldier",
    "verthanimystic",
    "verthanioperative",
    "vesksolarian",
    "vesksoldier",
    "Vlakaenvoy",
    "Vlakamechanic",
    "winterbornryphorianmechanic",
    "wrikreecheeenvoy",
    "ysokioperative",
    "ysokitechnomancer",
};
// Ties the array to the number given in its comment and, with the four special values, to the 82
// distinct raceClasses above.
static_assert(std::size(kSpeciesAndClass) == 78);

// The expected counts fill the table exactly: 573 + 3 for the special values, 77 single values and
// 3 times "humansoldier" make 656. Of the 573 dashes, 395 belong to the source blocks, which
// leaves 178 in the core block.
TEST_F(WholeCatalogue, RaceClassIsDashOrOneOfTheSpeciesAndClassValues) {
  Counts expected = {{"-", 573}, {"3", 1}, {"val", 1}, {"", 1}};
  // The spelling must match the table letter for letter, including upper and lower case, as these
  // texts are the keys that get compared.
  for (const std::string_view value : kSpeciesAndClass) expected[value] = value == "humansoldier" ? 3 : 1;
  expectCounts(Field::raceClass, expected);
}

// ---- Forms that go with the block or the source ----

struct PageForm {
  // What the page references of one source look like. With a volume the text is "3 59", without
  // one "124". The bounds are values that some row must reach, not just limits.
  std::string_view sourceCode;
  bool withVolume;
  // Both are 0 and never compared when withVolume is false.
  int lowestVolume, highestVolume;
  int lowestPage, highestPage;
};
const PageForm kPageForms[] = {
    {"AA", false, 0, 0, 6, 124},  {"AA2", false, 0, 0, 6, 134},  {"AA3", false, 0, 0, 6, 136},
    {"AA4", false, 0, 0, 6, 136}, {"PW", false, 0, 0, 168, 179}, {"CRB", false, 0, 0, 421, 421},
    {"DS", true, 1, 6, 53, 61},   {"AIT", true, 1, 3, 55, 61},   {"SS", true, 1, 3, 55, 61},
    {"TDA", true, 1, 3, 55, 61},  {"AS", true, 1, 5, 55, 61},    {"DF", true, 1, 6, 55, 61},
    {"TTC", true, 1, 6, 55, 61},
};
// This "DS" row has the page reference "160", with no volume. It is handled as a page alone and
// left out of the range of its source, which ends at 61.
constexpr std::size_t kDsPageWithoutVolume = 91;

// A leading zero is refused, so "0" and "059" both fail. The limit on digits also keeps std::stoi
// in range for the callers: with three digits the largest value is 999.
bool isNumber(std::string_view text, std::size_t maxDigits) {
  return !text.empty() && text.size() <= maxDigits && text.front() != '0' &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A page alone in the page-only sources, a volume and a page in the others; the lowest and
// highest of each are reached.
TEST_F(WholeCatalogue, PageRefTakesTheFormOfItsSourceWithinItsRange) {
  std::set<std::string_view> pagesAlone;
  std::set<std::string_view> volumeAndPage;
  int recordsWithPageAlone = 0;
  int recordsWithVolume = 0;
  for (const PageForm& form : kPageForms) {
    // The range checks after the inner loop do not say which source they belong to; the trace adds
    // it to each failure.
    SCOPED_TRACE("sourceCode " + quoted(form.sourceCode));
    // The low values start at the top and the high ones at 0, so the first row replaces them. A
    // source with no rows keeps 999 and 0 and fails against its form.
    int lowVolume = 99, highVolume = 0, lowPage = 999, highPage = 0;
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
      if (rows[slot][Field::sourceCode] != form.sourceCode) continue;
      const std::string_view pageRef = rows[slot][Field::pageRef];
      const std::size_t blank = pageRef.find(' ');
      const bool withVolume = form.withVolume && slot != kDsPageWithoutVolume;
      // If the blank is missing, blank is npos and blank + 1 wraps to 0, so substr returns the
      // whole text and does not throw. The assertion below then reports the row.
      const std::string_view page = withVolume ? pageRef.substr(blank + 1) : pageRef;
      if (withVolume) {
        const std::string_view volume = pageRef.substr(0, blank);
        // Fatal, and placed before the conversions, because std::stoi throws on text that does not
        // start with a number.
        ASSERT_TRUE(blank != std::string_view::npos && isNumber(volume, 1) && isNumber(page, 2))
            << where(slot, Field::pageRef) << " " << quoted(pageRef);
        lowVolume = std::min(lowVolume, std::stoi(std::string(volume)));
        highVolume = std::max(highVolume, std::stoi(std::string(volume)));
        volumeAndPage.insert(pageRef);
        ++recordsWithVolume;
      } else {
        ASSERT_TRUE(isNumber(pageRef, 3)) << where(slot, Field::pageRef) << " " << quoted(pageRef);
        pagesAlone.insert(pageRef);
        ++recordsWithPageAlone;
      }
      // The row is already counted as a page alone. Its page 160 must not reach the maximum, where
      // "DS" is expected to end at 61.
      if (slot == kDsPageWithoutVolume) continue;
      lowPage = std::min(lowPage, std::stoi(std::string(page)));
      highPage = std::max(highPage, std::stoi(std::string(page)));
    }
    // For a source without volumes the two still hold their starting values 99 and 0, so they are
    // not compared.
    if (form.withVolume) {
      EXPECT_EQ(lowVolume, form.lowestVolume);
      EXPECT_EQ(highVolume, form.highestVolume);
    }
    EXPECT_EQ(lowPage, form.lowestPage);
    EXPECT_EQ(highPage, form.highestPage);
  }
  EXPECT_EQ(pagesAlone.size(), 90u);
  EXPECT_EQ(volumeAndPage.size(), 44u);
  // The page-only sources have 438 rows, and the one "DS" row makes 439. The others have 218 less
  // that row, 217. Together they are 656, so no row has a source code that kPageForms does not
  // list.
  EXPECT_EQ(recordsWithPageAlone, 439);
  EXPECT_EQ(recordsWithVolume, 217);
}

// In the core block a named planet comes with a climate, "any" with none ("-"), save the
// three rows whose climate names a place while their planet is "any".
TEST_F(WholeCatalogue, CoreBlockClimateGoesWithPlanet) {
  const std::map<std::size_t, std::string_view> climateWithAnyPlanet = {
      {80, "Embroi"}, {218, "Embroi"}, {219, "Castrovel"}};
  // "-" is not in the set, so a named planet without a climate fails. The core block has 111 such
  // rows, the sum of these six climates in the counts above: 91 + 11 + 4 + 3 + 1 + 1.
  const std::set<std::string_view> climatesOfAPlace = {"any",       "warm",     "cold",
                                                       "temperate", "temerate", "[warmtemperate]"};
  for (std::size_t slot = 0; slot < kFirstSourceBlockSlot; ++slot) {
    const Row& row = rows[slot];
    const auto exception = climateWithAnyPlanet.find(slot);
    // The exceptions come first: their planet is "any" too, and the next branch would demand "-"
    // of them.
    if (exception != climateWithAnyPlanet.end()) {
      EXPECT_EQ(row[Field::planet], "any") << where(slot, Field::planet);
      EXPECT_EQ(row[Field::climate], exception->second) << where(slot, Field::climate);
    } else if (row[Field::planet] == "any") {
      EXPECT_EQ(row[Field::climate], "-") << where(slot, Field::climate) << " with planet \"any\"";
    } else {
      EXPECT_TRUE(climatesOfAPlace.count(row[Field::climate]))
          << where(slot, Field::climate) << " " << quoted(row[Field::climate]) << " with planet "
          << quoted(row[Field::planet]);
    }
  }
}

// Each source block holds one book, and in all of them the fields that describe a creature
// built like a character are left at their "none" texts.
TEST_F(WholeCatalogue, SourceBlocksHoldOneBookEachAndTheCommonTexts) {
  // The same two slots that kPlacedValues gives for the empty role.
  const std::set<std::size_t> emptyRole = {262, 274};
  // Declared outside the loops so that it carries the end of one block to the start of the next.
  std::size_t slot = kFirstSourceBlockSlot;
  for (const SourceBlock& block : kSourceBlocks) {
    // After "AIT" the slot is 261 + 21 = 282, which must be the first slot of "SS".
    EXPECT_EQ(block.firstSlot, slot) << quoted(block.sourceCode) << " does not follow the block before it";
    // Starts again from the block's own first slot, so a gap between two blocks is reported once
    // and does not shift the checks after it.
    for (slot = block.firstSlot; slot < block.firstSlot + block.rowCount; ++slot) {
      const Row& row = rows[slot];
      EXPECT_EQ(row[Field::sourceCode], block.sourceCode) << where(slot, Field::sourceCode);
      EXPECT_EQ(row[Field::role], emptyRole.count(slot) ? "" : "-") << where(slot, Field::role);
      // Only the three texts shared by all source blocks are checked here. The longer list of
      // solitary rows would not do, since the blocks before "AS" also use other organizations.
      for (const auto& [field, text] : kSourceBlockTexts) EXPECT_EQ(row[field], text) << where(slot, field);
    }
  }
  EXPECT_EQ(slot, kSlotCount) << "the source blocks end before the last slot";
}

// The core block writes its groups compactly, or as one of two fixed texts; the source blocks
// write English prose after "organization: ". The two blocks share no text. The core block's
// totals of compact and fixed texts are its own test's.
// A compact entry is a group word with an optional count, then companions, each a name with its
// own count: "clan(20+)+ShobhadWarleader(1)", "team(4-8bondedpairs)". Three texts break the
// pattern (en dashes; a companion without "+"; an empty count) and stand as placed values.
const std::set<std::size_t> kOddCompactSlots = {19, 42, 180};

TEST_F(WholeCatalogue, OrganizationTakesTheFormsOfItsBlock) {
  // A number, then an optional upper bound or plus sign, then optional letters: "1", "20+", "5-6"
  // and "4-8bondedpairs" all match.
  const std::string count = R"(\d+(-\d+|\+)?[a-z]*)";
  // In "clan(20+)+ShobhadWarleader(1)" the group is "clan" with count "20+", followed by one
  // companion. A group may go without a count, as in "pair", but a companion may not. Group words
  // are lower case only, while companions may have capitals.
  const std::string entry = "[a-z]+(\\(" + count + "\\))?(\\+[A-Za-z]+\\(" + count + "\\))*";
  const std::regex compactGroups(entry + "(," + entry + ")*");
  // Expected numbers of the two fixed texts by source. They cover all 18 "PW" rows but only a few
  // rows of the other three.
  const std::map<std::pair<std::string_view, std::string_view>, int> fixedBySource = {
      {{"organization:any,", "PW"}, 18},
      {{"organization:any,", "AA"}, 2},
      {{"organization:any,", "DS"}, 2},
      {{"organization:solitary,", "AA2"}, 16}};
  // For every source but "DF" the number is its whole row count. "AIT" and "SS" are left out
  // because they never use this text, and since the maps are compared whole, one such row there
  // would fail.
  const std::map<std::string_view, int> soloCommaBySource = {{"AA3", 109}, {"AA4", 110}, {"AS", 32},
                                                             {"TDA", 21},  {"TTC", 42},  {"DF", 9}};
  std::map<std::pair<std::string_view, std::string_view>, int> fixed;
  std::map<std::string_view, int> soloComma;
  int soloNoComma = 0;
  // Ordered sets, as std::set_intersection below needs both ranges sorted.
  std::set<std::string_view> core, source;
  std::string_view longest;
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    const std::string_view text = rows[slot][Field::organization];
    const std::string_view sourceCode = rows[slot][Field::sourceCode];
    // Length goes by characterCount and not size(), because an en dash takes three bytes in UTF-8.
    if (characterCount(text) > characterCount(longest)) longest = text;
    if (isCoreBlock(slot)) {
      // Comes before the branch for the fixed texts, so that these also take part in the
      // comparison of the two blocks.
      core.insert(text);
      if (text == "organization:any," || text == "organization:solitary,") {
        ++fixed[{text, sourceCode}];
        // The fixed texts begin with "organization" and would fail the checks below, which are
        // meant for compact texts.
        continue;
      }
      // The three odd texts skip only the pattern. They must still do without the prefix and
      // without blanks.
      if (!kOddCompactSlots.count(slot)) {
        // regex_match must use up the whole text, so a trailing comma or a stray character fails.
        EXPECT_TRUE(std::regex_match(text.begin(), text.end(), compactGroups))
            << where(slot, Field::organization) << " " << quoted(text);
      }
      EXPECT_FALSE(text.starts_with("organization"))
          << where(slot, Field::organization) << " " << quoted(text);
      EXPECT_EQ(text.find(' '), std::string_view::npos)
          << where(slot, Field::organization) << " " << quoted(text);
      continue;
    }
    source.insert(text);
    if (text == "organization: solitary,") ++soloComma[sourceCode];
    if (text == "organization: solitary") ++soloNoComma;
    // Slot 267 holds "organization:solitary or pair", with no blank after the colon, and is held
    // to that text by kPlacedValues.
    if (slot != 267) {
      EXPECT_TRUE(text.starts_with("organization: "))
          << where(slot, Field::organization) << " " << quoted(text);
    }
  }
  // Equal maps mean that no other source uses a fixed text, as an extra pair would be an extra
  // key.
  EXPECT_EQ(fixed, fixedBySource);
  EXPECT_EQ(soloComma, soloCommaBySource) << "\"organization: solitary,\" by source";
  EXPECT_EQ(soloNoComma, 7) << "\"organization: solitary\"";
  // As the blocks share no text, the 224 distinct organizations split into these 61 and 163 of the
  // core block.
  EXPECT_EQ(source.size(), 61u);
  std::vector<std::string_view> shared;
  std::set_intersection(core.begin(), core.end(), source.begin(), source.end(), std::back_inserter(shared));
  EXPECT_TRUE(shared.empty()) << "texts in both blocks: " << ::testing::PrintToString(shared);
  EXPECT_EQ(characterCount(longest), 150u) << quoted(longest);
}

}  // namespace
