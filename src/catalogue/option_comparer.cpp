#include "catalogue/option_comparer.h"

#include "engine/culture.h"

namespace catalogue {

std::int32_t optionComparer(std::optional<std::string_view> x, std::optional<std::string_view> y) {
  if (x && y && x->empty() && y->empty()) return 0;
  // Two absent texts never meet in an option list, but a sort must still see them as equal.
  if (!x && !y) return 0;
  if (!x) return -1;
  if (!y) return 1;
  return engine::culture::compare(*x, *y);
}

}  // namespace catalogue
