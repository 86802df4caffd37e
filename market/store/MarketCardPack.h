#pragma once

#include <memory>

#include "game/reference/CardPack.h"
#include "market/store/MarketPackTile.h"

namespace qv {

// A card pack on sale: its size and quality drawn on the pack skin, its price in gold.
class MarketCardPack : public MarketPackTile {
 public:
  struct Config : MarketTile::Config {
    Json cardPack;
  };

  static constexpr const char* kSkin = "MarketCardPack";

  static std::shared_ptr<MarketCardPack> create(const Config& config);

  std::shared_ptr<CardPack> cardPack;

 protected:
  MarketCardPack() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;
};

}  // namespace qv
