// The run of slots 261 to 341: the source blocks "AIT", "SS" and "DF", checked against the facts
// the catalogue is known to hold: names and pages in slot order, the common texts, the value
// counts of each block, the organization texts and their dashes, the values only this run holds
// and the rows known in full. Every failure names the slot and field that is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/enemy_record.h"
#include "row_run_checks.h"

namespace {

using namespace row_run_checks;

constexpr std::size_t kFirstSlot = 261;
constexpr std::size_t kRowCount = 81;

const Volume kVolumes[] = {
    {"AIT",
     1,
     kEveryVolumePage,
     {"Carrion Dreg", "Endiffian", "Hobgar", "Mucilaginous Cloud", "Robot, Azlanti Adjutant", "Synapse Worm",
      "Thermatrod"}},
    {"AIT",
     2,
     kEveryVolumePage,
     {"Aeon Stone Nerwork", "Drake, Radiation", "Iztheptar", "Odheo", "Paralith", "Void Palm", "Xaarb"}},
    {"AIT",
     3,
     kEveryVolumePage,
     {"Archon, Power", "Carnivorous Crystal", "Comanide", "Entropy Slug", "Hulsa", "Robot, Azlanti Battle",
      "Twinsoul"}},
    {"SS",
     1,
     kEveryVolumePage,
     {"Crate Fiend", "Gloomwing", "Reklan", "Robot, Mining", "Tenebrous Worm", "Velstrac, Cantor",
      "Void Ooze"}},
    {"SS",
     2,
     kEveryVolumePage,
     {"Creeping Shade", "Ihonva", "Niaq", "Robot, Security", "Shadow Mastif", "Svartalfar",
      "Velstrac, Sexton"}},
    {"SS",
     3,
     kEveryVolumePage,
     {"Plague Ooze", "Giant, Shadow", "Kayal", "Mementor", "Shodrav", "Velstrac, Heretic", "Vespers Hound"}},
    {"DF",
     1,
     {55, 56, 58, 59, 60, 61},
     {"Azer", "Devil, IMP", "Fire Whale", "Genie, Efreeti", "Planar Scion, Ifrit", "Protean, rifti"}},
    {"DF",
     2,
     {55, 56, 58, 59, 60, 61},
     {"Genie, Janni", "Mephit", "Planar Scion, Suli", "Planar Scion, Sylph", "Salamander", "Thoqqua"}},
    {"DF",
     3,
     {55, 56, 57, 58, 59, 60, 60},
     {"Genie, Djinni", "Ghul", "Photonic Anomaly", "Protocite Reclaimer", "Protocite Speaker", "Wysp",
      "Wysp Conductor"}},
    {"DF",
     4,
     kEveryVolumePage,
     {"Dimensional Shambler", "Magma Ooze", "Magmin", "Pyric Harbinger", "Pyric Heliacus", "Pyric Revenant",
      "Pyric Wraith"}},
    {"DF",
     5,
     {55, 56, 57, 58, 60, 61},
     {"Anassanoi", "Chomurk", "Devil, Hacker (Lislaroth)", "Genie, Shaitan", "Planar Scion, Oread",
      "Xaxmellia"}},
    {"DF",
     6,
     kEveryVolumePage,
     {"Genie, Marid", "Neotophet", "Onkushu", "Planar Scion, Undine", "Rheonnaghan", "Sentinel Tree",
      "Tumbletooth Swarm"}},
};

// Counts of one field in each block, in the order "AIT", "SS", "DF".
const BlockCounts kBlockCounts[] = {
    {Field::crText,
     {{{"1/3", 1},
       {"1", 1},
       {"2", 1},
       {"3", 3},
       {"4", 3},
       {"5", 3},
       {"6", 2},
       {"7", 3},
       {"8", 1},
       {"9", 1},
       {"10", 1},
       {"11", 1}},
      {{"3", 1}, {"4", 2}, {"5", 1}, {"6", 1}, {"7", 4}, {"8", 3}, {"9", 3}, {"10", 2}, {"11", 2}, {"13", 2}},
      {{"1/2", 1},
       {"1", 4},
       {"2", 6},
       {"3", 3},
       {"4", 2},
       {"5", 5},
       {"6", 2},
       {"7", 3},
       {"8", 5},
       {"9", 1},
       {"10", 3},
       {"13", 1},
       {"15", 1},
       {"16", 1},
       {"17", 1}}}},
    {Field::size,
     {{{"fine", 1}, {"tiny", 2}, {"small", 2}, {"medium", 11}, {"large", 4}, {"huge", 1}},
      {{"small", 2}, {"medium", 12}, {"large", 7}},
      {{"tiny", 5},
       {"small", 3},
       {"medium", 17},
       {"large", 10},
       {"huge", 1},
       {"gargantuan", 1},
       {"colossal", 2}}}},
    {Field::creatureType,
     {{{"outsider", 1},
       {"magical beast", 4},
       {"construct", 3},
       {"fey", 2},
       {"ooze", 2},
       {"undead", 1},
       {"humanoid", 2},
       {"aberration", 2},
       {"vermin", 2},
       {"plant", 1},
       {"dragon", 1}},
      {{"outsider", 10},
       {"magical beast", 2},
       {"construct", 2},
       {"fey", 2},
       {"ooze", 2},
       {"humanoid", 1},
       {"vermin", 1},
       {"monstrous humanoid", 1}},
      {{"outsider", 23},
       {"magical beast", 3},
       {"construct", 3},
       {"fey", 1},
       {"ooze", 1},
       {"undead", 4},
       {"humanoid", 1},
       {"aberration", 1},
       {"plant", 1},
       {"starship ooze", 1}}}},
    {Field::sourceCode, {{{"AIT", 21}}, {{"SS", 21}}, {{"DF", 39}}}},
};

// Counts of one field over the whole run.
const FieldCounts kRunCounts[] = {
    {Field::alignment,
     {{"N", 41}, {"NE", 9}, {"LE", 9}, {"CN", 8}, {"CE", 6}, {"LN", 3}, {"NG", 2}, {"CG", 2}, {"LG", 1}}},
    {Field::environment,
     {{"any", 55},
      {"land", 5},
      {"urban", 5},
      {"underground", 4},
      {"vacuum", 3},
      {"forest", 2},
      {"warm", 2},
      {"cold", 1},
      {"sky", 1},
      {"solar", 1},
      {"warm desert", 1},
      {"warm mountains", 1}}},
    {Field::planet,
     {{"any", 35},
      {"Shadow Plane", 14},
      {"Plane of Fire", 6},
      {"Elemental Planes", 3},
      {"Azlanti Star Empire", 2},
      {"Hell", 2},
      {"Noma", 2},
      {"Verces", 2},
      {"Arybus", 1},
      {"Aucturn", 1},
      {"Daimalkan", 1},
      {"Diaspora", 1},
      {"Earth", 1},
      {"Great Shadar", 1},
      {"Heaven", 1},
      {"Kahlannal", 1},
      {"Maelstrom", 1},
      {"Material and Ethereal Planes", 1},
      {"Nakondis", 1},
      {"Plane of Air", 1},
      {"Plane of Earth", 1},
      {"Plane of Water", 1},
      {"Taekah III", 1}}},
};

// "any" in environment, in planet, and in both, for each block. The last figure is this run's
// share of the catalogue's 266 records with both "any", as agreed with the other runs.
struct AnyCounts {
  std::string_view sourceCode;
  int environment;
  int planet;
  int both;
};
const AnyCounts kAnyCounts[] = {{"AIT", 11, 13, 7}, {"SS", 14, 2, 1}, {"DF", 30, 20, 16}};

// Values that no slot outside this run holds.
const OwnValue kOwnValues[] = {
    {Field::sourceCode, "AIT"},
    {Field::sourceCode, "SS"},
    {Field::sourceCode, "DF"},
    {Field::role, "", {262, 274}},
    {Field::creatureType, "starship ooze", {317}},
    {Field::environment, "warm desert", {290}},
    {Field::planet, "Arybus", {274}},
    {Field::planet, "Daimalkan", {334}},
    {Field::planet, "Earth"},
    {Field::planet, "Elemental Planes"},
    {Field::planet, "Great Shadar", {278}},
    {Field::planet, "Kahlannal"},
    {Field::planet, "Material and Ethereal Planes"},
    {Field::planet, "Nakondis", {263}},
    {Field::planet, "Noma"},
    {Field::planet, "Plane of Air"},
    {Field::planet, "Plane of Earth"},
    {Field::planet, "Plane of Fire"},
    {Field::planet, "Plane of Water"},
    {Field::planet, "Taekah III", {282}},
};
// Every other value of these fields in the run also stands in other runs.
constexpr Field kFieldsOwnedInFull[] = {Field::crText, Field::role,         Field::alignment,
                                        Field::size,   Field::creatureType, Field::environment,
                                        Field::planet, Field::climate,      Field::sourceCode};

// The rows known in full, all fourteen fields.
const std::map<std::size_t, Row> kFullRows = {
    {261,
     {"Carrion Dreg", "4", "-", "-", "NE", "medium", "undead", "subtype:-,", "any", "any", "-",
      "organization: solitary or abattor (2-10)", "AIT", "1 55"}},
    {262,
     {"Endiffian", "3", "", "-", "CN", "medium", "humanoid", "subtype:-,", "any", "any", "-",
      "organization: solitary or cell (2-5)", "AIT", "1 56"}},
    {263,
     {"Hobgar", "1/3", "-", "-", "N", "tiny", "magical beast", "subtype:-,", "forest", "Nakondis", "-",
      "organization: solitary, pair, or pack (3-20)", "AIT", "1 57"}},
    {267,
     {"Thermatrod", "3", "-", "-", "CN", "large", "magical beast", "subtype:-,", "warm mountains", "any", "-",
      "organization:solitary or pair", "AIT", "1 61"}},
    {274,
     {"Xaarb", "5", "", "-", "N", "medium", "magical beast", "subtype:-,", "any", "Arybus", "-",
      "organization: solitary, pair, crew (3\u201312), or squadron (13\u201330)", "AIT", "2 61"}},
    {278,
     {"Entropy Slug", "4", "-", "-", "NE", "medium", "magical beast", "subtype:-,", "underground",
      "Great Shadar", "-", "organization: solitary, pair or cornucopia (3-30)", "AIT", "3 58"}},
    {279,
     {"Hulsa", "10", "-", "-", "CN", "medium", "fey", "subtype:-,", "any", "any", "-",
      "organization: solitary, pair or constellation (3-5)", "AIT", "3 59"}},
    {282,
     {"Crate Fiend", "3", "-", "-", "N", "medium", "vermin", "subtype:-,", "urban", "Taekah III", "-",
      "organization: solitary, pair, or rack (3-5)", "SS", "1 55"}},
    {290,
     {"Ihonva", "4", "-", "-", "NE", "medium", "monstrous humanoid", "subtype:-,", "warm desert", "Verces",
      "-", "organization: solitary, pair, raid (3\u201312), or tribe (20+)", "SS", "2 56"}},
    {303,
     {"Azer", "2", "-", "-", "LN", "medium", "outsider", "subtype:-,", "any", "Plane of Fire", "-",
      "organization: solitary,pair, order (3\u20136), guild (11\u201320), and union (30\u2013100)", "DF",
      "1 55"}},
    {317,
     {"Photonic Anomaly", "5", "-", "-", "CN", "huge", "starship ooze", "subtype:-,", "solar", "any", "-",
      "organization: solitary", "DF", "3 57"}},
    {320,
     {"Wysp", "2", "-", "-", "N", "tiny", "outsider", "subtype:-,", "any", "Elemental Planes", "-",
      "organization: solitary, cloud (2\u20138), retinue (3\u20136 plus another creature with a matching "
      "elemental subtype), or symphony (5\u201320 plus one wysp conductor)",
      "DF", "3 60"}},
    {321,
     {"Wysp Conductor", "8", "-", "-", "N", "tiny", "outsider", "subtype:-,", "any", "Elemental Planes", "-",
      "organization: solitary or symphony (one plus 5 -20 wysps)", "DF", "3 60"}},
    {334,
     {"Xaxmellia", "17", "-", "-", "N", "colossal", "magical beast", "subtype:-,", "any", "Daimalkan", "-",
      "organization: solitary,", "DF", "5 61"}},
};

const std::set<std::size_t> kBareSolitarySlots = {268, 273, 281, 300, 317, 323, 326};
constexpr std::size_t kFirstCommaSolitarySlot = 333;
constexpr int kEnDashRows = 14;
// All the prose organization texts of the source blocks that are not "solitary," come from this run.
constexpr std::size_t kDistinctOrganizations = 61;

class AitSsDfRun : public RowRunTest<kFirstSlot, kRowCount> {};

// A number range written with the hyphen, such as "1-4".
bool holdsHyphenRange(std::string_view text) {
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == '-' && digit(text[i - 1]) && digit(text[i + 1])) return true;
  return false;
}

