/*
 * Checks how a CR text maps to a bucket index from 0 to 22, where 22 takes every text that is not
 * an exact match, and a missing one.
 */
#include "catalogue/cr_slot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace {

TEST(CrSlot, MapsEachCatalogueCrToItsBucket) {
  const struct {
    std::string_view crText;
    std::size_t slot;
  } cases[] = {
      {"1/3", 0}, {"1/2", 1}, {"1", 2},   {"2", 3},   {"3", 4},   {"9", 10},
      {"10", 11}, {"11", 12}, {"19", 20}, {"20", 21}, {"25", 22},
  };
  for (const auto& c : cases) EXPECT_EQ(catalogue::crSlot(c.crText), c.slot) << '"' << c.crText << '"';
}

TEST(CrSlot, GivesEveryWholeNumberFromOneToTwentyItsNumberPlusOne) {
  // "1/3" and "1/2" take 0 and 1, so "1" lands on 2 and "20" on 21.
  for (std::size_t n = 1; n <= 20; ++n) EXPECT_EQ(catalogue::crSlot(std::to_string(n)), n + 1) << n;
}

TEST(CrSlot, SendsAnyOtherTextAndNoTextToTheLastBucket) {
  // "2O" ends in a letter, not a zero; "01" and "1.0" equal 1 only as numbers.
  const std::string_view others[] = {
      "0", "21", "24", "1/4", "1/1", " 1", "1 ", "01", "1.0", "", "1/3 ", "one", "2O", "1/2\n",
  };
  for (const std::string_view text : others) EXPECT_EQ(catalogue::crSlot(text), 22u) << '"' << text << '"';
  EXPECT_EQ(catalogue::crSlot(std::nullopt), 22u);
}

TEST(CrSlot, MatchesTheWholeTextNotAPrefix) {
  // A view that stops inside a longer text matches only what it covers.
  const std::string_view longer = "1/3x";
  EXPECT_EQ(catalogue::crSlot(longer.substr(0, 3)), 0u);
  EXPECT_EQ(catalogue::crSlot(longer), 22u);
  // Reading on past the view's end would see "12" and give 13.
  EXPECT_EQ(catalogue::crSlot(std::string_view("12", 1)), 2u);
}

}  // namespace
