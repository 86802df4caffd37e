#pragma once

#include <memory>
#include <vector>

namespace qv {

class Component;

// Decides which items of a layout are laid out. apply returns them and records, for the two
// getters, which items it let through and which it held back; an implementation may also show and
// hide the items itself.
class LayoutFilter {
 public:
  using Items = std::vector<std::shared_ptr<Component>>;
  virtual ~LayoutFilter() = default;
  virtual Items apply(const Items& items) = 0;
  virtual const Items& filteredIn() const = 0;
  virtual const Items& filteredOut() const = 0;
  virtual void destroy() = 0;
};

}  // namespace qv