int countIf(std::span<const Row> rows, bool (*test)(const Row&)) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), test));
}

TEST_F(AitSsDfRun, NamesSourcesAndPagesStandInSlotOrder) { expectVolumesInSlotOrder(kVolumes); }

TEST_F(AitSsDfRun, EveryRowHoldsTheCommonTexts) {
  expectEveryRowHolds(kSourceBlockTexts);
  for (std::size_t slot = kFirstSlot; slot < kRunEnd; ++slot) {
    const bool emptyRole = slot == 262 || slot == 274;
    EXPECT_EQ(at(slot, Field::role), emptyRole ? "" : "-") << where(slot, Field::role);
  }
}

TEST_F(AitSsDfRun, ValueCountsOfEachBlockAndOfTheRun) {
  expectBlockCounts(kBlockCounts);
  expectCounts(kRunCounts);
}

TEST_F(AitSsDfRun, AnyEnvironmentAndPlanetInEachBlock) {
  for (const AnyCounts& expected : kAnyCounts) {
    const std::span<const Row> rowsOfBlock = block(expected.sourceCode).rows;
    EXPECT_EQ(countIf(rowsOfBlock, [](const Row& r) { return r[Field::environment] == "any"; }),
              expected.environment)
        << expected.sourceCode;
    EXPECT_EQ(countIf(rowsOfBlock, [](const Row& r) { return r[Field::planet] == "any"; }), expected.planet)
        << expected.sourceCode;
    EXPECT_EQ(bothAnyCount(rowsOfBlock), expected.both) << expected.sourceCode;
  }
}

