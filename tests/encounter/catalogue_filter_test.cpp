// The filters on the built-in catalogue, as the catalogue build leaves it and the form's filter
// drop-downs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "catalogue/catalogue_build.h"
#include "catalogue/catalogue_rows.h"
#include "encounter/candidates.h"
#include "encounter_scene.h"

namespace {

using namespace encounter_test;
using Sizes = std::array<std::size_t, catalogue::kCrSlotCount>;

// Positions in the scene's drop-down array, used directly as indexes.
enum Filter : std::size_t { sizeFilter = 1, creatureTypeFilter = 2, environmentFilter = 3, planetFilter = 4 };

// Starts each test with the real catalogue, all sources on and no filter set. Tests then change
// the form and count what is left in each CR slot.
struct BuiltInCatalogue : ::testing::Test {
  EncounterScene s;

  // The row count is checked here and not in a constructor because ASSERT_EQ returns from the
  // function it stands in. A fatal failure in SetUp also keeps the test body from running on a
  // wrong catalogue.
  void SetUp() override {
    const auto rows = catalogue::catalogueRows();
    ASSERT_EQ(rows.size(), 656u) << "the catalogue holds " << rows.size() << " rows";
    // Fills the CR buckets and also the form's filter options, which choose() searches.
    catalogue::buildCatalogue(rows, &s.form, s.listaEnemies);
  }

  // Selects by option text, matched exactly, so the tests do not depend on an option's position. A
  // missing option ends only this function, not the calling test, though the test is still marked
  // as failed. The choice stays set until the drop-down is changed again.
  void choose(Filter filter, const std::string& option) {
    engine::Dropdown& d = *s.dropdowns[filter];
    const auto at = std::find(d.options.begin(), d.options.end(), option);
    ASSERT_NE(at, d.options.end()) << option;
    d.value = static_cast<int>(at - d.options.begin());
  }

  // Builds the candidates anew from the current form and returns how many each CR slot holds,
  // lowest CR first.
  Sizes sizes() {
    Sizes result{};
    const auto candidates = encounter::buildCandidates(s.listaEnemies.get(), &s.form);
    for (std::size_t j = 0; j < candidates.size(); ++j) result[j] = candidates[j].size();
    return result;
  }

  static std::size_t total(const Sizes& sizes) {
    // The typed zero makes the sum a std::size_t; a plain 0 would add up in int.
    return std::accumulate(sizes.begin(), sizes.end(), std::size_t{0});
  }
};

TEST_F(BuiltInCatalogue, EverySourceAndNoFilterKeepAllButTheOneRecordNoToggleNames) {
  const Sizes expected{8, 26, 40, 48, 59, 49, 53, 48, 47, 49, 39, 35, 27, 27, 24, 18, 11, 16, 13, 7, 7, 3, 1};
  EXPECT_EQ(sizes(), expected);
  // One less than the 656 rows loaded: the record with source "CRB" has no toggle.
  EXPECT_EQ(total(sizes()), 655u);
  for (const auto& list : encounter::buildCandidates(s.listaEnemies.get(), &s.form)) {
    for (const catalogue::RecordRef* record : list)
      EXPECT_NE((**record)[catalogue::Field::sourceCode], "CRB");
  }
}

TEST_F(BuiltInCatalogue, TheLowestListKeepsCatalogueOrder) {
  const std::vector<std::string> all{"Tiny Elemental",
                                     "Space Goblin Zaperator",
                                     "Skittermander Whelp",
                                     "Symbiend",
                                     "Elebrian",
                                     "Khefak",
                                     "Squox",
                                     "Hobgar"};
  const auto names = [&] {
    std::vector<std::string> found;
    const auto candidates = encounter::buildCandidates(s.listaEnemies.get(), &s.form);
    for (const catalogue::RecordRef* record : candidates[0]) {
      found.emplace_back((**record)[catalogue::Field::name]);
    }
    return found;
  };
  EXPECT_EQ(names(), all);
  s.onlySources({"AA"});
  // The four "AA" creatures stand first in this bucket, so the expected names are simply the first
  // half of the full list.
  EXPECT_EQ(names(), std::vector<std::string>(all.begin(), all.begin() + 4));
}

TEST_F(BuiltInCatalogue, OneSourceKeepsOnlyItsBook) {
  s.onlySources({"PW"});
  EXPECT_EQ(sizes(), (Sizes{0, 1, 2, 1, 2, 2, 2, 2, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(total(sizes()), 18u);
  // Replaces the previous selection instead of adding to it: the total becomes 21, not 18 + 21.
  s.onlySources({"TDA"});
  EXPECT_EQ(sizes(), (Sizes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 4, 1, 0, 5, 4, 2, 2, 1, 0}));
  EXPECT_EQ(total(sizes()), 21u);
  s.onlySources({});
  EXPECT_EQ(total(sizes()), 0u);
}

TEST_F(BuiltInCatalogue, FiltersOnTheirOptions) {
  choose(environmentFilter, "any");
  EXPECT_EQ(total(sizes()), 446u);
  // Filters add up, so each drop-down is put back to entry 0 before the next one is tested alone.
  s.dropdowns[environmentFilter]->value = 0;
  EXPECT_EQ(total(sizes()), 655u) << "the no-filter entry is not the value \"any\"";
  choose(planetFilter, "any");
  EXPECT_EQ(total(sizes()), 372u);
  s.dropdowns[planetFilter]->value = 0;

  choose(sizeFilter, "colossal");
  EXPECT_EQ(sizes(), (Sizes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 2, 2, 1}));
  s.dropdowns[sizeFilter]->value = 0;

  choose(creatureTypeFilter, "starship ooze");
  EXPECT_EQ(sizes(), (Sizes{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Here two filters are meant to work together: choosing "construct" replaces "starship ooze" in
  // the same drop-down, and "fine" narrows it to four records.
  choose(sizeFilter, "fine");
  choose(creatureTypeFilter, "construct");
  EXPECT_EQ(sizes(), (Sizes{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
