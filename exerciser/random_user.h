// A person at the app for an evening, from a seed: presses whatever the screen on top offers,
// types anything into the number fields (plausible numbers mostly, and blanks, signs, letters,
// very long texts, numbers at and past the 32-bit bounds, text beyond ASCII), picks any listed
// option, flips toggles, closes the adverts, and lets time pass in frames, pauses and long waits.
#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "exerciser/event.h"
#include "exerciser/session.h"

namespace exerciser {

class RandomUser {
 public:
  explicit RandomUser(std::uint64_t seed) : random_(seed) {}

  // The next thing the person does, on the screen as it stands.
  Event next(const Session::Screen& screen);

  // A text a person may type into a number field; `typeable` keeps to what a keyboard can put into
  // a one-line field (no control characters, no character beyond the 16-bit range).
  std::string text(std::size_t field, bool typeable = false);

 private:
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  double between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  bool chance(double p) { return between(0.0, 1.0) < p; }
  Event pressOrEdit(const Session::Screen& screen);
  std::string anyText(std::size_t field);
  Wait wait();

  std::mt19937_64 random_;
};

}  // namespace exerciser
