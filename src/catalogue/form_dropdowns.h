// The encounter form's drop-downs, as the catalogue build finds and uses them.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene.h"

namespace catalogue {

// Every drop-down of the form, in scene order: the difficulty, then the four filters.
// std::logic_error when the form is not set.
std::vector<engine::Dropdown*> formDropdowns(engine::SceneObject* form);

// Element `element` of the form's drop-downs; std::out_of_range when the form has fewer.
engine::Dropdown& formDropdown(const std::vector<engine::Dropdown*>& dropdowns, std::size_t element);

}  // namespace catalogue
