/*
 * Runs one whole request on a local Page, writing to the widgets directly instead of through the
 * page's actions; everything is destroyed on return.
 */
#include "web/warm_up.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "web/page.h"

namespace web {

std::size_t warmUp() {
  const engine::ManualClock clock;
  engine::SystemRandom random;
  Page page(clock, random);
  page.start();
  GameManager& game = page.host().game();
  game.abrirEncounter();
  const auto fields = engine::findAll<engine::TextInput>(*game.canvasEncounter);
  // Party size, level and largest number of enemies, by their order in the form.
  fields.at(0)->text = "4";
  fields.at(1)->text = "5";
  fields.at(2)->text = "8";
  engine::findAll<engine::Dropdown>(*game.canvasEncounter).at(0)->value = 2;
  game.calcularEncuentros();
  (void)page.state();  // and the picture the page would draw of it
  return game.contenedorEnemigos->children().size();
}

}  // namespace web
