// One whole request of the generate button, on the built-in catalogue when its table is complete
// (otherwise on a synthetic table of the same shape): with no filter, with all four filters
// set, and with no source toggle on, where all 100 attempts fail.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "encounter/encounter_scene.h"

namespace {

using namespace encounter_test;

class SeededRandom final : public engine::Random {
 public:
  int range(int min, int maxExclusive) override {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
  }

 private:
  std::mt19937 engine_{20240601u};
};

// 656 records in the built-in catalogue's bucket sizes, with as many distinct sizes, types,
// environments, planets and sources.
struct SyntheticTable {
  std::deque<std::string> texts;
  std::vector<catalogue::Row> rows;

  std::string_view keep(std::string text) { return texts.emplace_back(std::move(text)); }

  SyntheticTable() {
    const std::size_t bucketSizes[] = {8,  26, 40, 48, 59, 49, 53, 48, 47, 49, 39, 35,
                                       27, 27, 24, 18, 11, 16, 13, 7,  7,  4,  1};
    const char* crs[] = {"1/3", "1/2", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
                         "11",  "12",  "13", "14", "15", "16", "17", "18", "19", "20", "25"};
    const char* sources[] = {"AA", "AA2", "AA3", "AA4", "PW",  "DS", "AIT",
                             "SS", "DF",  "AS",  "TTC", "TDA", "CRB"};
    std::size_t n = 0;
    for (std::size_t slot = 0; slot < 23; ++slot) {
      for (std::size_t i = 0; i < bucketSizes[slot]; ++i, ++n) {
        catalogue::Row r = row(keep("Creature " + std::to_string(n)), crs[slot], sources[n % 13],
                               keep("size" + std::to_string(n % 9)), keep("type " + std::to_string(n % 14)),
                               n % 3 ? "any" : keep("Environment" + std::to_string(n % 30)),
                               n % 2 ? "any" : keep("Planet " + std::to_string(n % 101)), "12");
        rows.push_back(r);
      }
    }
  }
};

struct Bench {
  EncounterScene s;
  SeededRandom seeded;
  SyntheticTable synthetic;
  bool builtIn = false;

  Bench() {
    // The scene's GameManager draws from the scripted source; send every draw to the seeded one.
    s.random.fallback = [this](int min, int max) { return seeded.range(min, max); };
    if (catalogue::catalogueRows().size() == 656) {
      Access::inicializarEnemigos(s.gm);
      std::size_t records = 0;
      for (const auto& bucket : *Access::listaEnemies(s.gm)) records += bucket.size();
      builtIn = records == 656;
    }
    if (!builtIn) useSynthetic();
  }

  void useSynthetic() {
    auto buckets = std::make_unique<catalogue::CrBuckets>();
    std::array<std::set<std::string>, 4> options;
    const catalogue::Field fields[] = {catalogue::Field::size, catalogue::Field::creatureType,
                                       catalogue::Field::environment, catalogue::Field::planet};
    for (const catalogue::Row& r : synthetic.rows) {
      (*buckets)[crSlotOf(r[catalogue::Field::crText])].push_back(
          std::make_shared<const catalogue::EnemyRecord>(r));
      for (std::size_t k = 0; k < 4; ++k) options[k].emplace(r[fields[k]]);
    }
    Access::listaEnemies(s.gm) = std::move(buckets);
    for (std::size_t k = 0; k < 4; ++k) s.setFilter(k + 1, {options[k].begin(), options[k].end()}, "");
  }

  // Sets the four filters to the fields of one creature of CR `level`, and the form to a party
  // whose budget points to that creature's bucket.
  void filterOnOneCreature(int level) {
    const catalogue::EnemyRecord& record =
        *(*Access::listaEnemies(s.gm))[static_cast<std::size_t>(level) + 1][0];
    const catalogue::Field fields[] = {catalogue::Field::size, catalogue::Field::creatureType,
                                       catalogue::Field::environment, catalogue::Field::planet};
    for (std::size_t k = 0; k < 4; ++k) {
      engine::Dropdown& d = *s.dropdowns[k + 1];
      const auto at = std::find(d.options.begin(), d.options.end(), std::string(record[fields[k]]));
      d.value = static_cast<int>(at - d.options.begin());
    }
    s.fill("4", std::to_string(level), "1", 2);
  }

  // Puts the screen back as it was before the request, without the hundred-name lookup.
  void tidyUp() {
    while (!s.container->children().empty()) s.scene.destroy(*s.container->children().back());
    s.form.setActive(true);
    s.results.setActive(false);
    s.message.setActive(false);
  }

  bool succeeded() const { return s.results.activeSelf() && !s.message.activeSelf(); }
};

void label(benchmark::State& state, const Bench& b) {
  state.SetLabel(b.builtIn ? "built-in catalogue" : "synthetic 656-record table");
}

void BM_SuccessfulRequestNoFilters(benchmark::State& state) {
  Bench b;
  b.s.fill("4", "5", "8", 4);  // 3200 XP: every pattern finds its creatures
  for (auto _ : state) {
    b.s.gm.calcularEncuentros();
    if (!b.succeeded()) state.SkipWithError("the request did not succeed");
    b.tidyUp();
  }
  label(state, b);
}
BENCHMARK(BM_SuccessfulRequestNoFilters);

void BM_SuccessfulRequestAllFourFilters(benchmark::State& state) {
  Bench b;
  b.filterOnOneCreature(6);
  for (auto _ : state) {
    b.s.gm.calcularEncuentros();
    if (!b.succeeded()) state.SkipWithError("the request did not succeed");
    b.tidyUp();
  }
  label(state, b);
}
BENCHMARK(BM_SuccessfulRequestAllFourFilters);

void BM_HundredFailedAttemptsNoSource(benchmark::State& state) {
  Bench b;
  b.s.fill("4", "5", "8", 4);
  b.s.onlySources({});
  for (auto _ : state) {
    Access::numEncuentros(b.s.gm) = 0;
    b.s.gm.calcularEncuentros();
    if (Access::numEncuentros(b.s.gm) != 100) state.SkipWithError("the request did not make 100 attempts");
    b.tidyUp();
  }
  label(state, b);
}
BENCHMARK(BM_HundredFailedAttemptsNoSource)->Unit(benchmark::kMicrosecond);

}  // namespace
