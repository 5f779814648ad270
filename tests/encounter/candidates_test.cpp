/*
 * Pins down which catalogue records pass the form's source toggles and filter drop-downs, and in
 * what order they come out. The fixture fills the CR buckets with a few rows, each test changes
 * the form, and the candidate lists are then built anew from both. A record needs a ticked source
 * and a match on every set filter. Later tests damage the form or remove the catalogue and check
 * which error is raised, and when the form is read at all.
 */
#include "encounter/candidates.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "encounter_scene.h"
#include "testing/failure.h"

namespace {

using namespace encounter_test;
using Names = std::vector<std::string>;

// Positions in the scene's drop-down array. The enum is unscoped so that its values index the
// array directly.
enum Filter : std::size_t { sizeFilter = 1, creatureTypeFilter = 2, environmentFilter = 3, planetFilter = 4 };

// The rows cover the source cases as well as the filters: "CRB", "aa", "AA44" and "A" match no
// toggle, so those four records stay out even with every source on.
struct Candidates : ::testing::Test {
  EncounterScene s;

  Candidates() {
    s.listaEnemies = bucketsOf({
        row("Alpha", "1/3", "AA", "tiny", "outsider", "any", "any"),
        row("Bravo", "1/3", "PW", "Large", "Construct", "forest", "Akiton"),
        row("Monark", "1", "CRB", "medium", "humanoid", "any", "any"),
        row("Lowercase Source", "1", "aa", "medium", "humanoid", "any", "any"),
        row("Charlie", "1", "AA2", "large", "humanoid", "urban", "any"),
        row("Delta", "25", "TDA", "colossal", "dragon", "any", "Apostae"),
        row("Echo", "1/3", "DS", "tiny", "construct", "urban", "any"),
        row("Longer Source", "1", "AA44"),
        row("Shorter Source", "1", "A"),
    });
  }

  // Reads the form on each call, so a toggle or drop-down changed between two calls takes effect.
  // The lists hold pointers into the buckets of listaEnemies and must not be used after that
  // catalogue is replaced.
  encounter::CandidatesByCr build() { return encounter::buildCandidates(s.listaEnemies.get(), &s.form); }

