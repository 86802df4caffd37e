/*
 * Lays the filtered items out on a grid, one line at a time, with each item centred on its cell.
 * Everything happens in realignItems, which doWrap calls once the items are wrapped. Automatic
 * column count and spacing are written back to columns_ and spacing_, so the getters report the
 * values last computed.
 */
#include "ui/layout/MatrixLayout.h"

#include <cmath>
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<MatrixLayout> MatrixLayout::create(const Config& config) {
  return make<MatrixLayout>(config);
}

void MatrixLayout::configure(const Config& config) {
  Layout::configure(config);
  columns_ = config.columns;
  rows_ = config.rows;
  autoColumns_ = config.autoColumns || (!columns_ && !rows_);
  spacing_ = config.spacing;
  autoSpacing_ = config.autoSpacing || spacing_ == 0;
  marginInside_ = config.marginInside;
}

void MatrixLayout::doWrap() {
  Layout::doWrap();
  realignItems();
}

void MatrixLayout::realignItems() {
  Items shown = filteredItems();
  // Must follow filteredItems, since that call runs the filter and records which items it held
  // back.
  Items hidden = filteredOutItems();
  double innerW = width() - padding().left - padding().right;
  double innerH = height() - padding().top - padding().bottom;
  std::shared_ptr<Component> first = shown.empty() ? nullptr : shown.front();
  double half = spacing_ / 2;
  if (first) {
    if (autoColumns_) {
      // An inner width of 300 with a first item 90 wide and a margin of 10 gives 3 columns; too
      // narrow a width still gives one.
      columns_ = static_cast<int>(std::floor(innerW / (first->width() + marginInside_)));
      if (columns_ <= 0) columns_ = 1;
    }
    if (autoSpacing_) {
      spacing_ = first->height() + 10;
      // Half the item height rather than half the spacing puts the top of the first line at 0.
      // With height 40, line centres fall at 20, 70 and so on.
      half = first->height() / 2;
    }
  }
  bool columnMode = columns_ > 0;
  int perLine = columnMode ? columns_ : rows_;
  // Without a shown item the automatic count can still be 0, and the division below needs a
  // positive one.
  if (perLine <= 0) return;
  double pitch = columnMode ? innerW / columns_ : innerH / rows_;

  double line = half;
  std::size_t next = 0;
  while (next < shown.size()) {
    int placed = 0;
    for (int k = 1; k <= perLine && next < shown.size(); ++k, ++next, ++placed) {
      Component& item = *shown[next];
      double along = pitch * k - pitch / 2;
      if (columnMode) {
        item.setX(along - item.width() / 2);
        item.setY(line - item.height() / 2);
      } else {
        item.setY(along - item.height() / 2);
        item.setX(line - item.width() / 2);
      }
    }
    if (placed > 0) line += spacing_;
    if (placed < perLine) break;
  }
  for (const auto& item : hidden) {
    item->setX(0);
    item->setY(0);
  }

  if (!first) return;
  // Across the lines the layout spans its cells; along them, the lines it filled.
  if (columnMode) {
    if (width_ == 0) width_ = columns_ * pitch + padding().left + padding().right;
    // Two full lines at spacing 50 leave line at half + 100, so the recorded height is 100.
    if (height_ == 0) height_ = line - half;
  } else {
    if (width_ == 0) width_ = line - half;
    if (height_ == 0) height_ = rows_ * pitch + padding().top + padding().bottom;
  }
}

}  // namespace qv
