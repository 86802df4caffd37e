/*
 * Places items one after another along a main axis, which mainSize and setMainPosition map to x or
 * y. doWrap wraps each item and resets its cross position, then realignItems runs the forward or
 * reverse alignment. That alignment also fills in a missing layout size, which is why centring
 * across the axis comes last.
 */
#include "ui/layout/ListLayout.h"

#include <cmath>
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<ListLayout> ListLayout::create(const Config& config) {
  return make<ListLayout>(config);
}

void ListLayout::configure(const Config& config) {
  Layout::configure(config);
  if (config.marginInside) marginInside_ = config.marginInside;
  if (config.horizontal) horizontal_ = true;
  if (config.reverse) reverse_ = true;
  if (config.center) center_ = true;
  if (config.middle) middle_ = true;
}

double ListLayout::mainSize(const Component& component) const {
  return horizontal_ ? component.width() : component.height();
}

void ListLayout::setMainPosition(Component& component, double position) const {
  if (horizontal_)
    component.setX(position);
  else
    component.setY(position);
}

double ListLayout::leadingMargin() const {
  return horizontal_ ? margin().left : margin().top;
}
double ListLayout::trailingMargin() const {
  return horizontal_ ? margin().right : margin().bottom;
}

void ListLayout::doWrap() {
  for (const auto& item : Items(items())) {
    doOneItemWrap(item);
    // By default an item that is not due to render keeps the cross position it has.
    if (looseOrthogonal_ && !item->renderDirty()) continue;
    if (horizontal_)
      item->setY(margin().top);
    else
      item->setX(margin().left);
  }
  realignItems();
}

void ListLayout::realignItems() {
  if (reverse_)
    alignComponentsReverse();
  else
    alignComponents();
  if (center_) centerComponents();
}

void ListLayout::alignComponents() {
  const Items& list = items();
  double start = leadingMargin();
  if (middle_) {
    double total = marginInside_ * (static_cast<double>(list.size()) - 1);
    for (const auto& item : list) total += mainSize(*item);
    double own = horizontal_ ? width() : height();
    // Adding 0.5 before floor rounds to the nearest whole unit: in a height of 101, three items of
    // 20 with gaps of 5 total 70, so 15.5 becomes 16. The leading margin plays no part here.
    start = std::floor((own - total) / 2 + 0.5);
  }
  double cursor = start;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) cursor += marginInside_;
    setMainPosition(*list[i], cursor);
    cursor += mainSize(*list[i]);
  }
  adjustAreaSize(std::trunc(cursor));
}

void ListLayout::alignComponentsReverse() {
  const Items& list = items();
  double cursor = (horizontal_ ? width() : height()) - trailingMargin();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) cursor -= marginInside_;
    // With height 100, bottom margin 10 and gap 5, items of 20 and 30 land at 70 and 35.
    setMainPosition(*list[i], cursor - mainSize(*list[i]));
    cursor -= mainSize(*list[i]);
  }
  adjustAreaSize(std::trunc(cursor));
}

void ListLayout::centerComponents() {
  for (const auto& item : items()) {
    if (horizontal_)
      item->setY((height() - item->height()) / 2);
    else
      item->setX((width() - item->width()) / 2);
  }
}

// A size of 0 counts as unset. Once recorded here it is kept by later alignments until something
// resets it.
void ListLayout::adjustAreaSize(double end) {
  if (items().empty()) return;
  const auto& first = *items().front();
  if (horizontal_) {
    if (width_ == 0) width_ = end + margin().right;
    if (height_ == 0) height_ = first.height();
  } else {
    if (width_ == 0) width_ = first.width();
    if (height_ == 0) height_ = end + margin().bottom;
  }
}

}  // namespace qv
