// The catalogue build as start-up runs it, on a scene with the encounter form. Expectations that
// depend on the table are worked out here from the rows themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/enemy_record.h"
#include "catalogue_option_texts.h"
#include "engine/culture.h"
#include "testing/catalogue_scene.h"
#include "testing/failure.h"

namespace {

using catalogue::Field;
using catalogue::Row;
using catalogue_scene::CatalogueScene;

// Two fractions, the twenty whole CRs and one bucket for every other text: 2 + 20 + 1 = 23.
constexpr std::size_t kBuckets = 23;

struct Filter {
  Field field;
  const char* noFilterEntry;
};
// In the order of the form's drop-downs after the difficulty, so entry i belongs to drop-down i +
// 1. The entry texts are compared letter for letter, including the spelling "Criature".
constexpr Filter kFilters[] = {
    {Field::size, "Any Size"},
    {Field::creatureType, "Any Criature Type"},
    {Field::environment, "Any Environment"},
    {Field::planet, "Any Planet"},
};

// The bucket of a CR text, worked out apart from the code under test.
std::size_t bucketOf(std::string_view crText) {
  // The match is on the exact text: "1" goes to bucket 2 and "20" to 21, while "01", " 1", "25"
  // and an empty text all fall through to 22.
  if (crText == "1/3") return 0;
  if (crText == "1/2") return 1;
  for (std::size_t n = 1; n <= 20; ++n) {
    if (crText == std::to_string(n)) return n + 1;
  }
  return 22;
}

// For each bucket, the slots of the rows it must hold, ascending.
std::array<std::vector<std::size_t>, kBuckets> expectedSlotsByBucket(std::span<const Row> rows) {
  // Rows are visited by rising slot, so each list comes out ascending without a sort.
  std::array<std::vector<std::size_t>, kBuckets> slots;
  for (std::size_t slot = 0; slot < rows.size(); ++slot)
    slots[bucketOf(rows[slot][Field::crText])].push_back(slot);
  return slots;
}

// The set's own byte order plays no part in the checks; it serves for membership and count, while
// the order shown to the user is checked with the culture's comparison.
std::set<std::string> distinctValues(std::span<const Row> rows, Field field) {
  std::set<std::string> values;
  for (const Row& row : rows) values.emplace(row[field]);
  return values;
}

// The drop-down holds the no-filter entry, then each distinct value of the field once, in the
// culture's order, and stands at index 0.
void expectFilled(const engine::Dropdown& dropdown, std::span<const Row> rows, const Filter& filter) {
  SCOPED_TRACE(filter.noFilterEntry);
  // The copy below starts at begin() + 1, which needs at least one option. In this helper the
  // assertion leaves only the helper, and the calling test goes on.
  ASSERT_FALSE(dropdown.options.empty());
  EXPECT_EQ(dropdown.options.front(), filter.noFilterEntry);
  EXPECT_EQ(dropdown.value, 0);
  const std::vector<std::string> values(dropdown.options.begin() + 1, dropdown.options.end());
  const std::set<std::string> expected = distinctValues(rows, filter.field);
  // Comparing sets alone would miss a repeated value, since "land" listed twice collapses into
  // one; the count catches it.
  EXPECT_EQ(values.size(), expected.size()) << "a value is missing or stands twice";
  EXPECT_EQ(std::set<std::string>(values.begin(), values.end()), expected);
  // Each value must sort strictly before its neighbour, which also rejects two values that the
  // culture's comparison treats as equal.
  for (std::size_t i = 1; i < values.size(); ++i) {
    EXPECT_LT(engine::culture::compare(values[i - 1], values[i]), 0) << values[i - 1] << " | " << values[i];
  }
}

void expectUntouched(const engine::Dropdown& dropdown) {
  EXPECT_EQ(dropdown.options, catalogue_scene::kStaleOptions);
  EXPECT_EQ(dropdown.value, catalogue_scene::kStaleChosen);
}

void expectDifficultyAsTheSceneLeftIt(const engine::Dropdown& difficulty) {
  EXPECT_EQ(difficulty.options, catalogue_scene::kDifficultyOptions);
  EXPECT_EQ(difficulty.value, catalogue_scene::kDifficultyChosen);
}

std::vector<std::size_t> bucketSizes(const catalogue::CrBuckets& buckets) {
  std::vector<std::size_t> sizes;
  for (const auto& bucket : buckets) sizes.push_back(bucket.size());
  return sizes;
}

std::vector<std::size_t> expectedBucketSizes(std::span<const Row> rows) {
  std::vector<std::size_t> sizes;
  for (const auto& slots : expectedSlotsByBucket(rows)) sizes.push_back(slots.size());
  return sizes;
}

// Every bucket holds, in slot order, records whose 14 texts are their row's own constants (not
// copies), each record in one bucket only and held by nothing else.
void expectBucketsHoldTheTable(const catalogue::CrBuckets& buckets, std::span<const Row> rows) {
  const auto expected = expectedSlotsByBucket(rows);
  std::set<const catalogue::EnemyRecord*> seen;
  for (std::size_t b = 0; b < kBuckets; ++b) {
    // Must hold before the loop below, which uses k as an index into both lists.
    ASSERT_EQ(buckets[b].size(), expected[b].size()) << "bucket " << b;
    for (std::size_t k = 0; k < buckets[b].size(); ++k) {
      // Bound by reference, because a copy of the shared pointer would raise the use count checked
      // below to 2.
      const catalogue::RecordRef& record = buckets[b][k];
      const Row& row = rows[expected[b][k]];
      ASSERT_NE(record, nullptr);
      EXPECT_TRUE(seen.insert(record.get()).second) << "a record stands twice: " << row[Field::name];
      EXPECT_EQ(record.use_count(), 1) << "the bucket should be the record's only holder";
      for (const Field f : catalogue::kFields) {
        EXPECT_EQ((*record)[f], row[f]) << "bucket " << b << " entry " << k << " " << catalogue::fieldName(f);
        // Equal addresses show that the record views the row's own characters; equal text alone
        // would also pass for a copy.
        EXPECT_EQ((*record)[f].data(), row[f].data())
            << catalogue::fieldName(f) << " is a copy, not the row's text";
      }
    }
  }
  // No record repeats, so as many distinct records as rows means that the buckets together cover
  // the table.
  EXPECT_EQ(seen.size(), rows.size());
}

TEST(CatalogueBuild, BucketsHoldTheTablesOwnRecordsInSlotOrder) {
  const std::span<const Row> rows = catalogue::catalogueRows();
  CatalogueScene form;
  form.build();
  ASSERT_NE(form.buckets(), nullptr);
  expectBucketsHoldTheTable(*form.buckets(), rows);
}

TEST(CatalogueBuild, FillsEachFilterWithItsEntryAndItsSortedValuesOnly) {
  const std::span<const Row> rows = catalogue::catalogueRows();
  CatalogueScene form;
  form.build();
  for (std::size_t i = 0; i < 4; ++i) expectFilled(form.dropdown(i + 1), rows, kFilters[i]);
  expectDifficultyAsTheSceneLeftIt(form.dropdown(0));
}

TEST(CatalogueBuild, SecondBuildMakesNewRecordsAndFillsTheFiltersOnce) {
  CatalogueScene form;
  form.build();
  const catalogue::CrBuckets first = *form.buckets();  // keeps the first run's records alive
  std::vector<std::vector<std::string>> firstOptions;
  for (std::size_t i = 1; i <= 4; ++i) firstOptions.push_back(form.dropdown(i).options);
  form.dropdown(3).value = 5;  // a choice made in between does not survive a rebuild

  form.build();
  const catalogue::CrBuckets& second = *form.buckets();
  EXPECT_EQ(bucketSizes(second), bucketSizes(first));
  // Comparing addresses means something only because the first run's records are still alive; had
  // they been freed, a new record could reuse an old address.
  std::set<const catalogue::EnemyRecord*> old;
  for (const auto& bucket : first)
    for (const auto& record : bucket) old.insert(record.get());
  for (const auto& bucket : second)
    for (const auto& record : bucket) EXPECT_EQ(old.count(record.get()), 0u) << (*record)[Field::name];
  // Options equal to the first build's show that a rebuild replaces the lists; appending would
  // have doubled them.
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(form.dropdown(i).options, firstOptions[i - 1]) << "filter " << i;
    EXPECT_EQ(form.dropdown(i).value, 0) << "filter " << i;
  }
  expectDifficultyAsTheSceneLeftIt(form.dropdown(0));
}

