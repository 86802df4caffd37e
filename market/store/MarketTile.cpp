/*
 * Wraps the configured press in a click callback that holds the tile weakly and does nothing once
 * the tile is destroyed.
 */
#include "market/store/MarketTile.h"

namespace qv {

void MarketTile::configure(const Config& config) {
  InteractivePanel::Config own = config;
  if (config.press) {
    std::weak_ptr<MarketTile> weak = selfAs<MarketTile>();
    own.click = Callback([weak, press = config.press] {
      if (auto self = weak.lock(); self && !self->destroyed()) press(*self);
    });
  }
  InteractivePanel::configure(own);
}

}  // namespace qv
