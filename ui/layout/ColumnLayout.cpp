#include "ui/layout/ColumnLayout.h"

#include <cmath>
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<ColumnLayout> ColumnLayout::create(const Config& config) {
  return make<ColumnLayout>(config);
}

void ColumnLayout::configure(const Config& config) {
  Layout::configure(config);
  setColumns(config.columns);
  if (config.columnSpacing) columnSpacing_ = config.columnSpacing;
  if (config.constrainHeight) constrainHeight_ = true;
}

void ColumnLayout::setColumns(const std::vector<Column::Config>& columns) {
  for (const auto& column : columns) addColumn(column);
}

void ColumnLayout::addColumn(const Column::Config& column) {
  columns_.push_back(std::make_shared<Column>(column));
}

void ColumnLayout::doSize() {
  calculateColumnSizes();
  alignComponents();
  Layout::doSize();
}

void ColumnLayout::calculateColumnSizes() {
  if (columns_.empty())
    for (std::size_t i = 0; i < items().size(); ++i) addColumn();
  double available = width();
  if (!columns_.empty()) available -= static_cast<double>(columns_.size() - 1) * columnSpacing_;
  Column::resolveWidths(columns_, std::trunc(available));
}

void ColumnLayout::alignComponents() {
  double cursor = 0;
  const Items& list = items();
  for (std::size_t i = 0; i < columns_.size() && i < list.size(); ++i) {
    const Column& column = *columns_[i];
    Component& item = *list[i];
    item.setX(cursor);
    item.setY(column.paddingTop());
    item.setWidth(column.width());
    if (constrainHeight_) item.setHeight(height());
    cursor = std::trunc(cursor + column.width());
    cursor = std::trunc(cursor + columnSpacing_);
  }
}

void ColumnLayout::doWrap() {
  Layout::doWrap();
  if (constrainHeight_) return;
  const Items& list = items();
  for (std::size_t i = 0; i < columns_.size() && i < list.size(); ++i) {
    double bottom = std::trunc(list[i]->height() + list[i]->y());
    if (bottom > height_) height_ = bottom;
  }
}

void ColumnLayout::teardown() {
  for (const auto& column : columns_) column->destroy();
  columns_.clear();
  Layout::teardown();
}

}  // namespace qv
