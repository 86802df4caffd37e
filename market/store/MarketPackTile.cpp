/*
 * Dresses a tile in a named skin clip, writes the price into it and picks the frames for size and
 * quality.
 */
#include "market/store/MarketPackTile.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

void MarketPackTile::showPack(const char* skinName, int price, int size, int quality) {
  skin_ = UiSkins::clip(skinName);
  ClipUtil::stopAll(*skin_);
  setGraphic(skin_);
  auto pack = SkinParts::find<MovieClip>(skin_, "pack");
  setInteractionClip(pack);
  if (auto label = SkinParts::find<TextField>(skin_, "price")) label->setText(std::to_string(price));
  // Frames count from 1, so a size of 3 stops the clip on its third frame.
  if (pack && size > 0) pack->gotoAndStop(size);
  if (auto back = SkinParts::find<MovieClip>(skin_, "pack.back"); back && quality > 0)
    back->gotoAndStop(quality);
}

std::string MarketPackTile::priceShown() const {
  // Reads the drawn label, as the tile keeps no price of its own.
  auto label = SkinParts::find<TextField>(skin_, "price");
  return label ? label->text() : std::string();
}

void MarketPackTile::teardown() {
  skin_.reset();
  MarketTile::teardown();
}

}  // namespace qv
