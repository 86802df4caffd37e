#pragma once

#include "ui/layout/Layout.h"

namespace qv {

// A grid of tiles: items fill lines of `columns` (or, with only `rows`, columns of `rows`), each
// item centred in its cell. It can compute its column count from its width and the first item,
// and its line spacing from the first item's height. Only the items its filter lets through are
// placed; the others stand at the origin.
class MatrixLayout : public Layout {
 public:
  struct Config : Layout::Config {
    int columns = 0;
    int rows = 0;              // used only without columns
    bool autoColumns = false;  // forced on without columns and rows
    double spacing = 0;        // distance between the centre lines of two lines; 0: automatic
    bool autoSpacing = false;
    int marginInside = 0;  // horizontal gap counted per item when the column count is computed
  };

  static std::shared_ptr<MatrixLayout> create(const Config& config);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  double spacing() const { return spacing_; }

  void doWrap() override;
  void realignItems() override;

 protected:
  MatrixLayout() = default;
  void configure(const Config& config);

 private:
  int columns_ = 0;
  int rows_ = 0;
  bool autoColumns_ = false;
  double spacing_ = 0;
  bool autoSpacing_ = false;
  int marginInside_ = 0;
};

}  // namespace qv
