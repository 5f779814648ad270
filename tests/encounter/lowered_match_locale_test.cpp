/*
 * Compares the quick case-insensitive match with full lower-casing under the current culture. The
 * first test tries every pair from a list of texts, the second a few plain ASCII words.
 */
#include <gtest/gtest.h>

#include <string>

#include "encounter/lowered_match.h"
#include "engine/culture.h"

namespace {

// The fast path must answer exactly what lower-casing both texts by the culture answers.
TEST(LowersTo, AgreesWithTheCulturesLowerCase) {
  // "I" and "i" are included because Turkish rules lower-case "I" to a dotless letter. The dash
  // texts are split into two literals because "B" and "b" are hex digits and would otherwise be
  // read as part of \x93.
  const char* texts[] = {"any",
                         "Any",
                         "ANY",
                         "Akiton",
                         "akiton",
                         "AKITON",
                         "magical beast",
                         "Magical Beast",
                         "starship ooze",
                         "ISTANBUL",
                         "istanbul",
                         "Ürban",
                         "ürban",
                         "URBAN",
                         "A\xE2\x80\x93"
                         "B",
                         "a\xE2\x80\x93"
                         "b",
                         "",
                         "Any ",
                         "I",
                         "i"};
  for (const char* text : texts) {
    for (const char* option : texts) {
      // The second argument of lowersTo is expected in lower case already; only the first is given
      // as written.
      const std::string lowered = engine::culture::toLower(option);
      EXPECT_EQ(encounter::lowersTo(text, lowered), engine::culture::toLower(text) == lowered)
          << '"' << text << "\" against \"" << lowered << "\" in " << engine::culture::currentLocaleName();
    }
  }
}

TEST(LowersTo, IgnoresLetterCaseOfAsciiWords) {
  EXPECT_TRUE(encounter::lowersTo("Large", engine::culture::toLower("large")));
  EXPECT_TRUE(encounter::lowersTo("large", engine::culture::toLower("LARGE")));
  // A text that is merely the beginning of the other does not match.
  EXPECT_FALSE(encounter::lowersTo("large", engine::culture::toLower("larger")));
  EXPECT_FALSE(encounter::lowersTo("any", engine::culture::toLower("Any Environment")));
}

}  // namespace
