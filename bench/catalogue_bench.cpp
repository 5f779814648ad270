// The catalogue build at start-up over the built-in table: records, CR buckets and the four
// filter drop-downs, and the build's parts on the same rows.
//   cmake --build <build> --target catalogue_bench && <build>/bench/catalogue_bench
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "catalogue/option_lists.h"
#include "catalogue/record_table.h"
#include "testing/catalogue_scene.h"

namespace {

// The build as start-up runs it.
void BM_BuildCatalogue(benchmark::State& state) {
  catalogue_scene::CatalogueScene form;
  for (auto _ : state) {
    form.build();
    benchmark::DoNotOptimize(form.buckets());
  }
  state.counters["rows"] = static_cast<double>(catalogue::catalogueRows().size());
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

// The build's parts, to see where its time goes.
void BM_BuildRecords(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(catalogue::buildRecords(catalogue::catalogueRows()));
}
BENCHMARK(BM_BuildRecords)->Unit(benchmark::kMicrosecond);

void BM_CollectOptionLists(benchmark::State& state) {
  const std::vector<catalogue::RecordRef> records = catalogue::buildRecords(catalogue::catalogueRows());
  for (auto _ : state) benchmark::DoNotOptimize(catalogue::collectOptionLists(records));
}
BENCHMARK(BM_CollectOptionLists)->Unit(benchmark::kMicrosecond);

// The longest of the four lists, in the order the build hands it to the sort.
void BM_SortPlanetOptions(benchmark::State& state) {
  const std::vector<catalogue::RecordRef> records = catalogue::buildRecords(catalogue::catalogueRows());
  const catalogue::OptionLists lists = catalogue::collectOptionLists(records);
  for (auto _ : state) benchmark::DoNotOptimize(catalogue::sortedOptions(lists[3], "Any Planet"));
}
BENCHMARK(BM_SortPlanetOptions)->Unit(benchmark::kMicrosecond);

}  // namespace
