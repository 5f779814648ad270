// The request behind the generate button: attempts, each of which may fail, retried up to a limit.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene.h"

namespace encounter {

inline constexpr std::string_view kSelectADifficulty = "Select a difficulty";
inline constexpr std::string_view kNoPossibleCombinations = "There are no possible combinations";

// The count of failed attempts above which a request gives up: from 0, the 100th failure brings
// the message instead of another attempt.
inline constexpr std::int32_t kLastAttemptCount = 99;

// Runs `attempt` until it returns. Every failure of an attempt, of whatever kind, adds 1 to
// `numEncuentros`, which stops at the top of its range; once the count is past kLastAttemptCount
// the request ends with kNoPossibleCombinations through `showMessage` instead of another attempt. That
// message lies outside the attempts: its own failure ends the request and passes on. A successful attempt
// resets the count itself.
void retryAttempts(std::int32_t& numEncuentros, const std::function<void()>& attempt,
                   const std::function<void(std::string_view)>& showMessage);

// The end of a successful attempt: the form is hidden and the results screen shown.
void showResults(engine::SceneObject* form, engine::SceneObject* results);

}  // namespace encounter
