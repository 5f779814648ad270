// The desktop front end's frame costs, headless (SDL's software renderer on a surface): the cold
// start of the app to its first presented frame, one frame of the results screen with four
// cards, built (scene walk and ImGui draw lists) and fully rendered, a move of the pointer over
// the form, and a second of the window's loop at rest on that screen, which should draw nothing
// and cost next to nothing.
#include <benchmark/benchmark.h>

// Built without the desktop front end (EB_BUILD_DESKTOP off) there is nothing to measure.
#ifndef EB_HAVE_DESKTOP
namespace {
void BM_DesktopFrontEnd(benchmark::State& state) {
  state.SkipWithError("built without the desktop front end");
  for (auto _ : state) {
  }
}
BENCHMARK(BM_DesktopFrontEnd);
}  // namespace
#else

#include "desktop/frame/frame_pacer.h"
#include "desktop/testing/headless_front_end.h"
#include "testing/recording_application.h"
#include "testing/seeded_random.h"

namespace {

// Random draws from a seed, so that every run meets the same encounters.
struct SeededRandom {
  fakes::SeededRandom random;
  explicit SeededRandom(unsigned seed) : random(seed, fakes::SeededRandom::Keep::nothing) {}
};

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  fakes::RecordingApplication application;
  for (auto _ : state) {
    SeededRandom random(1u);
    desktop::HeadlessFrontEnd frontEnd(application, random.random);
    frontEnd.start();
    frontEnd.frame();
    benchmark::DoNotOptimize(frontEnd.canvas().pixel(0, 0));
  }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond);

// The app on its results screen with four cards: requests are drawn until one gives four. At
// CR 5 (budget 1600) three singles of a third of the budget come to 1200, so the three-singles
// pattern tops up with a fourth card.
class ResultsScreen {
 public:
  ResultsScreen() : random_(1u), frontEnd_(application_, random_.random) {
    frontEnd_.start();
    GameManager& gm = frontEnd_.host().game();
    gm.abrirEncounter();
    const auto fields = engine::findAll<engine::TextInput>(*gm.canvasEncounter);
    fields[0]->text = "4";
    fields[1]->text = "4";
    fields[2]->text = "3";
    engine::findAll<engine::Dropdown>(*gm.canvasEncounter)[0]->value = 3;
    for (int attempt = 0; attempt < 5000 && cards() != 4; ++attempt) {
      gm.cerrarEncuentros();
      gm.calcularEncuentros();
    }
    for (int i = 0; i < 3; ++i) frontEnd_.frame();
  }
  std::size_t cards() { return frontEnd_.host().game().contenedorEnemigos->children().size(); }
  desktop::HeadlessFrontEnd& frontEnd() { return frontEnd_; }

 private:
  fakes::RecordingApplication application_;
  SeededRandom random_;
  desktop::HeadlessFrontEnd frontEnd_;
};

void BM_BuildResultsFrame(benchmark::State& state) {
  ResultsScreen screen;
  if (screen.cards() != 4) state.SkipWithError("no request gave four cards");
  for (auto _ : state) benchmark::DoNotOptimize(screen.frontEnd().buildFrame());
  state.counters["cards"] = static_cast<double>(screen.cards());
}
BENCHMARK(BM_BuildResultsFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderResultsFrame(benchmark::State& state) {
  ResultsScreen screen;
  if (screen.cards() != 4) state.SkipWithError("no request gave four cards");
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.frontEnd().buildFrame());
    screen.frontEnd().renderFrame();
  }
  state.counters["cards"] = static_cast<double>(screen.cards());
}
BENCHMARK(BM_RenderResultsFrame)->Unit(benchmark::kMicrosecond);

// The pointer moved over the form as a person sweeps it, down its controls: the frame that takes
// a move, drawn again only where a control lit up or went dark, and the frame after it, built and
// found unchanged. 200 moves, 7 s of the app's time, so that no full-screen advert comes.
void BM_PointerMoveOverTheForm(benchmark::State& state) {
  fakes::RecordingApplication application;
  SeededRandom random(1u);
  desktop::HeadlessFrontEnd frontEnd(application, random.random);
  frontEnd.start();
  frontEnd.host().game().abrirEncounter();
  frontEnd.frame();
  frontEnd.runFor(desktop::FramePacer::kBlinkSeconds + 1.0);  // its first field's caret stops
  const float height = static_cast<float>(frontEnd.height());
  const float width = static_cast<float>(frontEnd.width());
  const int presented = frontEnd.framesPresented();
  int move = 0;
  for (auto _ : state) {
    const int at = move % 40 < 20 ? move % 20 : 19 - move % 20;
    frontEnd.movePointer(width * (0.3f + 0.1f * static_cast<float>(move % 4)),
                         40.0f + static_cast<float>(at) * (height - 140.0f) / 19.0f);
    frontEnd.frame();
    frontEnd.frame();
    ++move;
  }
  state.counters["presented per move"] =
      static_cast<double>(frontEnd.framesPresented() - presented) / static_cast<double>(move);
}
BENCHMARK(BM_PointerMoveOverTheForm)->Iterations(200)->Unit(benchmark::kMicrosecond);

// 100 seconds in all, so that the full-screen advert (180 s after start-up) stays away.
void BM_OneSecondAtRest(benchmark::State& state) {
  ResultsScreen screen;
  screen.frontEnd().runFor(2.0);
  int frames = 0;
  for (auto _ : state) frames += screen.frontEnd().runFor(1.0);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_OneSecondAtRest)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // EB_HAVE_DESKTOP
