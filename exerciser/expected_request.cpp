#include "exerciser/expected_request.h"

#include <limits>

namespace exerciser {
namespace {

using Bucket = std::vector<const catalogue::Row*>;
using Candidates = std::array<Bucket, reference::kBuckets>;

// An attempt that fails, as a request retries it; and a draw that is not the recipe's, which
// ends the following of the request.
struct AttemptFails {};
struct DrawsDiffer {};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The catalogue's texts and its options are ASCII, where ignoring case is this simple.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The app's draws, taken one at a time as the recipes ask for them. Without draws to follow it
// answers 0 to every draw, which is how a pattern is tried on a form without drawing.
class DrawReader {
 public:
  DrawReader() = default;
  explicit DrawReader(std::span<const Draw> draws) : draws_(draws), following_(true) {}

  int take(int maxExclusive) {
    if (!following_) return 0;
    const std::size_t at = next_++;
    if (at >= draws_.size()) {
      differ_ = "the recipes draw from [0, " + std::to_string(maxExclusive) + ") after the app's " +
                std::to_string(draws_.size()) + " draws, which the app never made";
      throw DrawsDiffer{};
    }
    const Draw& d = draws_[at];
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
  std::span<const Draw> draws_;
  bool following_ = false;
  std::size_t next_ = 0;
  std::string differ_;
};

std::int32_t awardOf(const catalogue::Row& row) {
  return reference::awardOfCrText(row[catalogue::Field::crText]);
}

// One attempt's spending of the budget by the recipe of one pattern.
class Spending {
 public:
  Spending(std::int32_t budget, const Candidates& candidates, DrawReader& draws)
      : b_(budget), candidates_(candidates), draws_(draws) {}

  void run(std::size_t pattern) {
    switch (pattern) {
      case 0:  // {1}
        singles(bucketFor(b_), 1);
        break;
      case 1:  // {1, 1}
        singles(bucketFor(b_ / 2), 2);
        break;
      case 2:  // {1, 2}
        singles(bucketFor(b_ / 2), 1);
        singles(bucketFor(b_ / 4), 2);
        break;
      case 3:  // {1, 5}
        singles(bucketFor(b_ / 2), 1);
        growing(drawFrom(bucketFor(b_ / 10)), 5);
        break;
      case 4: {  // {1, 1, 1}: three singles, then more from the same bucket up to the budget
        const Bucket& bucket = bucketFor(b_ / 3);
        singles(bucket, 3);
        while (total_ < b_) singles(bucket, 1);
        break;
      }
      case 5:  // {1, 1, 2}
        singles(bucketFor(b_ / 3), 2);
        growing(drawFrom(bucketFor(b_ / 6)), 2);
        break;
      case 6:  // {1, 2, 3}
        singles(bucketFor(b_ / 3), 1);
        fixed(drawFrom(bucketFor(b_ / 6)), 2, " x2");
        growing(drawFrom(bucketFor(b_ / 9)), 3);
        break;
      case 7:  // {2, 2}
        fixed(drawFrom(bucketFor(b_ / 4)), 4, " x4");
        break;
      case 8:  // {2, 4}
        fixed(drawFrom(bucketFor(b_ / 4)), 2, " x2");
        growing(drawFrom(bucketFor(b_ / 8)), 4);
        break;
      case 9:  // {8}
        growing(drawFrom(bucketFor(b_ / 8)), 8);
        break;
    }
  }

  std::vector<ExpectedEntry> entries;

  std::int32_t total() const { return total_; }

 private:
  const Bucket& bucketFor(std::int32_t share) const {
    const int slot = reference::slotOf(share);
    if (slot >= reference::kBuckets) throw AttemptFails{};
    return candidates_[static_cast<std::size_t>(slot)];
  }
  const catalogue::Row& drawFrom(const Bucket& bucket) {
    if (bucket.empty()) throw AttemptFails{};
    return *bucket[static_cast<std::size_t>(draws_.take(static_cast<int>(bucket.size())))];
  }
  void singles(const Bucket& bucket, int k) {
    for (int i = 0; i < k; ++i) {
      const catalogue::Row& row = drawFrom(bucket);
      entries.push_back({std::string(row[catalogue::Field::name]), &row, 1});
      total_ = reference::wrap32(std::int64_t{total_} + awardOf(row));
    }
  }
  void fixed(const catalogue::Row& row, std::int32_t n, std::string_view suffix) {
    entries.push_back({std::string(row[catalogue::Field::name]) + std::string(suffix), &row, n});
    total_ = reference::wrap32(std::int64_t{total_} + reference::wrap32(std::int64_t{n} * awardOf(row)));
  }
  void growing(const catalogue::Row& row, std::int32_t n) {
    const std::int32_t xp = awardOf(row);
    // Every catalogue record is worth some XP, so the group stops growing.
    if (xp <= 0) throw AttemptFails{};
    std::int32_t count = n;
    total_ = reference::wrap32(std::int64_t{total_} + reference::wrap32(std::int64_t{n} * xp));
    while (total_ < b_) {
      total_ = reference::wrap32(std::int64_t{total_} + xp);
      ++count;
    }
    entries.push_back({std::string(row[catalogue::Field::name]) + " x" + std::to_string(count), &row, count});
  }

