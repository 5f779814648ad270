/*
 * Writes a request's numbers into labels looked up once at construction, with budget and total
 * written by separate calls.
 */
#include "encounter/result_lines.h"

#include <string>

#include "encounter/number_text.h"
#include "encounter/scene_contract.h"

namespace encounter {

ResultLines::ResultLines(engine::SceneObject* results)
    : lines_(engine::required(results, kResultsScreen), kResultsScreen, {"a request", 4}) {}

void ResultLines::writeBudget(const Budget& budget) const {
  // APL and CR are doubles, which std::to_string would print with decimals, as in "3.000000".
  lines_[0].text = "APL: " + wholeNumberText(budget.apl);
  lines_[1].text = "CR: " + wholeNumberText(budget.cr);
  lines_[2].text = "XP: " + std::to_string(budget.xpBudget);
}

void ResultLines::writeTotalXp(std::int32_t totalXp) const {
  lines_[3].text = "Total XP:" + std::to_string(totalXp);
}

}  // namespace encounter
