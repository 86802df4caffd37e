/*
 * Splits a layout's items with a caller's function and keeps both lists until the next apply.
 */
#include "ui/layout/LayoutGrepFilter.h"

#include "ui/component/Component.h"

namespace qv {

LayoutFilter::Items LayoutGrepFilter::apply(const Items& items) {
  Result result = onApply_ ? onApply_(items) : Result{items, {}};
  for (const auto& item : result.list)
    if (item) item->show();
  // Hiding comes second, so an item in both lists ends up hidden.
  for (const auto& item : result.hideList)
    if (item) item->hide();
  filteredIn_ = std::move(result.list);
  filteredOut_ = std::move(result.hideList);
  return filteredIn_;
}

void LayoutGrepFilter::destroy() {
  filteredIn_.clear();
  filteredOut_.clear();
  onApply_ = nullptr;
}

}  // namespace qv
