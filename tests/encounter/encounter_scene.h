// The generator's scene on a scene of its own, with the CR buckets the catalogue would leave and
// scripted random draws: what the generator's functions are given in place of a GameManager.
#pragma once
#include <memory>

#include "catalogue/enemy_record.h"
#include "engine/scene.h"
#include "testing/encounter_panels.h"
#include "testing/scripted_random.h"

namespace encounter_test {

struct OwnScene {
  engine::Scene scene;
};

struct EncounterScene : OwnScene, EncounterPanels {
  std::unique_ptr<catalogue::CrBuckets> listaEnemies = std::make_unique<catalogue::CrBuckets>();
  fakes::ScriptedRandom random;

  EncounterScene() : EncounterPanels(scene) {}
};

}  // namespace encounter_test
