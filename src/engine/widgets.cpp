/*
 * Option handling for Dropdown, whose index is checked only when the selected text is read.
 */
#include "engine/widgets.h"

#include <stdexcept>

namespace engine {

void Dropdown::clearOptions() {
  options.clear();
  value = 0;
}

void Dropdown::addOptions(std::span<const std::string> texts) {
  options.insert(options.end(), texts.begin(), texts.end());
}

const std::string& Dropdown::selectedText() const {
  // With 3 options, 0 to 2 pass; after clearOptions() even index 0 throws.
  if (value < 0 || static_cast<std::size_t>(value) >= options.size()) {
    throw std::out_of_range("drop-down index " + std::to_string(value) + " names no option");
  }
  return options[static_cast<std::size_t>(value)];
}

}  // namespace engine
