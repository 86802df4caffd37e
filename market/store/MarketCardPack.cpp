/*
 * Parses the pack's data in configure, then draws it through the shared pack tile in init.
 */
#include "market/store/MarketCardPack.h"

#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<MarketCardPack> MarketCardPack::create(const Config& config) {
  return make<MarketCardPack>(config);
}

void MarketCardPack::configure(const Config& config) {
  // Data that is not an object yields an empty pack, so init can rely on cardPack being set.
  cardPack = std::make_shared<CardPack>(config.cardPack.is_object() ? config.cardPack : Json::object());
  MarketTile::configure(config);
}

void MarketCardPack::init() {
  showPack(kSkin, cardPack->price, cardPack->size, cardPack->quality);
}

void MarketCardPack::teardown() {
  cardPack.reset();
  MarketPackTile::teardown();
}

}  // namespace qv
