#pragma once

#include <memory>
#include <vector>

namespace qv {

// A bitmap filter applied to a display object's rendered subtree. Filters are values: a display object
// keeps copies of the filters it is given and hands out copies, so change one by setting the list again.
class Filter {
 public:
  virtual ~Filter() = default;
  virtual std::unique_ptr<Filter> clone() const = 0;
  // How far the filter's output reaches past the source's pixels, in the source's own units
  // (scaled by the device transform when rendered).
  virtual double extentX() const { return 0; }
  virtual double extentY() const { return 0; }
};

using FilterList = std::vector<std::shared_ptr<Filter>>;

// Deep copy, so callers cannot change a list held elsewhere.
FilterList cloneFilters(const FilterList& filters);

}  // namespace qv
