#include "shell/help/CardTextCard.h"

#include <cmath>
#include "platform/display/DisplayObjectContainer.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "game/card/Card.h"
#include "platform/display/Sprite.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<CardTextCard> CardTextCard::create(const Config& config) {
  return make<CardTextCard>(config);
}

void CardTextCard::configure(const Config& config) {
  Panel::configure(config);
  card_ = std::make_shared<Card>(config.card.is_object() ? config.card : Json::object());
  // The face is drawn again once the library holds the card's art.
  auto library = AppManager::managers().get<ImageLibrary>();
  artReady_ = !library || card_->image.empty();
  if (artReady_) return;
  std::weak_ptr<CardTextCard> weak = selfAs<CardTextCard>();
  library->loadMore({card_->image}, [weak] {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    self->artReady_ = true;
    self->faceWidth_ = 0;
    self->doSize();
  });
}

void CardTextCard::doSize() {
  const double w = std::max(1.0, width());
  setHeight(w * Card::cardProportion);
  // Faces are cached by size: one drawn before the art arrived would stay blank.
  if (artReady_ && std::fabs(w - faceWidth_) > 0.5 && card_) {
    // The face is drawn at the device's pixels of the box, then shown at the box's size.
    const double scale = UiContext::current().scaleCoef();
    const int pixelsWide = static_cast<int>(std::min<double>(Card::cardWidth, w * scale));
    auto face = card_->getCardBitmapSprite(
        {{"width", pixelsWide}, {"height", static_cast<int>(pixelsWide * Card::cardProportion)}});
    if (face_ && face_->parent()) face_->parent()->removeChild(face_);
    if (face_) Card::deattachCardBitmapData(face_);
    face_ = face;
    faceWidth_ = w;
    if (face_ && pixelsWide > 0) {
      face_->setScaleX(w / pixelsWide);
      face_->setScaleY(w / pixelsWide);
      if (graphic()) graphic()->addChild(face_);
    }
  }
  Panel::doSize();
}

void CardTextCard::render() {
  if (face_) graphic()->addChild(face_);
  Panel::render();
}

void CardTextCard::teardown() {
  if (face_) Card::deattachCardBitmapData(face_);
  face_.reset();
  card_.reset();
  Panel::teardown();
}

}  // namespace qv
