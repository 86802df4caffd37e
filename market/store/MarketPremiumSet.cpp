/*
 * Shows an outfit set as a picture with its price in credits centred below. init builds both parts
 * and notes the picture's natural size; place then does all the sizing, first at full size and
 * later, through doSize, within the parent's inner box.
 */
#include "market/store/MarketPremiumSet.h"

#include <algorithm>

#include "market/store/MarketPicture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<MarketPremiumSet> MarketPremiumSet::create(const Config& config) {
  return make<MarketPremiumSet>(config);
}

void MarketPremiumSet::configure(const Config& config) {
  // Anything but an object becomes an empty one, so the record exists when init reads its id and
  // image without a check.
  premiumSet = std::make_shared<CustomizationPremiumSet>(config.premiumSet.is_object() ? config.premiumSet
                                                                                       : Json::object());
  MarketTile::configure(config);
}

void MarketPremiumSet::init() {
  auto tile = Sprite::create();
  tile->setName("premiumSet" + std::to_string(premiumSet->id));
  setGraphic(tile);
  // Only the picture goes into the pressable sprite; the price is a child of the tile itself.
  auto pressable = Sprite::create();
  tile->addChild(pressable);
  setInteractionClip(pressable);
  picture_ = MarketPicture::held(premiumSet->image);
  if (picture_) {
    naturalWidth_ = picture_->width();
    naturalHeight_ = picture_->height();
    pressable->addChild(picture_);
  }
  price_ = UiSkins::clip(kPriceSkin);
  ClipUtil::stopAll(*price_);
  price_->gotoAndStop(kCreditsFrame);
  if (auto amount = SkinParts::find<TextField>(price_, "amount"))
    amount->setText(std::to_string(premiumSet->price) + " " +
                    ClipUtil::languageText("market_credits_price_label"));
  tile->addChild(price_);
  // This room is exactly what the unscaled picture, the gap and the price need, so nothing is
  // scaled yet.
  place(naturalWidth_, naturalHeight_ + price_->height() + kPriceGap);
}

void MarketPremiumSet::doSize() {
  // Before its first sizing the tile has the grid's box to fill.
  if (auto holder = parent(); holder && holder->innerWidth() > 0)
    place(holder->innerWidth(), holder->innerHeight());
  MarketTile::doSize();
}

void MarketPremiumSet::place(double roomWidth, double roomHeight) {
  const double priceHeight = price_ ? price_->height() : 0;
  const double room = std::max(0.0, roomHeight - priceHeight - kPriceGap);
  // Starts from the natural size each time, so repeated sizing does not shrink the picture further
  // and a larger room lets it grow back.
  double width = naturalWidth_;
  double height = naturalHeight_;
  if (width > 0 && height > 0 && (width > roomWidth || height > room)) {
    // The tighter side decides and the proportions stay. With a price 20 high, a 400 by 300
    // picture in a room of 200 by 262 has 240 left in height; the scales are 0.5 and 0.8, so it
    // becomes 200 by 150.
    const double scale = std::min(roomWidth / width, room / height);
    width *= scale;
    height *= scale;
  }
  if (picture_) {
    picture_->setWidth(width);
    picture_->setHeight(height);
  }
  const double priceWidth = price_ ? price_->width() : 0;
  if (price_) {
    price_->setX((width - priceWidth) / 2);
    price_->setY(height + kPriceGap);
  }
  setWidth(std::max(width, priceWidth));
  setHeight(height + kPriceGap + priceHeight);
}

std::string MarketPremiumSet::priceShown() const {
  auto amount = SkinParts::find<TextField>(price_, "amount");
  return amount ? amount->text() : std::string();
}

void MarketPremiumSet::teardown() {
  picture_.reset();
  price_.reset();
  premiumSet.reset();
  MarketTile::teardown();
}

}  // namespace qv