TEST(CatalogueBuild, StopsAtTheFirstMissingFilterWithTheBucketsCompleteAndEarlierFiltersFilled) {
  const std::span<const Row> rows = catalogue::catalogueRows();
  // The first drop-down is the difficulty, so n drop-downs allow n - 1 filters, at most 4. With 3,
  // size and creature type are filled, then the missing environment filter throws. A sixth
  // drop-down is accepted and left alone.
  const struct {
    std::size_t dropdowns;
    std::size_t filtersFilled;
    bool fails;
  } cases[] = {
      {0, 0, true}, {1, 0, true}, {2, 1, true}, {3, 2, true}, {4, 3, true}, {5, 4, false}, {6, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dropdowns) + " drop-downs in the form");
    CatalogueScene form(c.dropdowns);
    ASSERT_EQ(form.dropdownCount(), c.dropdowns);
    if (c.fails) {
      const std::string has = std::to_string(c.dropdowns) + (c.dropdowns == 1 ? " drop-down" : " drop-downs");
      EXPECT_EQ(support::failureOf<std::out_of_range>([&] { form.build(); }),
                "the encounter form has " + has + "; the catalogue build needs 5");
    } else {
      EXPECT_NO_THROW(form.build());
    }
    // Checked for failing cases too: the records are put into their buckets before the first
    // filter is looked up, so even a form without drop-downs leaves the buckets complete.
    ASSERT_NE(form.buckets(), nullptr);
    EXPECT_EQ(bucketSizes(*form.buckets()), expectedBucketSizes(rows));
    if (c.dropdowns > 0) expectDifficultyAsTheSceneLeftIt(form.dropdown(0));
    // Starts past the difficulty. In the case with six drop-downs, index 5 lies beyond the four
    // filters and must keep its stale options.
    for (std::size_t i = 1; i < c.dropdowns; ++i) {
      SCOPED_TRACE("drop-down " + std::to_string(i));
      if (i <= c.filtersFilled) {
        expectFilled(form.dropdown(i), rows, kFilters[i - 1]);
      } else {
        expectUntouched(form.dropdown(i));
      }
    }
  }
}

