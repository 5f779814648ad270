// From the party and the difficulty to the encounter's XP budget. Pure functions.
#pragma once
#include <cstdint>

#include "encounter/encounter_types.h"

namespace encounter {

// The average party level: level × size / size in wrapping 32-bit arithmetic (0 for a party
// of 0), then one lower for small parties and one higher for large ones.
double averagePartyLevel(std::int32_t partySize, std::int32_t partyLevel);

// The encounter's CR: APL moved by the difficulty; index 2 is the APL itself.
double encounterCr(double apl, std::int32_t difficultyIndex);

// APL, CR and the XP award of that CR.
Budget encounterBudget(std::int32_t partySize, std::int32_t partyLevel, std::int32_t difficultyIndex);

}  // namespace encounter
