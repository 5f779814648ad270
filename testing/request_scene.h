// The generator's small scene beside a GameManager with fakes: the GameManager's panels, card
// container and template are the scene's, and its catalogue is two creatures of every CR.
#pragma once
#include "testing/app_world.h"
#include "testing/encounter_panels.h"
#include "testing/game_manager_access.h"
#include "testing/two_of_every_cr.h"

namespace app_test {

struct RequestScene : fakes::AppWorld, encounter_test::EncounterPanels {
  RequestScene() : EncounterPanels(scene) {
    gm.canvasInicio = &start;
    gm.canvasEncounter = &form;
    gm.canvasResultadosEncuentros = &results;
    gm.canvasMensaje = &message;
    gm.canvasAboutUs = &about;
    gm.contenedorEnemigos = container;
    gm.enemigo = &cardTemplate;
    GameManagerTestAccess::listaEnemies(gm) = encounter_test::twoOfEveryCr();
  }
};

}  // namespace app_test
