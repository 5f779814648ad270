#include "encounter/budget.h"

#include <limits>

#include "encounter/wrapping.h"
#include "encounter/xp_tables.h"

namespace encounter {
namespace {

// Truncating division that, like the form's arithmetic, never traps: a divisor of 0 gives 0 and
// the one quotient that leaves the range (the lowest value by -1) wraps back onto itself.
std::int32_t wrappingQuotient(std::int32_t dividend, std::int32_t divisor) {
  if (divisor == 0) return 0;
  if (divisor == -1) return wrappingSub(0, dividend);
  return dividend / divisor;
}

}  // namespace

double averagePartyLevel(std::int32_t partySize, std::int32_t partyLevel) {
  const std::int32_t product = wrappingMul(partyLevel, partySize);
  double apl = wrappingQuotient(product, partySize);
  if (partySize <= 3 && apl > 1) {
    apl -= 1;
  } else if (partySize >= 6 && apl < 20) {
    apl += 1;
  }
  return apl;
}

double encounterCr(double apl, std::int32_t difficultyIndex) { return apl + wrappingSub(difficultyIndex, 2); }

Budget encounterBudget(std::int32_t partySize, std::int32_t partyLevel, std::int32_t difficultyIndex) {
  Budget budget;
  budget.apl = averagePartyLevel(partySize, partyLevel);
  budget.cr = encounterCr(budget.apl, difficultyIndex);
  budget.xpBudget = experienciaXcr(budget.cr);
  return budget;
}

}  // namespace encounter
