/*
 * Checks text ordering, lower-casing and number signs, all of which follow the locale the process
 * runs under. The ordering and lower-casing expectations are the same for each locale, while the
 * expected minus sign is chosen from the locale's name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/culture.h"

namespace {

// Under the C/POSIX locale, unset, C.UTF-8 and English alike, case is secondary to the letters.
TEST(Culture, OrdersCaseInsensitivelyFirstThenLowerBeforeUpper) {
  // Adds the locale to each failure message, as the result depends on it.
  SCOPED_TRACE("locale " + engine::culture::currentLocaleName());
  // The pairs are close on purpose. A byte-wise sort would put "any" after "Vesk-2", and a numeric
  // one would put "Vesk-2" before "Vesk-10"; here digits compare one by one, so 1 comes before 2.
  std::vector<std::string> texts{"Apostae", "any",    "Akiton",  "GreatShadar",  "Great Shadar", "Ash'Akan",
                                 "Ashypso", "Vesk-2", "Vesk-10", "cold aquatic", "cold"};
  std::sort(texts.begin(), texts.end(),
            [](const std::string& a, const std::string& b) { return engine::culture::compare(a, b) < 0; });
  const std::vector<std::string> expected{"Akiton",      "any",     "Apostae",      "Ash'Akan",
                                          "Ashypso",     "cold",    "cold aquatic", "Great Shadar",
                                          "GreatShadar", "Vesk-10", "Vesk-2"};
  EXPECT_EQ(texts, expected);
  // Case decides only once the letters are equal.
  EXPECT_LT(engine::culture::compare("any", "Any"), 0);
  EXPECT_EQ(engine::culture::compare("same", "same"), 0);
  EXPECT_LT(engine::culture::compare("", "a"), 0);
}

TEST(Culture, LowerCasesByTheLocaleRules) {
  EXPECT_EQ(engine::culture::toLower("Any Planet"), "any planet");
  EXPECT_EQ(engine::culture::toLower("Kalo-Mahoi Ash'Akan"), "kalo-mahoi ash'akan");
  // The en dash takes several bytes in UTF-8 and has no case, so it must come through whole.
  EXPECT_EQ(engine::culture::toLower("pair (3\u20134)"), "pair (3\u20134)");
  EXPECT_EQ(engine::culture::toLower(""), "");
}

// The number signs are the culture's: Swedish writes its minus as U+2212; the others here write
// the hyphen-minus.
TEST(Culture, WritesNumberSignsAsTheLocaleDoes) {
  const std::string locale = engine::culture::currentLocaleName();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  const bool swedish = locale.rfind("sv", 0) == 0;
  EXPECT_EQ(engine::culture::numberSigns().minus, swedish ? "\u2212" : "-") << "locale " << locale;
  EXPECT_EQ(engine::culture::numberSigns().plus, "+") << "locale " << locale;
}

}  // namespace
