#pragma once

#include <vector>

#include "ui/layout/Column.h"
#include "ui/layout/Layout.h"

namespace qv {

// Puts item i in column i, side by side, each item as wide as its column. Without column specs it
// makes one automatic column per item at its first size pass.
class ColumnLayout : public Layout {
 public:
  struct Config : Layout::Config {
    std::vector<Column::Config> columns;
    double columnSpacing = 0;
    bool constrainHeight = false;  // every item as high as the layout
  };

  static std::shared_ptr<ColumnLayout> create(const Config& config);

  void setColumns(const std::vector<Column::Config>& columns);
  void addColumn(const Column::Config& column = {});
  const std::vector<std::shared_ptr<Column>>& columns() const { return columns_; }

  void doSize() override;
  void doWrap() override;
  void realignItems() override { alignComponents(); }

 protected:
  ColumnLayout() = default;
  void configure(const Config& config);
  void teardown() override;

  void calculateColumnSizes();
  void alignComponents();

 private:
  std::vector<std::shared_ptr<Column>> columns_;
  double columnSpacing_ = 0;
  bool constrainHeight_ = false;
};

}  // namespace qv
