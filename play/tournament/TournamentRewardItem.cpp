#include "play/tournament/TournamentRewardItem.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "game/card/Card.h"
#include "game/manager/BattleViews.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/content/LoadingPanel.h"
#include "ui/interaction/InteractivePanel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<TournamentRewardItem> TournamentRewardItem::create(const Config& config) {
  return make<TournamentRewardItem>(config);
}

void TournamentRewardItem::configure(const Config& config) {
  std::string amount;
  if (config.gold) {
    frame_ = 1;
    amount = std::to_string(*config.gold);
  } else if (config.credits) {
    frame_ = 2;
    amount = std::to_string(*config.credits);
  } else if (!config.cardClass.empty()) {
    frame_ = 3;
    amount = config.cardClass;
  }
  if (frame_ > 0) {
    skin_ = UiSkins::clip(kSkin);
    if (skin_) {
      skin_->gotoAndStop(frame_);
      if (auto field = SkinParts::find<TextField>(skin_, "amount"))
        ClipUtil::applyText(*field, amount, {.center = true});
    }
    setGraphic(skin_);
  } else {
    setGraphic(Sprite::create());
  }
  Panel::configure(config);
  card_ = frame_ == 0 ? config.card : nullptr;
  if (card_) {
    LoadingPanel::Config holder;
    holder.width = kWidth;
    holder.height = kHeight;
    cardHolder_ = LoadingPanel::create(holder);
  }
}

std::string TournamentRewardItem::amountText() const {
  auto field = skin_ ? SkinParts::find<TextField>(skin_, "amount") : nullptr;
  return field ? field->text() : std::string();
}

void TournamentRewardItem::render() {
  Panel::render();
  if (!card_ || std::exchange(cardAsked_, true)) return;
  if (cardHolder_ && graphic()) cardHolder_->doLayoutTo(graphic());
  auto library = AppManager::managers().get<ImageLibrary>();
  if (!library || card_->image.empty()) {
    showCard();
    return;
  }
  std::weak_ptr<TournamentRewardItem> weak = selfAs<TournamentRewardItem>();
  library->loadImage(card_->image, [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->showCard();
  });
}

void TournamentRewardItem::showCard() {
  if (!cardHolder_ || !card_) return;
  auto face = card_->getCardBitmapSprite();
  if (!face) {
    cardHolder_->stop();
    return;
  }
  const double scale = face->height() > 0 ? kCardHeight / face->height() : 1;
  face->setScaleX(scale);
  face->setScaleY(scale);
  face->setX(kCardX);
  auto tile = Sprite::create();
  tile->setName("rewardCard");
  tile->addChild(face);
  InteractivePanel::Config button;
  button.width = kWidth;
  button.height = kCardHeight;
  std::weak_ptr<Card> card = card_;
  std::weak_ptr<Sprite> from = tile;
  button.click = Callback([card, from] {
    auto shown = card.lock();
    auto where = from.lock();
    if (!shown || !where) return;
    const Point at = where->localToGlobal({0, 0});
    BattleViews::call(BattleViews::hooks().openCloseup, shown, at, true, false);
  });
  cardHolder_->readyItem(InteractivePanel::create(button, tile));
}

void TournamentRewardItem::teardown() {
  if (card_) card_->destroy();
  card_.reset();
  cardHolder_.reset();
  skin_.reset();
  Panel::teardown();
}

}  // namespace qv
