/*
 * Finds the form's drop-downs and hands them out by position, with an exception in place of a
 * missing one.
 */
#include "catalogue/form_dropdowns.h"

#include <stdexcept>
#include <string>

#include "engine/scene_lookup.h"

namespace catalogue {

std::vector<engine::Dropdown*> formDropdowns(engine::SceneObject* form) {
  return engine::findAll<engine::Dropdown>(engine::present(form, "canvasEncounter"));
}

engine::Dropdown& formDropdown(const std::vector<engine::Dropdown*>& dropdowns, std::size_t element) {
  // Positions start at 0, so a form with four drop-downs fails for element 4.
  if (element >= dropdowns.size()) {
    throw std::out_of_range("the encounter form has no drop-down " + std::to_string(element) + " (it has " +
                            std::to_string(dropdowns.size()) + ")");
  }
  return *dropdowns[element];
}

}  // namespace catalogue
