#include "encounter/request.h"

#include "encounter/scene_contract.h"
#include "encounter/wrapping.h"
#include "engine/scene_lookup.h"

namespace encounter {

void retryAttempts(std::int32_t& numEncuentros, const std::function<void()>& attempt,
                   const std::function<void(std::string_view)>& mostrarMensaje) {
  for (;;) {
    try {
      attempt();
      return;
    } catch (...) {
      // Every failure of an attempt, of whatever kind, is retried.
    }
    numEncuentros = wrappingAdd(numEncuentros, 1);
    if (numEncuentros > kLastAttemptCount) {
      mostrarMensaje(kNoPossibleCombinations);
      return;
    }
  }
}

void showResults(engine::SceneObject* form, engine::SceneObject* results) {
  engine::required(form, kEncounterForm).setActive(false);
  engine::required(results, kResultsScreen).setActive(true);
}

}  // namespace encounter
