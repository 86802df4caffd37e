/*
 * Covers a strip of any length with copies of one picture. setLength lays tiles until they reach
 * the length and then redraws the mask to cut off the excess; init has to run first, which both
 * create functions see to.
 */
#include "ui/panel/TileBorder.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "ui/base/UiContext.h"
#include "ui/skin/UiSkins.h"

namespace qv {

TileBorder::TileBorder(std::string tileSkin, bool horizontal)
    : tileSkin_(std::move(tileSkin)), horizontal_(horizontal) {}

TileBorder::~TileBorder() = default;

void TileBorder::init() {
  tiles_ = Sprite::create();
  mask_ = Shape::create();
  addChild(tiles_);
  addChild(mask_);
  tiles_->setMask(mask_);
}

int TileBorder::tileCount() const {
  return tiles_ ? tiles_->numChildren() : 0;
}

void TileBorder::setLength(double length) {
  length_ = length;
  double scale = UiContext::current().scaleCoef();
  // Continues from the tiles already laid. With tiles of 50, a length of 120 lays three and
  // tileEnd_ becomes 150; a later 140 adds none, and 160 adds one.
  while (tileEnd_ < length) {
    auto pixels = UiSkins::picture(tileSkin_, scale);
    // Without a picture, or with one of no height, tileEnd_ would never advance and the loop would
    // not end.
    if (!pixels) break;
    auto tile = Bitmap::create(pixels, true);
    tile->setScale(1 / scale);
    double tileLength = pixels->height() / scale;
    if (tileLength <= 0) break;
    if (horizontal_) {
      // Turned a quarter clockwise about its origin, the tile covers x from -length to 0.
      tile->setRotation(90);
      // The origin is put at the tile's far end to make up for the turn: with tileEnd_ at 50 and a
      // tile of 50, x = 100 covers 50 to 100.
      tile->setPosition(tileEnd_ + tileLength, 0);
    } else {
      tile->setPosition(0, tileEnd_);
    }
    tiles_->addChild(tile);
    tileEnd_ += tileLength;
  }
  // Without the clear, an earlier, longer rectangle would stay in the mask and show surplus tiles
  // after the strip gets shorter.
  mask_->graphics().clear();
  mask_->graphics().beginFill(0xFFFFFF);
  if (horizontal_)
    mask_->graphics().drawRect(0, 0, length, kThickness);
  else
    mask_->graphics().drawRect(0, 0, kThickness, length);
  mask_->graphics().endFill();
}

std::shared_ptr<TileVBorder> TileVBorder::create() {
  std::shared_ptr<TileVBorder> strip(new TileVBorder);
  strip->init();
  return strip;
}

std::shared_ptr<TileHBorder> TileHBorder::create() {
  std::shared_ptr<TileHBorder> strip(new TileHBorder);
  strip->init();
  return strip;
}

}  // namespace qv
