// The filter options come out in the same order whatever locale the user runs under: C, C.UTF-8,
// no LANG at all, or English.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/option_comparer.h"
#include "catalogue/option_lists.h"
#include "catalogue_option_texts.h"
#include "engine/culture.h"

namespace {

using Texts = std::vector<std::string_view>;

void sortWithOptionComparer(Texts& texts) {
  std::sort(texts.begin(), texts.end(),
            [](std::string_view a, std::string_view b) { return catalogue::optionComparer(a, b) < 0; });
}

struct NamedList {
  const char* name;
  std::span<const std::string_view> inOrder;
};

const NamedList kLists[] = {
    {"sizes", catalogue_texts::kSizeValues},
    {"creature types", catalogue_texts::kCreatureTypeValues},
    {"environments", catalogue_texts::kEnvironmentValues},
    {"planets", catalogue_texts::kPlanetValues},
};

std::string localeTrace() { return "under locale " + engine::culture::currentLocaleName(); }

TEST(OptionOrder, SortsEveryCatalogueListIntoItsOrderFromReversedAndShuffledStarts) {
  SCOPED_TRACE(localeTrace());
  for (const NamedList& list : kLists) {
    const Texts expected(list.inOrder.begin(), list.inOrder.end());

    Texts reversed(expected.rbegin(), expected.rend());
    sortWithOptionComparer(reversed);
    EXPECT_EQ(reversed, expected) << list.name << ", from reversed";

    for (unsigned seed = 1; seed <= 20; ++seed) {
      Texts shuffled = expected;
      std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
      sortWithOptionComparer(shuffled);
      ASSERT_EQ(shuffled, expected) << list.name << ", shuffle seed " << seed;
    }
  }
}

TEST(OptionOrder, RanksEveryNeighbourPairStrictlyAndAntisymmetrically) {
  SCOPED_TRACE(localeTrace());
  // A sort that happens to land right could hide a comparer that ranks two texts equal.
  for (const NamedList& list : kLists) {
    for (std::size_t i = 1; i < list.inOrder.size(); ++i) {
      const std::string_view before = list.inOrder[i - 1];
      const std::string_view after = list.inOrder[i];
      EXPECT_LT(catalogue::optionComparer(before, after), 0) << before << " | " << after;
      EXPECT_GT(catalogue::optionComparer(after, before), 0) << after << " | " << before;
    }
  }
}

TEST(OptionOrder, DecidesTheTellingCasesByLetterThenSpaceHyphenAndApostropheThenLength) {
  SCOPED_TRACE(localeTrace());
  const Texts cases[] = {
      {"Akiton", "any", "Apostae"},     // case is no letter: "any" does not trail every capital
      {"Great Shadar", "GreatShadar"},  // the space counts, before any letter
      {"Nejeor IV", "Nejeor V", "Nejeor VI"},
      {"land", "lands"},
      {"cold", "cold aquatic"},
      {"warm", "warm desert", "warm forest", "warm mountains", "water"},
      {"Vesk-2", "Vesk-3", "Vesk-6", "Vesk-7", "Vharrine"},
      {"Arybus", "Ash'Akan", "Ashypso", "Astral Plane"},
      {"Calen 5", "Castrovel"},
      {"Vesk-10", "Vesk-2"},  // digits one by one, not as numbers
      {"any", "Any"},         // only texts equal but for case go by case: lower first
  };
  for (const Texts& inOrder : cases) {
    Texts reversed(inOrder.rbegin(), inOrder.rend());
    sortWithOptionComparer(reversed);
    EXPECT_EQ(reversed, inOrder) << "starting with " << inOrder.front();
  }
}

TEST(OptionOrder, KeepsTheNoFilterEntryFirstWhereverItWouldSort) {
  SCOPED_TRACE(localeTrace());
  const Texts planets(catalogue_texts::kPlanetValues.rbegin(), catalogue_texts::kPlanetValues.rend());
  const std::vector<std::string> options = catalogue::sortedOptions(planets, "Any Planet");
  ASSERT_EQ(options.size(), 103u);
  EXPECT_EQ(options[0], "Any Planet");
  EXPECT_EQ(options[8], "any");
  EXPECT_EQ(options[43], "Great Shadar");
  EXPECT_EQ(options[44], "GreatShadar");
  EXPECT_EQ(options[102], "Worlan");
  EXPECT_TRUE(std::equal(options.begin() + 1, options.end(), catalogue_texts::kPlanetValues.begin()));
}

}  // namespace
