// What one press of generate must give, worked out from the form as the user left it, the count
// of failed attempts it started from and the random numbers the app drew meanwhile. Every attempt
// is followed through its draws as the recipes make them, so the outcome is exact: which attempt
// succeeds, and with which creatures, or that every attempt failed and the message is due.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/row.h"
#include "testing/reference.h"
#include "testing/seeded_random.h"

namespace exerciser {

// The encounter form as the user left it: the three number texts, the five drop-downs' selected
// indices with their options, and the twelve source toggles.
struct FormState {
  std::array<std::string, 3> texts;
  std::array<int, 5> selected{};
  std::array<std::vector<std::string>, 5> options;
  std::array<bool, 12> toggles{};
};

using fakes::Draw;
using ExpectedEntry = reference::Entry;

struct ExpectedRequest {
  enum class Outcome { selectADifficulty, success, noPossibleCombinations };
  Outcome outcome = Outcome::selectADifficulty;
  std::int32_t attempts = 0;
  std::int32_t countAfter = 0;
  // The pattern each attempt drew, for the attempts that got as far as drawing one.
  std::vector<std::size_t> patterns;
  // The APL, CR and XP lines, when the numbers let an attempt get as far as writing them.
  std::optional<reference::Budget> budget;
  // The successful attempt's entries and total.
  std::vector<ExpectedEntry> entries;
  std::int32_t totalXp = 0;
  // Empty when the app drew exactly the numbers the attempts' recipes draw; otherwise what differed.
  std::string drawsDiffer;
};

// The catalogue's records as the exerciser sorts them: by CR bucket, in catalogue order.
class ReferenceCatalogue {
 public:
  explicit ReferenceCatalogue(std::span<const catalogue::Row> rows) : buckets_(reference::bucketsOf(rows)) {}

  // The records of each bucket that pass the form's filters and source toggles; none when a
  // filter's index names none of its options.
  std::optional<reference::Buckets> candidates(const FormState& form) const;

 private:
  reference::Buckets buckets_;
};

// True when some attempt from this form can succeed: its numbers read, its filters name options,
// some pattern fits the largest number of enemies, and for one such pattern every share points to
// a bucket that has creatures left by the filters.
bool formCanGiveAnEncounter(const FormState& form, const ReferenceCatalogue& catalogue);

// The patterns that fit the form's largest number of enemies but cannot be spent from it, in
// table order; none when its numbers or filters give no attempt at all.
std::vector<std::size_t> patternsThatFail(const FormState& form, const ReferenceCatalogue& catalogue);

// The request from `form`, starting from `countBefore`, as `draws` (every number the app drew
// during it, in order) make it come out.
ExpectedRequest expectRequest(const FormState& form, std::int32_t countBefore, std::span<const Draw> draws,
                              const ReferenceCatalogue& catalogue);

}  // namespace exerciser
