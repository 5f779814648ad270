// One row of the built-in table: the 14 texts of one catalogue slot, addressed by field.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace catalogue {

inline constexpr std::size_t kFieldCount = 14;

// The fields of a row, in the order every row lists them.
enum class Field : std::size_t {
  name,
  crText,
  role,
  raceClass,
  alignment,
  size,
  creatureType,
  subtype,
  environment,
  planet,
  climate,
  organization,
  sourceCode,
  pageRef,
};

// Every field in row order, for code that visits all fourteen.
inline constexpr std::array<Field, kFieldCount> kFields = {
    Field::name,    Field::crText,       Field::role,       Field::raceClass,   Field::alignment,
    Field::size,    Field::creatureType, Field::subtype,    Field::environment, Field::planet,
    Field::climate, Field::organization, Field::sourceCode, Field::pageRef,
};

static_assert(
    [] {
      for (std::size_t i = 0; i < kFieldCount; ++i)
        if (static_cast<std::size_t>(kFields[i]) != i) return false;
      return true;
    }(),
    "kFields lists each field once, in row order");

// The field's name as code writes it ("size", "crText"), for messages about a row.
constexpr std::string_view fieldName(Field field) {
  switch (field) {
    case Field::name:
      return "name";
    case Field::crText:
      return "crText";
    case Field::role:
      return "role";
    case Field::raceClass:
      return "raceClass";
    case Field::alignment:
      return "alignment";
    case Field::size:
      return "size";
    case Field::creatureType:
      return "creatureType";
    case Field::subtype:
      return "subtype";
    case Field::environment:
      return "environment";
    case Field::planet:
      return "planet";
    case Field::climate:
      return "climate";
    case Field::organization:
      return "organization";
    case Field::sourceCode:
      return "sourceCode";
    case Field::pageRef:
      return "pageRef";
  }
  return "(not a field)";  // only a number cast to Field gets here
}

// The rows/ files list each row as its 14 texts in field order, so a row stays an aggregate
// that such a list initialises.
struct Row {
  std::array<std::string_view, kFieldCount> texts;

  constexpr std::string_view operator[](Field field) const {
    return texts.at(static_cast<std::size_t>(field));
  }
  constexpr std::string_view& operator[](Field field) { return texts.at(static_cast<std::size_t>(field)); }

  friend constexpr bool operator==(const Row&, const Row&) = default;
};

}  // namespace catalogue
