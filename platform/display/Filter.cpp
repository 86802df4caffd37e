#include "platform/display/Filter.h"

namespace qv {

FilterList cloneFilters(const FilterList& filters) {
  FilterList copy;
  copy.reserve(filters.size());
  for (const auto& filter : filters)
    if (filter) copy.push_back(filter->clone());
  return copy;
}

}  // namespace qv
