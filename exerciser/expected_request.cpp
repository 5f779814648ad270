/*
 * Replays a request against the random numbers the app drew. expectRequest turns the form into
 * numbers, a budget and candidate creatures, then runs attempts that take their draws from one
 * DrawReader, so each attempt goes on where the last one stopped. AttemptFails leads to a retry or
 * to giving up, while DrawsDiffer ends the replay. formCanGiveAnEncounter and patternsThatFail use
 * the same helpers but need no draws, as they try the patterns in turn.
 */
#include "exerciser/expected_request.h"

#include <limits>

namespace exerciser {
namespace {

using Candidates = reference::Buckets;

// A draw that is not the recipe's, which ends the following of the request.
struct DrawsDiffer {};
// An attempt that fails, as a request retries it.
struct AttemptFails {};

// The app's draws, taken one at a time as the recipes ask for them.
class DrawReader {
 public:
  explicit DrawReader(std::span<const Draw> draws) : draws_(draws) {}

  int take(int maxExclusive) {
    const std::size_t at = next_++;
    if (at >= draws_.size()) {
      differ_ = "the recipes draw from [0, " + std::to_string(maxExclusive) + ") after the app's " +
                std::to_string(draws_.size()) + " draws, which the app never made";
      throw DrawsDiffer{};
    }
    const Draw& d = draws_[at];
    // The range has to match as well as the value: a 3 drawn from [0, 5) is refused where the
    // recipe asks for [0, 6), because the app was then making another choice.
    if (d.min != 0 || d.maxExclusive != maxExclusive || d.value < 0 || d.value >= maxExclusive) {
      differ_ = "draw " + std::to_string(at + 1) + " was " + std::to_string(d.value) + " from [" +
                std::to_string(d.min) + ", " + std::to_string(d.maxExclusive) +
                "), where the recipes draw from [0, " + std::to_string(maxExclusive) + ")";
      throw DrawsDiffer{};
    }
    return d.value;
  }

  std::size_t taken() const { return next_; }
  const std::string& differ() const { return differ_; }

