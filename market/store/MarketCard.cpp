/*
 * Reads a store row into a card and shows its face as a tile. configure parses the row and wires
 * the press and swipe, doSize settles the size, and render creates the face from it.
 */
#include "market/store/MarketCard.h"

#include <algorithm>

#include "core/records/ServerNumber.h"
#include "game/card/Card.h"
#include "hud/closeup/CardCloseupWithInfo.h"
#include "platform/display/Sprite.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<MarketCard> MarketCard::create(const Config& config) {
  return make<MarketCard>(config);
}

void MarketCard::configure(const Config& given) {
  Config config = given;
  // A row that is not an object counts as empty, so the fields keep their defaults. A price or id
  // that does not give a whole number becomes 0.
  const Json& row = config.row.is_object() ? config.row : Json::object();
  if (row.contains("service_code") && row["service_code"].is_string()) service_code = row["service_code"];
  if (row.contains("price")) price = wholeNumberOf(row["price"]).value_or(0);
  if (row.contains("card_id")) card_id = wholeNumberOf(row["card_id"]).value_or(0);
  const Json cardData = row.value("cardData", Json::object());
  card = std::make_shared<Card>(cardData.is_object() ? cardData : Json::object());
  std::weak_ptr<MarketCard> weak = selfAs<MarketCard>();
  // The tile stores these callbacks itself, so they refer back to it weakly and do nothing once it
  // is destroyed.
  auto bound = [weak](const Press& reaction) {
    return Callback([weak, reaction] {
      if (auto self = weak.lock(); self && !self->destroyed() && reaction) reaction(*self);
    });
  };
  if (config.press) config.click = bound(config.press);
  if (config.swiped) config.swipe = bound(config.swiped);
  if (!config.height.number()) config.height = kHeight;
  ImagePanel::configure(config);
}

void MarketCard::doSize() {
  if (auto holder = parent(); holder && holder->innerHeight() > 0)
    setHeight(std::min(kHeight, holder->innerHeight()));
  if (height() > 0) setWidth(height() / Card::cardProportion);
  ImagePanel::doSize();
}

void MarketCard::render() {
  ImagePanel::render();
  // The face is made once, at the size of the first render; later renders reuse it and attach it
  // only if it has no parent.
  if (!face_ && card) face_ = card->getCardFaceSprite(width(), height());
  if (auto clip = interactionClip(); clip && face_ && !face_->parent()) clip->addChild(face_);
}

void MarketCard::zoomCard() {
  if (!card || destroyed()) return;
  UiContext::current().playClickSound();
  CardCloseup::Config config;
  config.card = card;
  // The close-up starts from the tile's top left corner in global coordinates.
  if (graphic()) config.fromPosition = graphic()->localToGlobal({0, 0});
  CardCloseupWithInfo::open(config);
}

void MarketCard::teardown() {
  // The face's pixels belong to the card cache.
  Card::deattachCardBitmapData(face_);
  face_.reset();
  card.reset();
  ImagePanel::teardown();
}

}  // namespace qv
