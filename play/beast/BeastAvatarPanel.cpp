/*
 * Fills a skin clip with the hero's data, remembers its drawn size and rescales it from that size
 * at each layout. Without the skin the holder stays empty and layout leaves the tile alone.
 */
#include "play/beast/BeastAvatarPanel.h"

#include <algorithm>

#include "game/hero/HeroAvatarTile.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "ui/component/Make.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<BeastAvatarPanel> BeastAvatarPanel::create(const Config& config) {
  return make<BeastAvatarPanel>(config);
}

void BeastAvatarPanel::configure(const Config& config) {
  auto holder = Sprite::create();
  tile_ = UiSkins::clip(kSkin);
  if (tile_) {
    holder->addChild(tile_);
    HeroAvatarTile::fill(config.hero, tile_);
    // Measured after filling and before doSize() scales the tile, so each fit starts from the
    // drawn size, not from an earlier fit.
    drawnWidth_ = tile_->width();
    drawnHeight_ = tile_->height();
  }
  setGraphic(holder);
  Panel::configure(config);
  setDimmed(config.dimmed);
}

void BeastAvatarPanel::setDimmed(bool dimmed) {
  dimmed_ = dimmed;
  if (auto picture = SkinParts::findObject(tile_, "holder")) picture->setAlpha(dimmed ? kDimmedAlpha : 1);
}

void BeastAvatarPanel::doSize() {
  const double w = width(), h = height();
  // A 100 by 150 tile in a 300 by 240 space gets min(2, 3, 1.6) = 1.6. It becomes 160 by 240 and
  // is centred at x 70, y 0.
  const double fit =
      drawnWidth_ > 0 && drawnHeight_ > 0 ? std::min({kMaxScale, w / drawnWidth_, h / drawnHeight_}) : 0;
  // Before its holder has a size the tile keeps its drawn one.
  if (tile_ && fit > 0) {
    tile_->setScaleX(fit);
    tile_->setScaleY(fit);
    tile_->setX((w - drawnWidth_ * fit) / 2);
    tile_->setY((h - drawnHeight_ * fit) / 2);
  }
  Panel::doSize();
}

void BeastAvatarPanel::teardown() {
  tile_.reset();
  Panel::teardown();
}

}  // namespace qv