// The build replaces the buckets before it looks for the form and files records only after that. A
// missing form therefore leaves 23 empty buckets, unlike a missing filter, which leaves them full.
TEST(CatalogueBuild, WithoutTheFormFailsOnceTheNewEmptyBucketsExist) {
  CatalogueScene form;
  form.build();
  const std::vector<std::string> sizeOptions = form.dropdown(1).options;
  form.form = nullptr;

  EXPECT_EQ(support::failureOf<std::logic_error>([&] { form.build(); }),
            "the encounter form is not set in the scene");
  ASSERT_NE(form.buckets(), nullptr);
  EXPECT_EQ(bucketSizes(*form.buckets()), std::vector<std::size_t>(kBuckets, 0))
      << "the old buckets are gone";
  EXPECT_EQ(form.dropdown(1).options, sizeOptions) << "the filters keep the earlier build's options";
}

// A small table of its own shows the exact-text rules, apart from the catalogue's values.
Row row(std::string_view crText, std::string_view size, std::string_view environment,
        std::string_view planet) {
  // Values go in by position, so they must follow the field order of Row. The creature type is
  // fixed, which is why its filter ends up with the single value "animal".
  return {"Creature", crText,       "-",         "-",    "N", size,
          "animal",   "subtype:-,", environment, planet, "-", "organization: solitary,",
          "AA",       "6"};
}

TEST(CatalogueBuild, MatchesRecordTextsWholeAndCaseSensitive) {
  // Near-identical texts that trimming, ignoring case or reading the CR as a number would merge,
  // such as "1", "01" and " 1", or "land" and "land ".
  const Row rows[] = {
      row("1", "medium", "land", "any"),          row("01", "Medium", "lands", "Any"),
      row(" 1", "medium", "land", "GreatShadar"), row("25", "small", "land ", "Great Shadar"),
      row("1/3", "medium", "land", "any"),        row("", "small", "lands", "Aardvark"),
      row("20", "medium", "land", "any"),
  };
  CatalogueScene form;
  form.build(rows);

  expectBucketsHoldTheTable(*form.buckets(), rows);
  const catalogue::CrBuckets& buckets = *form.buckets();
  EXPECT_EQ(buckets[2].size(), 1u);
  EXPECT_EQ(buckets[0].size(), 1u);
  EXPECT_EQ(buckets[21].size(), 1u);
  // In slot order the bucket holds "01", " 1", "25" and the empty text, so entries 0 and 3 are the
  // first and the last of them.
  ASSERT_EQ(buckets[22].size(), 4u);
  EXPECT_EQ(buckets[22][0]->fields()[Field::crText], "01");
  EXPECT_EQ(buckets[22][3]->fields()[Field::crText], "");

  using Options = std::vector<std::string>;
  // The culture's order puts "medium" before "Medium", where a plain byte comparison would put the
  // capital first.
  EXPECT_EQ(form.dropdown(1).options, (Options{"Any Size", "medium", "Medium", "small"}));
  EXPECT_EQ(form.dropdown(2).options, (Options{"Any Criature Type", "animal"}));
  EXPECT_EQ(form.dropdown(3).options, (Options{"Any Environment", "land", "land ", "lands"}));
  EXPECT_EQ(form.dropdown(4).options,
            (Options{"Any Planet", "Aardvark", "any", "Any", "Great Shadar", "GreatShadar"}));
}

