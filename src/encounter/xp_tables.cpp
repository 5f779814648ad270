#include "encounter/xp_tables.h"

#include <array>

namespace encounter {
namespace {

struct Award {
  double cr;
  std::string_view text;  // empty: no record text names this row
  std::int32_t xp;
};

// In the order experienciaXcr tests them: CR 0 comes first and shares the award of CR 1/2.
constexpr std::array<Award, 31> kAwards{{
    {0.0, "", 200},          {0.125, "", 50},       {1.0 / 6.0, "", 65},   {0.25, "", 100},
    {1.0 / 3.0, "1/3", 135}, {0.5, "1/2", 200},     {1.0, "1", 400},       {2.0, "2", 600},
    {3.0, "3", 800},         {4.0, "4", 1200},      {5.0, "5", 1600},      {6.0, "6", 2400},
    {7.0, "7", 3200},        {8.0, "8", 4800},      {9.0, "9", 6400},      {10.0, "10", 9600},
    {11.0, "11", 12800},     {12.0, "12", 19200},   {13.0, "13", 25600},   {14.0, "14", 38400},
    {15.0, "15", 51200},     {16.0, "16", 76800},   {17.0, "17", 102400},  {18.0, "18", 153600},
    {19.0, "19", 204800},    {20.0, "20", 307200},  {21.0, "21", 409600},  {22.0, "22", 614400},
    {23.0, "23", 819200},    {24.0, "24", 1228800}, {25.0, "25", 1638400},
}};

// The lower bounds of slots 1 to 25, then the bound above slot 25.
constexpr std::array<std::int32_t, 26> kSlotBounds{
    200,   400,   600,   800,   1200,   1600,   2400,   3200,   4800,   6400,   9600,   12800,   19200,
    25600, 38400, 51200, 76800, 102400, 153600, 204800, 307200, 409600, 614400, 819200, 1228800, 1638400,
};

}  // namespace

std::int32_t experienciaXcr(double cr) {
  for (const Award& award : kAwards) {
    if (cr == award.cr) return award.xp;
  }
  return 0;
}

std::int32_t experiencString(std::optional<std::string_view> cad) {
  if (!cad) return 0;
  for (const Award& award : kAwards) {
    // A row without a text is matched by no text, the empty one included.
    if (!award.text.empty() && *cad == award.text) return award.xp;
  }
  return 0;
}

std::int32_t experienciaPosicion(std::int32_t x) {
  for (std::size_t slot = 0; slot < kSlotBounds.size(); ++slot) {
    if (x < kSlotBounds[slot]) return static_cast<std::int32_t>(slot);
  }
  return 0;
}

}  // namespace encounter
