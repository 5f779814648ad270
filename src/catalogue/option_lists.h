// The option lists of the encounter form's four filter drop-downs.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/enemy_record.h"

namespace catalogue {

// One filter drop-down: the record field it offers and the entry at index 0 that means "no filter".
struct FilterOptions {
  Field field;
  std::string_view noFilterEntry;
};

// In the order of the form's drop-downs 1 to 4 (drop-down 0 is the difficulty).
inline constexpr std::array<FilterOptions, 4> kFilterOptions = {{
    {Field::size, "Any Size"},
    {Field::creatureType, "Any Criature Type"},
    {Field::environment, "Any Environment"},
    {Field::planet, "Any Planet"},
}};

// For each filter, its field's distinct values in order of first appearance. Values are the
// same only when identical: "Any" and "any" would be two values.
using OptionLists = std::array<std::vector<std::string_view>, kFilterOptions.size()>;

// One pass over the table, slot 0 first.
OptionLists collectOptionLists(std::span<const RecordRef> enemyCatalogue);

// The values sorted with optionComparer, behind the no-filter entry, which is never sorted in.
std::vector<std::string> sortedOptions(std::vector<std::string_view> values, std::string_view noFilterEntry);

}  // namespace catalogue
