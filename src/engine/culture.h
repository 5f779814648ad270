// Culture-aware text handling, by the rules of the platform's current culture: natively the
// process's locale through ICU (culture_icu.cpp), in the browser the page's language through
// Intl (culture_intl.cpp). The C/POSIX locale counts as ICU's root locale: its order puts "any"
// between "Akiton" and "Apostae", where ICU's en_US_POSIX would put it after every capitalised
// word.
#pragma once
#include <string>
#include <string_view>

namespace engine::culture {

// The name of the current culture ("root" for C/POSIX natively, a language tag such as "sv-SE"
// in the browser).
std::string currentLocaleName();

// Collation of two UTF-8 texts with default strength: negative, 0 or positive.
int compare(std::string_view a, std::string_view b);

// The UTF-8 text lower-cased by the current culture's case rules.
std::string toLower(std::string_view text);

// The signs of a whole number as the culture writes them, in UTF-8: "-" and "+" in English, the
// minus sign U+2212 in Swedish, with a direction mark in front in some right-to-left languages.
struct NumberSigns {
  std::string minus;
  std::string plus;
};
const NumberSigns& numberSigns();

}  // namespace engine::culture
