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
#include <random>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "web/page.h"

namespace {

class SeededRandom final : public engine::Random {
 public:
  int range(int min, int maxExclusive) override {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
  }

 private:
  std::mt19937 engine_{20240601u};
};

// The page's id of the object named `name`: its child positions from the top, joined by dots.
std::string idOf(engine::Scene& scene, const std::string& name) {
  const engine::SceneObject* object = scene.find(name);
  if (object == nullptr) {
    std::fprintf(stderr, "no object %s in the scene\n", name.c_str());
    std::exit(1);
  }
  std::string id;
  for (const engine::SceneObject* at = object; at->parent() != nullptr; at = at->parent()) {
    const auto& siblings = at->parent()->children();
    const auto position =
        std::find_if(siblings.begin(), siblings.end(), [at](const auto& c) { return c.get() == at; });
    const std::string part = std::to_string(position - siblings.begin());
    id = id.empty() ? part : part + "." + id;
  }
  return id;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  engine::ManualClock clock;
  SeededRandom random;
  web::Page page(clock, random);
  page.start();
  engine::Scene& scene = page.host().scene();
  page.press(idOf(scene, "openForm"));
  page.setText(idOf(scene, "partySize"), "4");
  page.setText(idOf(scene, "partyLevel"), "5");
  page.setText(idOf(scene, "maxEnemies"), "8");
  page.choose(idOf(scene, "difficulty"), 2);
  const std::string generate = idOf(scene, "generate");
  const std::string back = idOf(scene, "backToForm");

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
