/*
 * Reads a request's raw inputs from the form's widgets by position and resets them; number texts
 * are returned unparsed.
 */
#include "encounter/request_form.h"

#include "encounter/scene_contract.h"
#include "engine/scene_lookup.h"

namespace encounter {

std::int32_t difficultyIndex(engine::SceneObject* form) {
  engine::SceneObject& panel = engine::required(form, kEncounterForm);
  return engine::Widgets<engine::Dropdown>(panel, kEncounterForm, {"a request", 1})[0].value;
}

FormNumberTexts formNumberTexts(engine::SceneObject* form) {
  engine::SceneObject& panel = engine::required(form, kEncounterForm);
  const engine::Widgets<engine::TextInput> fields(panel, kEncounterForm, {"a request", 3});
  return {fields[0].text, fields[1].text, fields[2].text};
}

void clearForm(engine::SceneObject* form) {
  engine::SceneObject& panel = engine::required(form, kEncounterForm);
  // Loops over whatever is found, so unlike the readers above it demands no least number of
  // widgets.
  for (engine::TextInput* field : engine::findAll<engine::TextInput>(panel)) field->text.clear();
  // Index 0 is what difficultyIndex reports as no difficulty chosen.
  for (engine::Dropdown* dropdown : engine::findAll<engine::Dropdown>(panel)) dropdown->value = 0;
}

}  // namespace encounter
