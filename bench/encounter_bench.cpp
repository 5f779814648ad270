// One whole request of the generate button on the built-in catalogue: with no filter, with all
// four filters set, and with no source toggle on, where all 100 attempts fail.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "catalogue/catalogue_rows.h"
#include "testing/request_scene.h"
#include "testing/seeded_random.h"

namespace {

using Access = GameManagerTestAccess;

struct Bench {
  app_test::RequestScene s;
  fakes::SeededRandom seeded{20240601u, fakes::SeededRandom::Keep::nothing};

  Bench() {
    // The scene's GameManager draws from the scripted source; send every draw to the seeded one.
    s.random.fallBackOn(seeded);
    // The build fills the form's filter drop-downs as start-up does.
    Access::inicializarEnemigos(s.gm);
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

// The figures are the built-in catalogue's only when it is whole.
bool wholeCatalogue(benchmark::State& state) {
  const std::size_t rows = catalogue::catalogueRows().size();
  if (rows == 656) return true;
  state.SkipWithError(("the catalogue holds " + std::to_string(rows) + " rows, not 656").c_str());
  return false;
}

void BM_SuccessfulRequestNoFilters(benchmark::State& state) {
  if (!wholeCatalogue(state)) return;
  Bench b;
  b.s.fill("4", "5", "8", 4);  // 3200 XP: every pattern finds its creatures
  for (auto _ : state) {
    b.s.gm.calcularEncuentros();
    if (!b.succeeded()) state.SkipWithError("the request did not succeed");
    b.tidyUp();
  }
}
BENCHMARK(BM_SuccessfulRequestNoFilters);

void BM_SuccessfulRequestAllFourFilters(benchmark::State& state) {
  if (!wholeCatalogue(state)) return;
  Bench b;
  b.filterOnOneCreature(6);
  for (auto _ : state) {
    b.s.gm.calcularEncuentros();
    if (!b.succeeded()) state.SkipWithError("the request did not succeed");
    b.tidyUp();
  }
}
BENCHMARK(BM_SuccessfulRequestAllFourFilters);

void BM_HundredFailedAttemptsNoSource(benchmark::State& state) {
  if (!wholeCatalogue(state)) return;
  Bench b;
  b.s.fill("4", "5", "8", 4);
  b.s.onlySources({});
  for (auto _ : state) {
    Access::numEncuentros(b.s.gm) = 0;
    b.s.gm.calcularEncuentros();
    if (Access::numEncuentros(b.s.gm) != 100) state.SkipWithError("the request did not make 100 attempts");
    b.tidyUp();
  }
}
BENCHMARK(BM_HundredFailedAttemptsNoSource)->Unit(benchmark::kMicrosecond);

}  // namespace
