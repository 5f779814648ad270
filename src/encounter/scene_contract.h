// What the generator expects of the scene that the app lays out: the codes the form's source
// toggles stand for, and the cards' geometry in the container.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace encounter {

// Toggle k of the form stands for source book k.
inline constexpr std::array<std::string_view, 12> kSourceCodes{
    "AA", "AA2", "AA3", "AA4", "PW", "DS", "AIT", "SS", "DF", "AS", "TTC", "TDA",
};

// A card's height, and the container height each card takes: the card and the gap below it.
inline constexpr float kCardHeight = 300.0f;
inline constexpr std::int32_t kCardPitch = 310;

}  // namespace encounter
