// The source blocks of the catalogue, slots 261 to 655: where each block stands, the texts their
// rows share, and rows written in the blocks' way for tables of expected rows.
#pragma once
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/row.h"
#include "row_lookup.h"

namespace row_run_checks {

inline constexpr std::size_t kFirstSourceBlockSlot = 261;

// One source block: the rows of one source code, in consecutive slots.
struct SourceBlock {
  std::string_view sourceCode;
  std::size_t firstSlot;
  std::size_t rowCount;
};

inline constexpr SourceBlock kSourceBlocks[] = {
    {"AIT", 261, 21}, {"SS", 282, 21},   {"DF", 303, 39},  {"AS", 342, 32},
    {"TTC", 374, 42}, {"AA3", 416, 109}, {"TDA", 525, 21}, {"AA4", 546, 110},
};

// Pages 55 to 61: the pages of a volume in the blocks whose page references name a volume.
inline const std::vector<int> kEveryVolumePage = {55, 56, 57, 58, 59, 60, 61};

// Every row of the source blocks leaves the fields of a creature built like a character at these.
inline constexpr FieldText kSourceBlockTexts[] = {
    {Field::raceClass, "-"},
    {Field::subtype, "subtype:-,"},
    {Field::climate, "-"},
};

// From "AS" on, every row also has no role and one organization text.
inline constexpr FieldText kSolitaryRowTexts[] = {
    {Field::role, "-"},
    {Field::raceClass, "-"},
    {Field::subtype, "subtype:-,"},
    {Field::climate, "-"},
    {Field::organization, "organization: solitary,"},
};

// A row of the source blocks from "AS" on: the shared texts and the nine that vary.
inline Row sourceBlockRow(std::string_view name, std::string_view crText, std::string_view alignment,
                          std::string_view size, std::string_view creatureType, std::string_view environment,
                          std::string_view planet, std::string_view sourceCode, std::string_view pageRef) {
  Row row{};
  for (const auto& [field, text] : kSolitaryRowTexts) row[field] = text;
  row[Field::name] = name;
  row[Field::crText] = crText;
  row[Field::alignment] = alignment;
  row[Field::size] = size;
  row[Field::creatureType] = creatureType;
  row[Field::environment] = environment;
  row[Field::planet] = planet;
  row[Field::sourceCode] = sourceCode;
  row[Field::pageRef] = pageRef;
  return row;
}

// sourceBlockRow for the rows of one source.
struct RowsOfSource {
  std::string_view sourceCode;

  Row operator()(std::string_view name, std::string_view crText, std::string_view alignment,
                 std::string_view size, std::string_view creatureType, std::string_view environment,
                 std::string_view planet, std::string_view pageRef) const {
    return sourceBlockRow(name, crText, alignment, size, creatureType, environment, planet, sourceCode,
                          pageRef);
  }
};

}  // namespace row_run_checks
