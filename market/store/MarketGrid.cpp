/*
 * Translates a grid description into a configured matrix panel and, separately, wraps such a panel
 * for display. The optional closing tile is added by a callback that runs each time the panel
 * reports its list as filled.
 */
#include "market/store/MarketGrid.h"

#include "core/store/Store.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/content/ElasticPanel.h"
#include "ui/data/MatrixPanel.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<MatrixPanel> MarketGrid::create(const Spec& spec) {
  MatrixPanel::Config config;
  config.store = spec.store;
  config.autoColumns = true;
  config.autoSpacing = true;
  config.marginInside = kTileGap;
  config.autoload = spec.autoload;
  config.clearOnLoad = spec.clearOnLoad;
  config.items.itemConstructor = spec.tile;
  config.items.itemConfigParam = spec.rowKey;
  auto grid = MatrixPanel::create(config);
  if (grid->graphic() && !spec.name.empty()) grid->graphic()->setName(spec.name);
  if (spec.after) {
    // The panel holds this callback, so a strong pointer to itself would keep it alive forever.
    std::weak_ptr<MatrixPanel> weak = grid;
    grid->callbackManager().bind("fillList", Callback([weak, after = spec.after] {
                                   auto panel = weak.lock();
                                   if (!panel || panel->destroyed()) return;
                                   const auto& store = panel->store();
                                   // A missing store or a negative length counts as no rows, so
                                   // the tile's maker never sees a number below 0.
                                   const int rows = store ? std::max(0, store->length()) : 0;
                                   if (auto tile = after(rows)) panel->addItem(tile);
                                 }));
  }
  return grid;
}

// The scroller sits inside the frame, so only the tiles move.
std::shared_ptr<Component> MarketGrid::framed(const std::shared_ptr<MatrixPanel>& grid) {
  ScrollableLayout::Config scroll;
  scroll.item = grid;
  Panel::Config frame;
  frame.item = ScrollableLayout::create(scroll);
  return ElasticLightRegion::create(frame);
}

}  // namespace qv
