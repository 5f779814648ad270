// The catalogue build at start-up: records, CR buckets and the four filter drop-downs.
//   cmake --build <build> --target catalogue_bench && <build>/bench/catalogue_bench
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_option_texts.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/catalogue_scene.h"
#include "catalogue/option_lists.h"
#include "catalogue/record_table.h"

namespace {

// The build as start-up runs it, over whatever runs of rows the table holds so far.
void BM_InicializarEnemigos(benchmark::State& state) {
  catalogue_scene::CatalogueScene form;
  for (auto _ : state) {
    form.build();
    benchmark::DoNotOptimize(form.buckets());
  }
  state.counters["rows"] = static_cast<double>(catalogue::catalogueRows().size());
}
BENCHMARK(BM_InicializarEnemigos)->Unit(benchmark::kMicrosecond);

// A stand-in of the complete catalogue's shape until all its rows exist: 656 rows whose CRs,
// sizes, types, environments and planets run through all the catalogue's values, so that the
// buckets and the four lists to sort are as large as the real ones.
const std::vector<catalogue::Row>& completeShapedRows() {
  static const std::vector<catalogue::Row> rows = [] {
    constexpr std::array<std::string_view, 23> crTexts = {"1/3", "1/2", "1",  "2",  "3",  "4",  "5",  "6",
                                                          "7",   "8",   "9",  "10", "11", "12", "13", "14",
                                                          "15",  "16",  "17", "18", "19", "20", "25"};
    std::vector<catalogue::Row> made;
    for (std::size_t i = 0; i < 656; ++i) {
      // Strides that are prime to the lists' lengths spread first appearances over the table.
      made.push_back(
          {"Creature", crTexts[i % crTexts.size()], "-", "-", "N",
           catalogue_texts::kSizeValues[(i * 7) % catalogue_texts::kSizeValues.size()],
           catalogue_texts::kCreatureTypeValues[(i * 5) % catalogue_texts::kCreatureTypeValues.size()],
           "subtype:-,",
           catalogue_texts::kEnvironmentValues[(i * 3) % catalogue_texts::kEnvironmentValues.size()],
           catalogue_texts::kPlanetValues[(i * 5) % catalogue_texts::kPlanetValues.size()], "-",
           "organization: solitary,", "AA", "6"});
    }
    return made;
  }();
  return rows;
}

void BM_InicializarEnemigosCompleteShape(benchmark::State& state) {
  const std::span<const catalogue::Row> rows = completeShapedRows();
  catalogue_scene::CatalogueScene form;
  for (auto _ : state) {
    form.build(rows);
    benchmark::DoNotOptimize(form.buckets());
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_InicializarEnemigosCompleteShape)->Unit(benchmark::kMicrosecond);

// The build's parts on the same rows, to see where its time goes.
void BM_BuildRecords(benchmark::State& state) {
  const std::span<const catalogue::Row> rows = completeShapedRows();
  for (auto _ : state) benchmark::DoNotOptimize(catalogue::buildRecords(rows));
}
BENCHMARK(BM_BuildRecords)->Unit(benchmark::kMicrosecond);

void BM_CollectOptionLists(benchmark::State& state) {
  const std::vector<catalogue::RecordRef> records = catalogue::buildRecords(completeShapedRows());
  for (auto _ : state) benchmark::DoNotOptimize(catalogue::collectOptionLists(records));
}
BENCHMARK(BM_CollectOptionLists)->Unit(benchmark::kMicrosecond);

void BM_SortPlanetOptions(benchmark::State& state) {
  const std::vector<std::string_view> reversed(catalogue_texts::kPlanetValues.rbegin(),
                                               catalogue_texts::kPlanetValues.rend());
  for (auto _ : state) benchmark::DoNotOptimize(catalogue::sortedOptions(reversed, "Any Planet"));
}
BENCHMARK(BM_SortPlanetOptions)->Unit(benchmark::kMicrosecond);

}  // namespace