 private:
  // A view only: the caller's draws must outlive the reader.
  std::span<const Draw> draws_;
  std::size_t next_ = 0;
  std::string differ_;
};

struct FormNumbers {
  std::int32_t partySize = 0;
  std::int32_t partyLevel = 0;
  std::int32_t maxEnemies = 0;
};

std::optional<FormNumbers> numbersOf(const FormState& form) {
  const engine::culture::NumberSigns& signs = engine::culture::numberSigns();
  const auto size = reference::formNumber(form.texts[0], 0, signs);
  const auto level = reference::formNumber(form.texts[1], 0, signs);
  const auto most = reference::formNumber(form.texts[2], 1, signs);
  // One unreadable text rejects the whole form, so callers never work with a partly filled
  // FormNumbers.
  if (!size || !level || !most) return std::nullopt;
  return FormNumbers{*size, *level, *most};
}

bool patternFits(std::size_t pattern, std::int32_t maxEnemies) {
  return reference::sumOf(reference::patterns()[pattern]) <= maxEnemies;
}

bool patternCanSpend(std::size_t pattern, std::int32_t budget, const Candidates& candidates) {
  // Tried with the first creature of each bucket: whether an attempt fails does not hang on which.
  return reference::spend(pattern, budget, candidates, [](int) { return 0; }).has_value();
}

}  // namespace

std::optional<Candidates> ReferenceCatalogue::candidates(const FormState& form) const {
  reference::Choice choice;
  choice.books = form.toggles;
  for (std::size_t k = 0; k < reference::kFilters.size(); ++k) {
    // Drop-down 0 is the difficulty, so filter k reads drop-down k + 1.
    const int index = form.selected[k + 1];
    const auto& options = form.options[k + 1];
    // This also refuses index 0 when the list is empty. With 3 options, 0 to 2 pass and 3 gives no
    // candidates at all.
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return std::nullopt;
    // Index 0 means no filter, so wanted[k] is left as it was constructed.
    if (index != 0) choice.wanted[k] = options[static_cast<std::size_t>(index)];
  }
  return reference::candidates(buckets_, choice);
}

bool formCanGiveAnEncounter(const FormState& form, const ReferenceCatalogue& catalogue) {
  const auto numbers = numbersOf(form);
  if (form.selected[0] == 0 || !numbers) return false;
  const auto candidates = catalogue.candidates(form);
  if (!candidates) return false;
  const std::int32_t budget = reference::budget(numbers->partySize, numbers->partyLevel, form.selected[0]).xp;
  for (std::size_t p = 0; p < reference::kPatterns; ++p) {
    if (patternFits(p, numbers->maxEnemies) && patternCanSpend(p, budget, *candidates)) return true;
  }
  return false;
}

std::vector<std::size_t> patternsThatFail(const FormState& form, const ReferenceCatalogue& catalogue) {
  const auto numbers = numbersOf(form);
  if (form.selected[0] == 0 || !numbers) return {};
  const auto candidates = catalogue.candidates(form);
  if (!candidates) return {};
  const std::int32_t budget = reference::budget(numbers->partySize, numbers->partyLevel, form.selected[0]).xp;
  std::vector<std::size_t> failing;
  for (std::size_t p = 0; p < reference::kPatterns; ++p) {
    // Patterns too large for the form are left out, since an attempt draws again instead of
    // failing on them.
    if (patternFits(p, numbers->maxEnemies) && !patternCanSpend(p, budget, *candidates)) failing.push_back(p);
  }
  return failing;
}

ExpectedRequest expectRequest(const FormState& form, std::int32_t countBefore, std::span<const Draw> draws,
                              const ReferenceCatalogue& catalogue) {
  ExpectedRequest expected;
  expected.countAfter = countBefore;
  DrawReader reader(draws);
  if (form.selected[0] == 0) {
    expected.outcome = ExpectedRequest::Outcome::selectADifficulty;
  } else {
    const auto numbers = numbersOf(form);
    std::optional<Candidates> candidates;
    if (numbers) {
      // Set before the filters are looked at, so the budget lines are still expected when a
      // filter's index is out of range and every attempt fails.
      expected.budget = reference::budget(numbers->partySize, numbers->partyLevel, form.selected[0]);
      candidates = catalogue.candidates(form);
    }
    std::int32_t count = countBefore;
    for (;;) {
      ++expected.attempts;
      try {
        // An attempt that cannot start fails before taking a draw: it raises the count but expects
        // no number from the app.
        if (!numbers || !candidates || numbers->maxEnemies < 1) throw AttemptFails{};
        std::size_t pattern = 0;
        // A pattern that does not fit costs a draw but not an attempt. If draws 5 and 2 come first
        // and only pattern 2 fits, one attempt has taken two draws.
        do {
          pattern = static_cast<std::size_t>(reader.take(static_cast<int>(reference::kPatterns)));
        } while (!patternFits(pattern, numbers->maxEnemies));
        expected.patterns.push_back(pattern);
        std::optional<reference::Spent> spent = reference::spend(pattern, expected.budget->xp, *candidates,
                                                                 [&](int size) { return reader.take(size); });
        if (!spent) throw AttemptFails{};
        expected.outcome = ExpectedRequest::Outcome::success;
        expected.entries = std::move(spent->entries);
        expected.totalXp = spent->total;
        count = 0;
        break;
      } catch (const AttemptFails&) {
        // The count stops at the top of its range instead of wrapping back below 100.
        if (count < std::numeric_limits<std::int32_t>::max()) ++count;
        // From a count of 0, the hundredth failure makes it 100 and ends the request. From 100,
        // the first failure makes it 101 and ends it at once.
        if (count > 99) {
          expected.outcome = ExpectedRequest::Outcome::noPossibleCombinations;
          break;
        }
      } catch (const DrawsDiffer&) {
        // Returning here keeps the reader's message from being replaced by the check on leftover
        // draws. The outcome and countAfter still hold their starting values, so drawsDiffer has
        // to be looked at before them.
        expected.drawsDiffer = reader.differ();
        return expected;
      }
    }
    expected.countAfter = count;
  }
  // Catches draws left over after the last attempt, and any draw made when no difficulty was
  // selected, where the recipes take none.
  if (reader.taken() != draws.size()) {
    expected.drawsDiffer = "the app drew " + std::to_string(draws.size()) + " numbers, the recipes only " +
                           std::to_string(reader.taken());
  }
  return expected;
}

}  // namespace exerciser
