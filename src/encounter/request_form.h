// The encounter form as a request reads it and as clearing it leaves it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene.h"

namespace encounter {

// What an empty number field stands for.
inline constexpr std::int32_t kDefaultPartySize = 0;
inline constexpr std::int32_t kDefaultPartyLevel = 0;
inline constexpr std::int32_t kDefaultMaxEnemies = 1;

// The selected index of the form's drop-down 0; 0 when no difficulty is chosen.
// std::logic_error when the form is unset; std::out_of_range when it has no drop-down.
std::int32_t difficultyIndex(engine::SceneObject* form);

// The texts of text fields 0 to 2, as they stand: party size, party level, largest number of
// enemies. std::out_of_range when the form has fewer than three.
struct FormNumberTexts {
  std::string partySize;
  std::string partyLevel;
  std::string maxEnemies;
};
FormNumberTexts formNumberTexts(engine::SceneObject* form);

// Empties every text field and selects index 0 in every drop-down, in scene order; the toggles
// keep their states.
void clearForm(engine::SceneObject* form);

}  // namespace encounter
