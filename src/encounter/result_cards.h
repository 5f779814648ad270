// The results screen's cards: one copy of the card template per entry of the result list, found
// again by name to be removed. The app keeps no list of its cards.
#pragma once
#include <span>

#include "catalogue/enemy_record.h"
#include "engine/scene.h"

namespace encounter {

// Sets the container's height to 310 per entry, then makes one card per entry under it, named
// "Encuentro" and the entry's position, showing the entry's name, CR, size, type, source and page
// in text labels 0 to 4. Nothing is caught or undone: std::logic_error when the container (before
// any card) or the template (at the first copy) is unset, or a copy has no rectangle;
// std::out_of_range at the first label a copy lacks, with the labels before it written and the
// card left in the container.
void buildResultCards(std::span<const catalogue::RecordRef> resultados, engine::Scene& scene,
                      engine::SceneObject* cardTemplate, engine::SceneObject* container);

// Destroys, for each of the names "Encuentro0" to "Encuentro99", the first object of the scene
// that bears it. Never fails.
void removeResultCards(engine::Scene& scene);

// From the results screen back to the form: the cards go first, then the form is shown and the
// results screen hidden. Nothing else changes.
void backToForm(engine::Scene& scene, engine::SceneObject* form, engine::SceneObject* results);

}  // namespace encounter
