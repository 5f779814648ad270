// What the generator expects of the scene that the app lays out: the codes the form's source
// toggles stand for, the cards' geometry in the container, and how a failure names the panels.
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

// The scene objects the generator works on, as its failures name them.
inline constexpr std::string_view kEncounterForm = "the encounter form";
inline constexpr std::string_view kResultsScreen = "the results screen";
inline constexpr std::string_view kMessageBox = "the message box";
inline constexpr std::string_view kCardContainer = "the card container";
inline constexpr std::string_view kCardTemplate = "the card template";

}  // namespace encounter
