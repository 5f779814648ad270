// Culture-aware text handling, by the rules of the process's current locale (ICU).
// The C/POSIX locale counts as ICU's root locale: its order puts "any" between "Akiton"
// and "Apostae", where ICU's en_US_POSIX would put it after every capitalised word.
#pragma once
#include <string>
#include <string_view>

namespace engine::culture {

// The ICU locale the process's default maps to ("root" for C/POSIX).
std::string currentLocaleName();

// Collation of two UTF-8 texts with default strength: negative, 0 or positive.
int compare(std::string_view a, std::string_view b);

// The UTF-8 text lower-cased by the current locale's case rules.
std::string toLower(std::string_view text);

}  // namespace engine::culture
