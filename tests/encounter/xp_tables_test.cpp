/*
 * Checks three lookups: XP from a numeric CR, XP from a CR text, and the slot of an XP amount on a
 * ladder. The first two match their table entries exactly and give 0 for anything else, while the
 * third works by ranges. The numeric and text tables are also compared with each other where both
 * have an entry.
 */
#include "encounter/xp_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using encounter::experienciaPosicion;
using encounter::experienciaXcr;
using encounter::experiencString;

TEST(ExperienciaXcr, AwardsOnlyTheTableNumbersExactly) {
  // Exact matching means that 0.3333 and the double next to 1/3 both miss. Negative zero equals 0
  // and finds its entry, while NaN equals nothing. The two values beyond the 32-bit range matter
  // because converting such a double to a 32-bit integer is undefined in C++.
  const struct {
    double cr;
    std::int32_t xp;
  } cases[] = {
      {-1, 0},
      {0, 200},
      {-0.0, 200},
      {0.125, 50},
      {1.0 / 6.0, 65},
      {0.25, 100},
      {1.0 / 3.0, 135},
      {0.3333, 0},
      {0.5, 200},
      {1, 400},
      {2, 600},
      {7, 3200},
      {13, 25600},
      {20, 307200},
      {21, 409600},
      {24, 1228800},
      {24.5, 0},
      {25, 1638400},
      {26, 0},
      {2147483648.0, 0},
      {-2147483649.0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::nextafter(1.0 / 3.0, 1.0), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(experienciaXcr(c.cr), c.xp) << "cr " << c.cr;
}

TEST(ExperienciaXcr, DoublesEveryTwoStepsFromCrOne) {
  for (int cr = 1; cr <= 25; ++cr) {
    // Odd and even CRs form two doubling series: CR 7 gives 400 << 3 = 3200, and CR 20 gives 600
    // << 9 = 307200.
    const std::int32_t expected = cr % 2 == 1 ? 400 << ((cr - 1) / 2) : 600 << ((cr - 2) / 2);
    EXPECT_EQ(experienciaXcr(cr), expected) << "cr " << cr;
  }
}

TEST(ExperiencString, KnowsOnlyTheTableTextsExactly) {
  // The text table is narrower than the numeric one: "0", "1/4" and "1/6" give 0 here although
  // their numbers have XP. Texts are not parsed or trimmed, so "01" and " 1" miss as well.
  const struct {
    std::optional<std::string_view> cad;
    std::int32_t xp;
  } cases[] = {
      {std::nullopt, 0}, {"", 0},   {"1/3", 135}, {"1/2", 200}, {"1", 400}, {"21", 409600},
      {"25", 1638400},   {"0", 0},  {"1/4", 0},   {"01", 0},    {" 1", 0},  {"1 ", 0},
      {"1.0", 0},        {"26", 0}, {"1/6", 0},   {"-1", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(experiencString(c.cad), c.xp) << "text " << c.cad.value_or("(none)");
}

TEST(ExperiencString, AgreesWithTheNumberOfEachText) {
  EXPECT_EQ(experiencString("1/3"), experienciaXcr(1.0 / 3.0));
  EXPECT_EQ(experiencString("1/2"), experienciaXcr(0.5));
  for (int cr = 1; cr <= 25; ++cr) EXPECT_EQ(experiencString(std::to_string(cr)), experienciaXcr(cr)) << cr;
}

TEST(ExperienciaPosicion, LadderBounds) {
  // 26 bounds enclose 25 slots: slot 1 runs from 200 to 399, and slot 25 from 1228800 to 1638399.
  const std::int32_t bounds[] = {200,    400,    600,    800,    1200,   1600,   2400,    3200,   4800,
                                 6400,   9600,   12800,  19200,  25600,  38400,  51200,   76800,  102400,
                                 153600, 204800, 307200, 409600, 614400, 819200, 1228800, 1638400};
  // Each slot's lowest amount is the bound below it, its highest one less than its own bound.
  for (std::int32_t slot = 1; slot <= 25; ++slot) {
    EXPECT_EQ(experienciaPosicion(bounds[slot - 1]), slot) << "lowest amount of slot " << slot;
    EXPECT_EQ(experienciaPosicion(bounds[slot] - 1), slot) << "highest amount of slot " << slot;
  }
  // Slot 0 stands for both ends, amounts below 200 and amounts from 1638400 on, so it does not
  // tell a caller which side was passed.
  const struct {
    std::int32_t xp;
    std::int32_t slot;
  } cases[] = {
      {std::numeric_limits<std::int32_t>::min(), 0},
      {-5, 0},
      {0, 0},
      {134, 0},
      {135, 0},
      {199, 0},
      {200, 1},
      {399, 1},
      {400, 2},
      {409599, 21},
      {409600, 22},
      {614399, 22},
      {614400, 23},
      {1228800, 25},
      {1638399, 25},
      {1638400, 0},
      {std::numeric_limits<std::int32_t>::max(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(experienciaPosicion(c.xp), c.slot) << "xp " << c.xp;
}

}  // namespace