// "Shadow Plane" is the shadow block's world, "Plane of Fire" the fire block's.
TEST_F(AitSsDfRun, BlockWorldsStayInTheirBlocks) {
  const std::pair<std::string_view, std::string_view> worlds[] = {{"Shadow Plane", "SS"},
                                                                  {"Plane of Fire", "DF"}};
  for (std::size_t slot = kFirstSlot; slot < kFirstSlot + kRowCount; ++slot)
    for (const auto& [planet, sourceCode] : worlds)
      if (at(slot, Field::planet) == planet) {
        EXPECT_EQ(at(slot, Field::sourceCode), sourceCode) << where(slot, Field::planet);
      }
}

TEST_F(AitSsDfRun, RowsKnownInFullHoldAllFourteenFields) { expectRowsInFull(kFullRows); }

TEST_F(AitSsDfRun, OrganizationTextsFollowTheProseForms) {
  std::set<std::string_view> distinct;
  std::set<std::string_view> distinctWithEnDash;
  int enDashRows = 0;
  for (std::size_t slot = kFirstSlot; slot < kFirstSlot + kRowCount; ++slot) {
    const std::string_view text = at(slot, Field::organization);
    distinct.insert(text);
    if (text.find(kEnDash) != std::string_view::npos) {
      ++enDashRows;
      distinctWithEnDash.insert(text);
    }
    if (slot == 267) {
      EXPECT_EQ(text, "organization:solitary or pair") << where(slot, Field::organization);
      continue;
    }
    EXPECT_TRUE(text.starts_with("organization: ")) << where(slot, Field::organization);
    EXPECT_EQ(text == "organization: solitary", kBareSolitarySlots.contains(slot))
        << where(slot, Field::organization);
    EXPECT_EQ(text == "organization: solitary,", slot >= kFirstCommaSolitarySlot)
        << where(slot, Field::organization);
  }
  EXPECT_EQ(enDashRows, kEnDashRows);
  EXPECT_EQ(distinctWithEnDash.size(), static_cast<std::size_t>(kEnDashRows))
      << "no two en dash rows share a text";
  EXPECT_EQ(distinct.size(), kDistinctOrganizations);

  // The one text that writes its ranges with both dashes.
  const std::string_view heretic = at(301, Field::organization);
  EXPECT_NE(heretic.find(kEnDash), std::string_view::npos) << where(301, Field::organization);
  EXPECT_TRUE(holdsHyphenRange(heretic)) << where(301, Field::organization);
}

