// The pattern draw and the spending of the XP budget on random creatures.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/game_manager.h"
#include "encounter/patterns.h"
#include "encounter/wrapping.h"
#include "encounter/xp_tables.h"

namespace {

std::int32_t xpOf(const catalogue::RecordRef& record) {
  return encounter::experiencString(record->operator[](catalogue::Field::crText));
}

}  // namespace

const encounter::GroupPattern& GameManager::drawGroupPattern(std::int32_t maxEnemies) {
  // Drawing again until a pattern fits would never end when none does.
  if (!encounter::anyPatternFits(maxEnemies)) {
    throw std::out_of_range("no group pattern has at most " + std::to_string(maxEnemies) + " enemies");
  }
  const auto& patterns = encounter::encounterPatterns();
  for (;;) {
    const auto& pattern =
        patterns.at(static_cast<std::size_t>(random_.range(0, static_cast<int>(encounter::kPatternCount))));
    if (encounter::patternSum(pattern) <= maxEnemies) return pattern;
  }
}

const encounter::CandidateList& GameManager::bucketFor(
    std::int32_t xpShare, const encounter::CandidatesByCr& candidatesByCr) const {
  const std::int32_t slot = experienciaPosicion(xpShare);
  if (slot < 0 || static_cast<std::size_t>(slot) >= candidatesByCr.size()) {
    throw std::out_of_range("an XP share of " + std::to_string(xpShare) + " points to slot " +
                            std::to_string(slot) + ", which has no CR bucket");
  }
  return candidatesByCr[static_cast<std::size_t>(slot)];
}

const catalogue::RecordRef& GameManager::drawFrom(const encounter::CandidateList& bucket) {
  if (bucket.empty()) throw std::out_of_range("no creature of the CR needed passes the filters");
  const int at = random_.range(0, static_cast<int>(bucket.size()));
  return *bucket.at(static_cast<std::size_t>(at));
}

void GameManager::addSingle(const catalogue::RecordRef& record, std::int32_t& totalXp) {
  resultados.push_back(record);
  totalXp = encounter::wrappingAdd(totalXp, xpOf(record));
}

void GameManager::addFixedGroup(const catalogue::RecordRef& record, std::int32_t n, std::string_view suffix,
                                std::int32_t& totalXp) {
  const std::string name = std::string(record->operator[](catalogue::Field::name)) + std::string(suffix);
  resultados.push_back(std::make_shared<const catalogue::EnemyRecord>(record->renamed(name)));
  totalXp = encounter::wrappingAdd(totalXp, encounter::wrappingMul(n, xpOf(record)));
}

void GameManager::addGrowingGroup(const catalogue::RecordRef& record, std::int32_t n, std::int32_t xpBudget,
                                  std::int32_t& totalXp) {
  const encounter::GrowingGroup group = encounter::growGroup(totalXp, n, xpOf(record), xpBudget);
  const std::string name =
      std::string(record->operator[](catalogue::Field::name)) + " x" + std::to_string(group.count);
  resultados.push_back(std::make_shared<const catalogue::EnemyRecord>(record->renamed(name)));
  totalXp = group.totalXp;
}

std::int32_t GameManager::spendXpBudget(const encounter::GroupPattern& pattern, std::int32_t xpBudget,
                                        const encounter::CandidatesByCr& candidatesByCr) {
  using encounter::Recipe;
  const std::int32_t b = xpBudget;
  std::int32_t totalXp = 0;
  resultados = {};

  const auto singles = [&](const encounter::CandidateList& bucket, int count) {
    for (int i = 0; i < count; ++i) addSingle(drawFrom(bucket), totalXp);
  };
  const auto fixedGroup = [&](std::int32_t share, std::int32_t n, std::string_view suffix) {
    addFixedGroup(drawFrom(bucketFor(share, candidatesByCr)), n, suffix, totalXp);
  };
  const auto growingGroup = [&](std::int32_t share, std::int32_t n) {
    addGrowingGroup(drawFrom(bucketFor(share, candidatesByCr)), n, b, totalXp);
  };

  switch (encounter::chooseRecipe(pattern)) {
    case Recipe::one:
      singles(bucketFor(b, candidatesByCr), 1);
      break;
    case Recipe::oneOne:
      singles(bucketFor(b / 2, candidatesByCr), 2);
      break;
    case Recipe::oneTwo:
      singles(bucketFor(b / 2, candidatesByCr), 1);
      singles(bucketFor(b / 4, candidatesByCr), 2);
      break;
    case Recipe::oneFive:
      singles(bucketFor(b / 2, candidatesByCr), 1);
      growingGroup(b / 10, 5);
      break;
    case Recipe::oneOneOne: {
      const encounter::CandidateList& bucket = bucketFor(b / 3, candidatesByCr);
      singles(bucket, 3);
      // Topping up could only end on a creature worth some XP.
      if (totalXp < b &&
          std::none_of(bucket.begin(), bucket.end(), [](const auto* r) { return xpOf(*r) > 0; })) {
        throw std::logic_error("creatures worth no XP can never reach the budget");
      }
      while (totalXp < b) singles(bucket, 1);
      break;
    }
    case Recipe::oneOneTwo:
      singles(bucketFor(b / 3, candidatesByCr), 2);
      growingGroup(b / 6, 2);
      break;
    case Recipe::oneTwoThree:
      singles(bucketFor(b / 3, candidatesByCr), 1);
      fixedGroup(b / 6, 2, " x2");
      growingGroup(b / 9, 3);
      break;
    case Recipe::twoTwo:
      fixedGroup(b / 4, 4, " x4");
      break;
    case Recipe::twoFour:
      fixedGroup(b / 4, 2, " x2");
      growingGroup(b / 8, 4);
      break;
    case Recipe::eight:
      growingGroup(b / 8, 8);
      break;
  }
  return totalXp;
}
