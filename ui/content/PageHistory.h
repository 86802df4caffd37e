#pragma once

#include <memory>

namespace qv {

// What a window header needs of the current section: whether there is a page to go back to, and
// going there. The current one is the section manager's current section, unless another was
// installed; with neither there is none.
class PageHistory {
 public:
  virtual ~PageHistory() = default;
  virtual bool hasHistory() const = 0;
  virtual void goBack() = 0;

  static std::shared_ptr<PageHistory> current();
  static void setCurrent(std::shared_ptr<PageHistory> history);
};

}  // namespace qv