TEST_F(AitSsDfRun, ItsOwnValuesStandInNoOtherRun) {
  expectOwnValues(kOwnValues);
  expectOwnValuesOf(kFieldsOwnedInFull, kOwnValues);
}

// "Shadow Plane" stands in one row outside "SS", slot 100 of the core block; "Daimalkan" of slot
// 334 is another world than the "Daimalko" of four rows in other runs.
TEST_F(AitSsDfRun, WorldsNamedAlikeElsewhere) {
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::planet, "Shadow Plane"), Slots{100});
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::planet, "Daimalko"), (Slots{12, 231, 259, 505}));
  EXPECT_EQ(slotsHolding(Field::planet, "Daimalko"), Slots{});
}

// "Hobgar" is the one record of CR "1/3" outside the core block, the eighth and last of its
// bucket after the seven of slots 0 to 6.
TEST_F(AitSsDfRun, HobgarIsTheOnlyCrOneThirdOutsideTheCoreBlock) {
  EXPECT_EQ(slotsHolding(Field::crText, "1/3"), Slots{263});
  EXPECT_EQ(slotsOutsideRun(kFirstSlot, Field::crText, "1/3"), (Slots{0, 1, 2, 3, 4, 5, 6}));
}

// The other "Thermatrod" and "Hulsa", in "AA4", agree with these in all but organization, source
// and page.
TEST_F(AitSsDfRun, NamesRepeatedInAa4DifferOnlyInThatBlocksTexts) {
  const TwinRecord twins[] = {
      {267,
       644,
       {{Field::organization, "organization: solitary,"},
        {Field::sourceCode, "AA4"},
        {Field::pageRef, "124"}}},
      {279,
       580,
       {{Field::organization, "organization: solitary,"},
        {Field::sourceCode, "AA4"},
        {Field::pageRef, "48"}}},
  };
  expectTwinsAlikeSave(twins);
}

// The rows a "fine" or "colossal" size search finds here: the one fine row is the construct of
// CR "11" (one of the catalogue's four fine constructs), and the two colossal rows are those of
// CR "16" and "17".
TEST_F(AitSsDfRun, FineAndColossalRows) {
  EXPECT_EQ(
      typeAndCrOfSize("fine"),
      (std::map<std::size_t, std::pair<std::string_view, std::string_view>>{{268, {"construct", "11"}}}));
  EXPECT_EQ(crOfSize("colossal"), (std::map<std::size_t, std::string_view>{{305, "16"}, {334, "17"}}));
}

// The empty roles are checked with the common texts.
TEST_F(AitSsDfRun, TextsAreTrimmedAndPlainAsciiBeyondTheEnDash) {
  expectPlainTrimmedTexts([](std::size_t, Field field, std::string_view text) -> std::optional<std::string> {
    if (field == Field::role && text.empty()) return std::nullopt;
    return field == Field::organization ? enDashesAsHyphens(text) : std::string(text);
  });
}

}  // namespace
