#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/value/Params.h"

namespace qv {

class Component;
class MatrixPanel;
class Store;

// A market grid: one tile per row of its store, laid out in as many columns as the first tile's
// width allows and rows spaced by its height, in a vertical scroller inside a light frame. A tile
// may follow the rows (the gamble promotion, the customisation invitation); a new answer
// replaces every tile, that one included.
class MarketGrid {
 public:
  struct Spec {
    std::string name;  // the grid's graphic, for scripts
    std::shared_ptr<Store> store;
    std::string rowKey;  // the row goes under this key of the tile's configuration; empty: the row itself
    std::function<std::shared_ptr<Component>(const Params& config)> tile;
    // The tile after the rows, given their number; none adds nothing.
    std::function<std::shared_ptr<Component>(int rows)> after;
    bool autoload = true;
    bool clearOnLoad = false;
  };

  static constexpr int kTileGap = 6;  // between neighbouring tiles of a line

  MarketGrid() = delete;
  static std::shared_ptr<MatrixPanel> create(const Spec& spec);
  // The grid in its scroller and frame, for a tab's centre.
  static std::shared_ptr<Component> framed(const std::shared_ptr<MatrixPanel>& grid);
};

}  // namespace qv
