#include "encounter/request.h"

#include <limits>

#include "encounter/scene_contract.h"
#include "engine/scene_lookup.h"

namespace encounter {

void retryAttempts(std::int32_t& numEncuentros, const std::function<void()>& attempt,
                   const std::function<void(std::string_view)>& showMessage) {
  for (;;) {
    try {
      attempt();
      return;
    } catch (...) {
      // Every failure of an attempt, of whatever kind, is retried.
    }
    // Held at the top of its range: wrapping back below 100 would make the next request try some
    // two billion attempts inside one press.
    if (numEncuentros < std::numeric_limits<std::int32_t>::max()) ++numEncuentros;
    if (numEncuentros > kLastAttemptCount) {
      showMessage(kNoPossibleCombinations);
      return;
    }
  }
}

void showResults(engine::SceneObject* form, engine::SceneObject* results) {
  engine::required(form, kEncounterForm).setActive(false);
  engine::required(results, kResultsScreen).setActive(true);
}

}  // namespace encounter
