/*
 * Turns an XP budget into a list of creatures. drawGroupPattern picks a random pattern that fits
 * the enemy limit, and spendXpBudget maps it to a recipe whose steps run on one Spending object.
 * Each step finds the CR bucket for a share of the budget, draws from it and adds to the shared
 * total. The order of steps counts, because growing groups and top-ups start from the total
 * reached so far.
 */
#include "encounter/draws.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "encounter/patterns.h"
#include "encounter/wrapping.h"
#include "encounter/xp_tables.h"

namespace encounter {
namespace {

std::int32_t xpOf(const catalogue::RecordRef& record) {
  return experiencString((*record)[catalogue::Field::crText]);
}

// The steps the recipes are made of, adding to one Draw.
class Spending {
 public:
  // The candidates and the random source are held by reference and must outlive this object.
  Spending(std::int32_t xpBudget, const CandidatesByCr& candidatesByCr, engine::Random& random)
      : xpBudget_(xpBudget), candidatesByCr_(candidatesByCr), random_(random) {}

  const CandidateList& bucketFor(std::int32_t xpShare) const {
    const std::int32_t slot = experienciaPosicion(xpShare);
    // The sign is tested before the cast, which would turn a negative slot into a huge index.
    if (slot < 0 || static_cast<std::size_t>(slot) >= candidatesByCr_.size()) {
      throw std::out_of_range("an XP share of " + std::to_string(xpShare) + " points to slot " +
                              std::to_string(slot) + ", which has no CR bucket");
    }
    return candidatesByCr_[static_cast<std::size_t>(slot)];
  }

  const catalogue::RecordRef& drawFrom(const CandidateList& bucket) {
    // Thrown before the random source is asked, so an empty bucket uses up no draw.
    if (bucket.empty()) throw std::out_of_range("no creature of the CR needed passes the filters");
    const int at = random_.range(0, static_cast<int>(bucket.size()));
    return *bucket.at(static_cast<std::size_t>(at));
  }

  void addSingle(const catalogue::RecordRef& record) {
    draw_.resultados.push_back(record);
    draw_.totalXp = wrappingAdd(draw_.totalXp, xpOf(record));
  }

  // One entry stands for all n creatures: two worth 300 each add one record and 600 XP. The suffix
  // is only text, so the caller must keep it in step with n.
  void addFixedGroup(const catalogue::RecordRef& record, std::int32_t n, std::string_view suffix) {
    addGroup(record, std::string((*record)[catalogue::Field::name]) + std::string(suffix));
    draw_.totalXp = wrappingAdd(draw_.totalXp, wrappingMul(n, xpOf(record)));
  }

  void addGrowingGroup(const catalogue::RecordRef& record, std::int32_t n) {
    const GrowingGroup group = growGroup(draw_.totalXp, n, xpOf(record), xpBudget_);
    addGroup(record, std::string((*record)[catalogue::Field::name]) + " x" + std::to_string(group.count));
    // Assigned, not added: growGroup was given the running total and returns the new one.
    draw_.totalXp = group.totalXp;
  }

  // k singles drawn afresh from one bucket.
  void singles(const CandidateList& bucket, int k) {
    // Each pass draws anew from the full bucket, so the same creature can come up twice.
    for (int i = 0; i < k; ++i) addSingle(drawFrom(bucket));
  }
  void fixedGroup(std::int32_t share, std::int32_t n, std::string_view suffix) {
    addFixedGroup(drawFrom(bucketFor(share)), n, suffix);
  }
  void growingGroup(std::int32_t share, std::int32_t n) { addGrowingGroup(drawFrom(bucketFor(share)), n); }

  // More singles from `bucket`, one at a time, while the total is below the budget.
  void topUp(const CandidateList& bucket) {
    // Topping up could only end on a creature worth some XP.
    if (draw_.totalXp < xpBudget_ &&
        std::none_of(bucket.begin(), bucket.end(), [](const auto* r) { return xpOf(*r) > 0; })) {
      throw std::logic_error("creatures worth no XP can never reach the budget");
    }
    while (draw_.totalXp < xpBudget_) singles(bucket, 1);
  }

  // Moves the result out, so it must be the last call; the && makes the caller write std::move to
  // show that.
  Draw done() && { return std::move(draw_); }

 private:
  void addGroup(const catalogue::RecordRef& record, std::string name) {
    // The group's name goes on a new record, which leaves the catalogue's shared one as it was.
    draw_.resultados.push_back(
        std::make_shared<const catalogue::EnemyRecord>(record->renamed(std::move(name))));
  }

  const std::int32_t xpBudget_;
  const CandidatesByCr& candidatesByCr_;
  engine::Random& random_;
  Draw draw_;
};

}  // namespace

const GroupPattern& drawGroupPattern(std::int32_t maxEnemies, engine::Random& random) {
  // Drawing again until a pattern fits would never end when none does.
  if (!anyPatternFits(maxEnemies)) {
    throw std::out_of_range("no group pattern has at most " + std::to_string(maxEnemies) + " enemies");
  }
  const auto& patterns = encounterPatterns();
  for (;;) {
    const auto& pattern =
        patterns.at(static_cast<std::size_t>(random.range(0, static_cast<int>(kPatternCount))));
    // A pattern that is too big is dropped and another drawn, so the count of random numbers used
    // varies.
    if (patternSum(pattern) <= maxEnemies) return pattern;
  }
}

Draw spendXpBudget(const GroupPattern& pattern, std::int32_t xpBudget, const CandidatesByCr& candidatesByCr,
                   engine::Random& random) {
  // The shares below are integer divisions that drop the remainder: a third of 1000 is 333.
  const std::int32_t b = xpBudget;
  Spending s(xpBudget, candidatesByCr, random);
  switch (chooseRecipe(pattern)) {
    case Recipe::one:
      s.singles(s.bucketFor(b), 1);
      break;
    case Recipe::oneOne:
      s.singles(s.bucketFor(b / 2), 2);
      break;
    case Recipe::oneTwo:
      s.singles(s.bucketFor(b / 2), 1);
      s.singles(s.bucketFor(b / 4), 2);
      break;
    case Recipe::oneFive:
      s.singles(s.bucketFor(b / 2), 1);
      // For 1000, the single is drawn at 500 and the group starts as five at 100.
      s.growingGroup(b / 10, 5);
      break;
    case Recipe::oneOneOne: {
      // Kept because the top-up draws from the same bucket: with a budget of 1000 and creatures
      // worth 300, three make 900 and a fourth ends it at 1200.
      const CandidateList& bucket = s.bucketFor(b / 3);
      s.singles(bucket, 3);
      s.topUp(bucket);
      break;
    }
    case Recipe::oneOneTwo:
      s.singles(s.bucketFor(b / 3), 2);
      s.growingGroup(b / 6, 2);
      break;
    case Recipe::oneTwoThree:
      s.singles(s.bucketFor(b / 3), 1);
      // For 1000 the shares are one at 333, two at 166 and three at 111, 998 in all before the
      // last group grows.
      s.fixedGroup(b / 6, 2, " x2");
      s.growingGroup(b / 9, 3);
      break;
    case Recipe::twoTwo:
      // Both pairs become one group of four of the same creature, each at a quarter of the budget.
      s.fixedGroup(b / 4, 4, " x4");
      break;
    case Recipe::twoFour:
      s.fixedGroup(b / 4, 2, " x2");
      s.growingGroup(b / 8, 4);
      break;
    case Recipe::eight:
      s.growingGroup(b / 8, 8);
      break;
  }
  return std::move(s).done();
}

}  // namespace encounter
