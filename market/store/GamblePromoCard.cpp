/*
 * Shows the card back as a clickable tile with a caption near its bottom edge. configure fixes the
 * height, init derives the width, builds the tile and starts the picture load, and showCardBack
 * slips the picture in underneath once it arrives.
 */
#include "market/store/GamblePromoCard.h"

#include "game/card/Card.h"
#include "market/store/MarketPicture.h"
#include "market/store/MarketTileLabel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "threeD/table/objects/Card3D.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<GamblePromoCard> GamblePromoCard::create(const Config& config) {
  return make<GamblePromoCard>(config);
}

void GamblePromoCard::configure(const Config& config) {
  // init reads this value, so it has to be set first. A missing or non-positive height becomes
  // 150.
  tileHeight_ = config.height.number() > 0 ? config.height.number() : 150;
  MarketTile::configure(config);
}

void GamblePromoCard::init() {
  const double height = tileHeight_;
  const double width = height / Card::cardProportion;
  setWidth(width);
  setHeight(height);
  auto tile = Sprite::create();
  tile->setName("gamblePromo");
  // The whole tile takes the presses, also before the picture has come.
  tile->graphics().beginFill(0x000000, 0);
  tile->graphics().drawRect(0, 0, width, height);
  tile->graphics().endFill();
  setGraphic(tile);
  setInteractionClip(tile);
  label_ =
      MarketTileLabel::create(ClipUtil::languageText("gamble_promo_card_label"), width - 2 * kLabelMargin);
  label_->setX(kLabelMargin);
  // Placed from the bottom up using the caption's real height: on a tile 150 high, a caption of 20
  // starts at 120.
  label_->setY(height - kLabelMargin - label_->height());
  tile->addChild(label_);
  std::weak_ptr<GamblePromoCard> weak = selfAs<GamblePromoCard>();
  MarketPicture::load(
      Card3D::kCardBackUrl,
      [weak] {
        auto self = weak.lock();
        return self && !self->destroyed();
      },
      [weak](std::shared_ptr<Bitmap> picture) {
        if (auto self = weak.lock()) self->showCardBack(std::move(picture));
      });
}

void GamblePromoCard::showCardBack(std::shared_ptr<Bitmap> picture) {
  auto tile = graphic();
  // A late or repeated picture is dropped.
  if (!tile || cardBack_) return;
  cardBack_ = std::move(picture);
  cardBack_->setX(kInset);
  cardBack_->setY(kInset);
  // The inset is taken from both sides, so a height of 150 leaves a picture 140 high, with room
  // around it for part of the glow.
  cardBack_->setWidth(width() - 2 * kInset);
  cardBack_->setHeight(height() - 2 * kInset);
  cardBack_->setFilters({GlowFilter::create({.color = 0x000000, .blurX = 15, .blurY = 15, .strength = 2})});
  // Index 0 keeps the caption, which was added earlier, on top of the card back.
  tile->addChildAt(cardBack_, 0);
}

void GamblePromoCard::teardown() {
  label_.reset();
  cardBack_.reset();
  MarketTile::teardown();
}

}  // namespace qv
