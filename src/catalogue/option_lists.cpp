/*
 * Gathers the distinct values of each filter's field, then turns each list into sorted option
 * texts. The collected values are views into the rows; the finished options own their text.
 */
#include "catalogue/option_lists.h"

#include <algorithm>

#include "catalogue/option_comparer.h"

namespace catalogue {

OptionLists collectOptionLists(std::span<const RecordRef> enemyCatalogue) {
  OptionLists lists;
  for (const RecordRef& record : enemyCatalogue) {
    for (std::size_t i = 0; i < kFilterOptions.size(); ++i) {
      const std::string_view value = (*record)[kFilterOptions[i].field];
      std::vector<std::string_view>& list = lists[i];
      // The linear search keeps first-appearance order, and repeats are dropped here because the
      // later sort does not remove them.
      if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
    }
  }
  return lists;
}

std::vector<std::string> sortedOptions(std::vector<std::string_view> values, std::string_view noFilterEntry) {
  std::sort(values.begin(), values.end(),
            [](std::string_view a, std::string_view b) { return optionComparer(a, b) < 0; });
  std::vector<std::string> options;
  options.reserve(values.size() + 1);
  // Added after the sort, so it holds index 0 whatever the collation says.
  options.emplace_back(noFilterEntry);
  options.insert(options.end(), values.begin(), values.end());
  return options;
}

}  // namespace catalogue
