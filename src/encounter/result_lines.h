// The results screen's four lines: text labels 0 to 3 in scene order, ahead of any card.
#pragma once
#include <cstdint>

#include "encounter/encounter_types.h"
#include "engine/scene_lookup.h"

namespace encounter {

class ResultLines {
 public:
  // Looks the screen's text labels up once. std::logic_error when the screen is unset.
  explicit ResultLines(engine::SceneObject* results);

  // "APL: ", "CR: " and "XP: " with the budget's numbers, in that order, each replacing its
  // line's text; std::out_of_range at the first line the screen lacks.
  void writeBudget(const Budget& budget) const;
  // "Total XP:" followed directly by the total.
  void writeTotalXp(std::int32_t totalXp) const;

 private:
  engine::Widgets<engine::TextLabel> lines_;
};

}  // namespace encounter
