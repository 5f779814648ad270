// GameManager's arithmetic stages hand over to the pure functions of the generator.
#include "app/game_manager.h"
#include "encounter/budget.h"
#include "encounter/form_number.h"
#include "encounter/xp_tables.h"

// The encounter:: qualifier matters in each of these bodies: unqualified, the name would find the
// member itself, which would then call itself without end.
encounter::Budget GameManager::encounterBudget(std::int32_t partySize, std::int32_t partyLevel,
                                               std::int32_t difficultyIndex) const {
  return encounter::encounterBudget(partySize, partyLevel, difficultyIndex);
}

double GameManager::averagePartyLevel(std::int32_t partySize, std::int32_t partyLevel) const {
  // The quotient is adjusted by party size: at level 5, a party of 3 gives 4, one of 4 gives 5 and
  // one of 6 gives 6.
  return encounter::averagePartyLevel(partySize, partyLevel);
}

double GameManager::encounterCr(double apl, std::int32_t difficultyIndex) const {
  // An index of 0 lowers the APL by 2, and 3 raises it by 1.
  return encounter::encounterCr(apl, difficultyIndex);
}

std::int32_t GameManager::experienciaXcr(double cr) const { return encounter::experienciaXcr(cr); }

std::int32_t GameManager::experienciaPosicion(std::int32_t x) const {
  return encounter::experienciaPosicion(x);
}

std::int32_t GameManager::experiencString(std::optional<std::string_view> cad) const {
  return encounter::experiencString(cad);
}

std::int32_t GameManager::parseFormNumber(std::string_view text, std::int32_t defaultValue) const {
  return encounter::parseFormNumber(text, defaultValue);
}
