// Case-insensitive matching of a record's field against a filter option, by the current
// culture's lower-casing, without lower-casing the field anew for every record.
#pragma once
#include <string_view>

namespace encounter {

// True when `text`, lower-cased by the current culture, is exactly `lowered`.
bool lowersTo(std::string_view text, std::string_view lowered);

}  // namespace encounter
