// XP awards and the CR-bucket ladder. Pure functions: no scene, no state.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace encounter {

// XP award of a challenge rating given as a number; 0 for a CR that has none.
std::int32_t experienciaXcr(double cr);

// XP award of a challenge rating as a record stores it ("1/3", "7"); 0 for any other text.
std::int32_t experiencString(std::optional<std::string_view> cad);

// The slot number (0 to 25) an XP amount points to: the position of the first ladder bound the
// amount is below, 0 for amounts past the last bound. 23 to 25 name no CR bucket.
std::int32_t experienciaPosicion(std::int32_t x);

}  // namespace encounter