  // Every candidate's name, bucket after bucket.
  Names candidateNames() {
    Names names;
    for (const auto& list : build()) {
      // The first dereference goes from the list's pointer to the bucket's RecordRef, the second
      // to the record itself.
      for (const catalogue::RecordRef* record : list) names.emplace_back((**record)[catalogue::Field::name]);
    }
    return names;
  }
};

TEST_F(Candidates, AllSourcesAndNoFilterKeepEveryRecordWithANamedSourceInCatalogueOrder) {
  // The order is by bucket first, then by row: Echo (CR 1/3) precedes Charlie (CR 1) although its
  // row comes later.
  EXPECT_EQ(candidateNames(), (Names{"Alpha", "Bravo", "Echo", "Charlie", "Delta"}));
}

TEST_F(Candidates, TheListsHoldTheCatalogueRecordsThemselvesInTheirBuckets) {
  const auto candidates = build();
  const auto& buckets = *s.listaEnemies;
  ASSERT_EQ(candidates[0].size(), 3u);
  // Comparing addresses shows that the list points at the bucket's own element and not at an equal
  // copy.
  EXPECT_EQ(candidates[0][0], &buckets[0][0]);
  EXPECT_EQ(candidates[0][2], &buckets[0][2]);
  ASSERT_EQ(candidates[2].size(), 1u);
  // Charlie is third in the CR 1 bucket, behind two records without a matching toggle, so the
  // candidate's index differs from the bucket's.
  EXPECT_EQ(candidates[2][0], &buckets[2][2]);
  ASSERT_EQ(candidates[22].size(), 1u);
  for (std::size_t slot : {1u, 3u, 21u}) EXPECT_TRUE(candidates[slot].empty()) << slot;
}

TEST_F(Candidates, SourceTogglesChooseTheBooksByTheirExactCodes) {
  const struct {
    std::vector<std::string_view> on;
    Names candidates;
  } cases[] = {
      {{}, {}},
      {{"AA"}, {"Alpha"}},  // "aa" differs in letter case and matches no toggle
      {{"PW", "TDA"}, {"Bravo", "Delta"}},
      {{"AA2", "AA3", "AA4", "DS", "AIT", "SS", "DF", "AS", "TTC"}, {"Echo", "Charlie"}},
  };
  for (const auto& c : cases) {
    for (std::size_t k = 0; k < s.toggles.size(); ++k) {
      // Sets every toggle, on or off, so nothing carries over from the previous case. Toggle k
      // belongs to kSourceCodes[k].
      s.toggles[k]->isOn = std::find(c.on.begin(), c.on.end(), kSourceCodes[k]) != c.on.end();
    }
    EXPECT_EQ(candidateNames(), c.candidates) << c.on.size() << " toggles on";
  }
}

// A code is a book's only when it is the whole text: a longer or shorter text that begins like
// one, or differs in a byte past the third, is no book's.
TEST_F(Candidates, ASourceCodeIsTickedOnlyByItsWholeText) {
  s.onlySources({"AA", "AA2", "TDA"});
  // Read after the toggles are set; the one filter then serves all the cases.
  const encounter::FormFilter filter = encounter::readFormFilter(&s.form);
  const struct {
    std::string_view code;
    bool ticked;
  } cases[] = {
      {"AA", true},
      {"AA2", true},
      {"TDA", true},
      {"AA3", false},
      {"A", false},
      {"AA2X", false},
      {"AA22", false},
      {"TDAS", false},
      {"TDA ", false},
      {"", false},
      {"aa", false},
      {"PW", false},
      {std::string_view("AA2\0", 4), false},
      {"TDATDA", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encounter::sourceIsTicked(c.code, filter), c.ticked) << '"' << c.code << '"';
  }
}

TEST_F(Candidates, NoSourceOnLeavesEveryListEmptyWhateverTheFilters) {
  s.onlySources({});
  // "tiny" alone would let Alpha and Echo through, so the empty lists come from the sources.
  s.setFilter(sizeFilter, {"colossal", "large", "tiny"}, "tiny");
  for (const auto& list : build()) EXPECT_TRUE(list.empty());
}

// Monark and Lowercase Source also have "any" as environment and planet, but are missing from
// those results because the source test drops them. Options that differ only in case, such as
// "construct" and "Construct", select the same records.
TEST_F(Candidates, SetFiltersMatchTheirFieldRegardlessOfLetterCase) {
  const struct {
    Filter filter;
    std::vector<std::string> options;
    std::string chosen;
    Names candidates;
  } cases[] = {
      {sizeFilter, {"colossal", "large", "Large", "medium", "tiny"}, "large", {"Bravo", "Charlie"}},
      {sizeFilter, {"colossal", "large", "medium", "tiny"}, "colossal", {"Delta"}},
      {creatureTypeFilter, {"construct", "Construct", "dragon"}, "construct", {"Bravo", "Echo"}},
      {creatureTypeFilter, {"construct", "Construct", "dragon"}, "Construct", {"Bravo", "Echo"}},
      // "any" is a value of its own, not the no-filter entry.
      {environmentFilter, {"any", "forest", "urban"}, "any", {"Alpha", "Delta"}},
      {planetFilter, {"Akiton", "any", "Apostae"}, "Akiton", {"Bravo"}},
      {planetFilter, {"Akiton", "any", "Apostae"}, "any", {"Alpha", "Echo", "Charlie"}},
  };
  for (const auto& c : cases) {
    s.setFilter(c.filter, c.options, c.chosen);
    EXPECT_EQ(candidateNames(), c.candidates) << "filter " << c.filter << " on " << c.chosen;
    // Back to the no-filter entry; otherwise this filter would still apply when the next case sets
    // another drop-down.
    s.dropdowns[c.filter]->value = 0;
  }
}

TEST_F(Candidates, SetFiltersAllHaveToMatch) {
  s.setFilter(sizeFilter, {"large", "tiny"}, "tiny");
  s.setFilter(creatureTypeFilter, {"construct", "outsider"}, "construct");
  // Alpha is tiny but an outsider, and Bravo is a construct but large, so only Echo meets both.
  // Echo is urban, which empties the result once "forest" is added.
  EXPECT_EQ(candidateNames(), Names{"Echo"});
  s.setFilter(environmentFilter, {"forest", "urban"}, "forest");
  EXPECT_EQ(candidateNames(), Names{});
}

TEST_F(Candidates, TheFilterTestOfOneRecordIsItsSourceAndEverySetFilter) {
  const auto& buckets = *s.listaEnemies;
  const catalogue::EnemyRecord& bravo = *buckets[0][1];
  // Reads the form again at every call, so each expectation sees the change made just before it.
  const auto passes = [&] { return encounter::passesFilters(bravo, encounter::readFormFilter(&s.form)); };
  EXPECT_TRUE(passes());
  s.setFilter(sizeFilter, {"large", "tiny"}, "large");
  EXPECT_TRUE(passes());
  s.toggles[4]->isOn = false;  // PW
  EXPECT_FALSE(passes());
}

TEST_F(Candidates, AFormThatCannotBeReadFailsTheBuild) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*breakForm)(EncounterScene&);
  };
  const Case cases[] = {
      {"a filter index past its options", [](EncounterScene& s) { s.dropdowns[planetFilter]->value = 1; }},
      {"a negative filter index", [](EncounterScene& s) { s.dropdowns[sizeFilter]->value = -1; }},
      {"an empty option list at index 0",
       [](EncounterScene& s) { s.dropdowns[environmentFilter]->options.clear(); }},
      {"four drop-downs", [](EncounterScene& s) { s.scene.destroy(*s.scene.find("Any Planet")); }},
      {"eleven toggles", [](EncounterScene& s) { s.scene.destroy(*s.scene.find("TDA")); }},
  };
  for (const Case& c : cases) {
    // A new scene per case, because the damage is permanent: destroyed objects do not come back.
    EncounterScene broken;
    // The "CRB" record matters for the eleven-toggle case. It matches none of the toggles present,
    // so the search runs on to the missing twelfth; "AA" alone would be settled earlier.
    broken.listaEnemies = bucketsOf({row("Alpha", "1/3", "AA"), row("Monark", "20", "CRB")});
    c.breakForm(broken);
    EXPECT_THROW(encounter::buildCandidates(broken.listaEnemies.get(), &broken.form), std::out_of_range)
        << c.what;
  }
}

