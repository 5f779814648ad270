// The app's scene: the five panels with their widgets and buttons, the card container and the
// card template. The generator finds widgets by kind and position, so the order in which each
// panel's widgets are laid out here is part of what the app relies on.
#pragma once
#include <array>
#include <string_view>

#include "encounter/scene_contract.h"
#include "engine/scene.h"

class GameManager;

namespace app {

// The form's drop-down 0. Index 0 chooses nothing; index i moves the encounter's CR by i - 2
// from the APL, so the list runs from the easiest fight up.
inline constexpr std::array<std::string_view, 6> kDifficultyOptions = {
    "Choose a difficulty", "Easy", "Average", "Challenging", "Hard", "Epic",
};

// Layout units between two cards in the container: what the generator's height per card leaves
// beside the card itself.
inline constexpr float kCardSpacing = static_cast<float>(encounter::kCardPitch) - encounter::kCardHeight;

// Lays the scene out in `scene` (expected empty), binds every button to `game`'s public
// actions and sets `game`'s panel, container and template fields. The start screen is shown,
// every other panel hidden. The card template sits, itself active, under a hidden holder
// outside the container, so that its copies show once they are placed in the container.
void buildScene(engine::Scene& scene, GameManager& game);

}  // namespace app
