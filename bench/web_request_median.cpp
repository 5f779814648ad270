// The time of one request through the page's own way into the app (web::Page on app::AppHost):
// the form filled as a party of four at level 5 with up to eight enemies and an Average fight,
// Generate pressed, and the picture the page then draws. Built natively and to WebAssembly from
// the same source, so `./dev web bench` sets the two medians side by side.
//
//   web_request_median [RUNS]        prints one JSON line of medians in microseconds
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "testing/seeded_random.h"
#include "web/page.h"
#include "web/page_state.h"

namespace {

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  engine::ManualClock clock;
  fakes::SeededRandom random(20240601u, fakes::SeededRandom::Keep::nothing);
  web::Page page(clock, random);
  page.start();
  engine::Scene& scene = page.host().scene();
  // The page's id of the object named `name`.
  const auto idOf = [&scene](const char* name) {
    const engine::SceneObject* object = scene.find(name);
    if (object == nullptr) {
      std::fprintf(stderr, "no object %s in the scene\n", name);
      std::exit(1);
    }
    return web::pageId(*object);
  };
  page.press(idOf("openForm"));
  page.setText(idOf("partySize"), "4");
  page.setText(idOf("partyLevel"), "5");
  page.setText(idOf("maxEnemies"), "8");
  page.choose(idOf("difficulty"), 2);
  const std::string generate = idOf("generate");
  const std::string back = idOf("backToForm");

  using Clock = std::chrono::steady_clock;
  const auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  std::vector<double> press;
  std::vector<double> pressAndPicture;
  std::size_t pictureBytes = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    if (!page.press(generate)) {
      std::fprintf(stderr, "Generate was not on top\n");
      return 1;
    }
    const auto pressed = Clock::now();
    pictureBytes = page.state().size();
    const auto drawn = Clock::now();
    press.push_back(micros(pressed - start));
    pressAndPicture.push_back(micros(drawn - start));
    if (!page.press(back)) {
      std::fprintf(stderr, "the request did not reach the results\n");
      return 1;
    }
  }
  std::printf("{\"runs\": %d, \"press_us\": %.2f, \"press_and_picture_us\": %.2f, \"picture_bytes\": %zu}\n",
              runs, median(press), median(pressAndPicture), pictureBytes);
  return 0;
}
