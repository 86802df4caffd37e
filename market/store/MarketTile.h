#pragma once

#include <functional>
#include <memory>

#include "ui/interaction/InteractivePanel.h"

namespace qv {

// The base of the market's tiles: a press (after the click sound) hands the tile itself to the
// page, which reads the tile's record.
class MarketTile : public InteractivePanel {
 public:
  using Press = std::function<void(MarketTile& tile)>;
  struct Config : InteractivePanel::Config {
    Press press;
  };

 protected:
  MarketTile() = default;
  void configure(const Config& config);
};

}  // namespace qv