TEST_F(Candidates, AFormWithFewerTogglesFailsOnlyForACodeThatReachesTheMissingOnes) {
  s.scene.destroy(*s.scene.find("TDA"));
  // "AA" and "TTC" are found among the eleven remaining toggles, so the missing last one is never
  // needed.
  s.listaEnemies = bucketsOf({row("Alpha", "1/3", "AA"), row("Bravo", "1/2", "TTC")});
  EXPECT_EQ(candidateNames(), (Names{"Alpha", "Bravo"}));
  s.listaEnemies = bucketsOf({row("Alpha", "1/3", "AA"), row("Delta", "25", "TDA")});
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { build(); }),
            "the encounter form has 11 toggles; the creature filter needs 12");
}

TEST_F(Candidates, WithoutTheCatalogueTheBuildFails) {
  // The build is then given a null catalogue pointer.
  s.listaEnemies.reset();
  EXPECT_THROW(build(), std::out_of_range);
}

TEST_F(Candidates, AFormShortOfDropDownsOrUnsetSaysWhatItLacks) {
  s.scene.destroy(*s.scene.find("Any Planet"));
  EXPECT_EQ(support::failureOf<std::out_of_range>([&] { build(); }),
            "the encounter form has 4 drop-downs; the creature filter needs 5");
  EXPECT_THROW(encounter::buildCandidates(s.listaEnemies.get(), nullptr), std::logic_error);
  // With empty buckets the missing form goes unnoticed, because it is read only once there is a
  // record to test.
  s.listaEnemies = std::make_unique<catalogue::CrBuckets>();
  EXPECT_NO_THROW(encounter::buildCandidates(s.listaEnemies.get(), nullptr))
      << "no record, no reading of the form";
}

}  // namespace