  const std::int32_t b_;
  const Candidates& candidates_;
  DrawReader& draws_;
  std::int32_t total_ = 0;
};

struct FormNumbers {
  std::int32_t partySize = 0;
  std::int32_t partyLevel = 0;
  std::int32_t maxEnemies = 0;
};

std::optional<FormNumbers> numbersOf(const FormState& form) {
  const auto size = reference::formNumber(form.texts[0], 0);
  const auto level = reference::formNumber(form.texts[1], 0);
  const auto most = reference::formNumber(form.texts[2], 1);
  if (!size || !level || !most) return std::nullopt;
  return FormNumbers{*size, *level, *most};
}

bool patternFits(std::size_t pattern, std::int32_t maxEnemies) {
  return reference::sumOf(reference::patterns()[pattern]) <= maxEnemies;
}

bool patternCanSpend(std::size_t pattern, std::int32_t budget, const Candidates& candidates) {
  DrawReader firstOfEach;
  Spending spending(budget, candidates, firstOfEach);
  try {
    spending.run(pattern);
    return true;
  } catch (const AttemptFails&) {
    return false;
  }
}

}  // namespace

ReferenceCatalogue::ReferenceCatalogue(std::span<const catalogue::Row> rows) {
  for (const catalogue::Row& row : rows) {
    buckets_[static_cast<std::size_t>(reference::bucketOf(row[catalogue::Field::crText]))].push_back(&row);
  }
}

std::optional<Candidates> ReferenceCatalogue::candidates(const FormState& form) const {
  constexpr std::array<catalogue::Field, 4> kFiltered = {
      catalogue::Field::size, catalogue::Field::creatureType, catalogue::Field::environment,
      catalogue::Field::planet};
  std::array<std::optional<std::string_view>, 4> wanted;
  for (std::size_t k = 0; k < kFiltered.size(); ++k) {
    const int index = form.selected[k + 1];
    const auto& options = form.options[k + 1];
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return std::nullopt;
    if (index != 0) wanted[k] = options[static_cast<std::size_t>(index)];
  }
  Candidates candidates;
  for (std::size_t slot = 0; slot < buckets_.size(); ++slot) {
    for (const catalogue::Row* row : buckets_[slot]) {
      bool passes = false;
      for (std::size_t k = 0; k < reference::kSourceCodes.size(); ++k) {
        passes =
            passes || (form.toggles[k] && (*row)[catalogue::Field::sourceCode] == reference::kSourceCodes[k]);
      }
      for (std::size_t k = 0; k < kFiltered.size() && passes; ++k) {
        passes = !wanted[k] || equalIgnoringCase((*row)[kFiltered[k]], *wanted[k]);
      }
      if (passes) candidates[slot].push_back(row);
    }
  }
  return candidates;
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
      expected.budget = reference::budget(numbers->partySize, numbers->partyLevel, form.selected[0]);
      candidates = catalogue.candidates(form);
    }
    std::int32_t count = countBefore;
    for (;;) {
      ++expected.attempts;
      try {
        if (!numbers || !candidates || numbers->maxEnemies < 1) throw AttemptFails{};
        std::size_t pattern = 0;
        do {
          pattern = static_cast<std::size_t>(reader.take(static_cast<int>(reference::kPatterns)));
        } while (!patternFits(pattern, numbers->maxEnemies));
        expected.patterns.push_back(pattern);
        Spending spending(expected.budget->xp, *candidates, reader);
        spending.run(pattern);
        expected.outcome = ExpectedRequest::Outcome::success;
        expected.entries = std::move(spending.entries);
        expected.totalXp = spending.total();
        count = 0;
        break;
      } catch (const AttemptFails&) {
        // The count stops at the top of its range instead of wrapping back below 100.
        if (count < std::numeric_limits<std::int32_t>::max()) ++count;
        if (count > 99) {
          expected.outcome = ExpectedRequest::Outcome::noPossibleCombinations;
          break;
        }
      } catch (const DrawsDiffer&) {
        expected.drawsDiffer = reader.differ();
        return expected;
      }
    }
    expected.countAfter = count;
  }
  if (reader.taken() != draws.size()) {
    expected.drawsDiffer = "the app drew " + std::to_string(draws.size()) + " numbers, the recipes only " +
                           std::to_string(reader.taken());
  }
  return expected;
}

}  // namespace exerciser
