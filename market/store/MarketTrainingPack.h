#pragma once

#include <memory>

#include "game/reference/TrainingPack.h"
#include "market/store/MarketPackTile.h"

namespace qv {

// A training pack on sale: its size drawn on the training skin, its price in gold.
class MarketTrainingPack : public MarketPackTile {
 public:
  struct Config : MarketTile::Config {
    Json trainingPack;
  };

  static constexpr const char* kSkin = "MarketTrainingPack";

  static std::shared_ptr<MarketTrainingPack> create(const Config& config);

  std::shared_ptr<TrainingPack> trainingPack;

 protected:
  MarketTrainingPack() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;
};

}  // namespace qv
