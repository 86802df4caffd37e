/*
 * Wraps one card row for the catalog list. configure makes the Card and fills the texts from it,
 * while makePicture borrows its button from the hook shared with the card info window.
 */
#include "market/catalog/CatalogCard.h"

#include "game/card/Card.h"
#include "hud/info/CardInfoRows.h"
#include "platform/display/MovieClip.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CatalogCard> CatalogCard::create(const Config& config) {
  return make<CatalogCard>(config);
}

CatalogCard::~CatalogCard() = default;

void CatalogCard::configure(const Config& config) {
  setGraphic(UiSkins::clip(kSkin));
  CatalogPictureEntry::configure(config);
  card_ = std::make_shared<Card>(config.card.is_object() ? config.card : Json::object());
  initTexts(card_->name, card_->description, kImageWidth, card_->image);
}

void CatalogCard::doSize() {
  CatalogPictureEntry::doSize();
  // The height stays fixed however long the description runs.
  setHeight(kPictureHeight);
}

std::shared_ptr<Component> CatalogCard::makePicture() {
  const auto& make = CardInfoRows::hooks().cardButton;
  // While no cardButton hook is set, the entry has no picture.
  return make ? make(card_, kPictureHeight) : nullptr;
}

void CatalogCard::teardown() {
  CatalogPictureEntry::teardown();
  card_.reset();
}

}  // namespace qv