TEST(CatalogueBuild, AnEmptyTableLeavesEmptyBucketsAndOnlyTheNoFilterEntries) {
  CatalogueScene form;
  // An explicit empty span is not the same as build() without an argument, which reads the whole
  // catalogue.
  form.build(std::span<const Row>{});
  EXPECT_EQ(bucketSizes(*form.buckets()), std::vector<std::size_t>(kBuckets, 0));
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(form.dropdown(i).options, std::vector<std::string>{kFilters[i - 1].noFilterEntry});
    EXPECT_EQ(form.dropdown(i).value, 0);
  }
}

// ---- Facts of the runs of rows ----

TEST(CatalogueBuild, FirstCoreRunFillsBucketsZeroToFourAndItsOptionCounts) {
  // The run is searched for by its first slot, so the test does not depend on the order in which
  // the runs are listed.
  const auto runs = catalogue::rowRuns();
  const auto first =
      std::find_if(runs.begin(), runs.end(), [](const auto& run) { return run.firstSlot == 0; });
  ASSERT_NE(first, runs.end()) << "no run of rows begins at slot 0";
  ASSERT_EQ(first->rows.size(), 85u) << "the run of slots 0 to 84 holds " << first->rows.size() << " rows";

  CatalogueScene form;
  form.build(first->rows);
  std::vector<std::size_t> sizes(kBuckets, 0);
  // CR 1/3, 1/2, 1, 2 and 3. The counts add up to the run's 85 rows, so the other eighteen buckets
  // stay at 0.
  const std::size_t firstFive[] = {7, 11, 20, 20, 27};
  std::copy(std::begin(firstFive), std::end(firstFive), sizes.begin());
  EXPECT_EQ(bucketSizes(*form.buckets()), sizes);
  // The leading 1 in each sum is the no-filter entry, the rest the distinct values of that field.
  const std::size_t optionCounts[] = {1 + 5, 1 + 12, 1 + 9, 1 + 23};
  for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(form.dropdown(i).options.size(), optionCounts[i - 1]) << i;
}

std::vector<std::string> withEntry(const char* entry, std::span<const std::string_view> values) {
  std::vector<std::string> options{entry};
  options.insert(options.end(), values.begin(), values.end());
  return options;
}

TEST(CatalogueBuild, WholeCatalogueGivesItsBucketSizesAndOptionLists) {
  ASSERT_EQ(catalogue::catalogueRows().size(), 656u)
      << "the catalogue holds " << catalogue::catalogueRows().size() << " rows";

  CatalogueScene form;
  form.build();
  // The 23 sizes add up to the 656 rows asserted above, so a row that moves to another CR changes
  // two of these numbers and a new row changes one as well as the total.
  const std::vector<std::size_t> sizes = {8,  26, 40, 48, 59, 49, 53, 48, 47, 49, 39, 35,
                                          27, 27, 24, 18, 11, 16, 13, 7,  7,  4,  1};
  EXPECT_EQ(bucketSizes(*form.buckets()), sizes);
  // Guards the front() below, which needs a bucket that is not empty.
  ASSERT_EQ(form.buckets()->at(22).size(), 1u);
  EXPECT_EQ((*form.buckets()->at(22).front())[Field::name], "Rendalairn");

  EXPECT_EQ(form.dropdown(1).options, withEntry("Any Size", catalogue_texts::kSizeValues));
  EXPECT_EQ(form.dropdown(2).options, withEntry("Any Criature Type", catalogue_texts::kCreatureTypeValues));
  EXPECT_EQ(form.dropdown(3).options, withEntry("Any Environment", catalogue_texts::kEnvironmentValues));
  EXPECT_EQ(form.dropdown(4).options, withEntry("Any Planet", catalogue_texts::kPlanetValues));
}

}  // namespace
