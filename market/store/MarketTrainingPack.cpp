/*
 * Builds the pack's record in configure, draws it in init and drops it in teardown, after which
 * trainingPack is null.
 */
#include "market/store/MarketTrainingPack.h"

#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<MarketTrainingPack> MarketTrainingPack::create(const Config& config) {
  return make<MarketTrainingPack>(config);
}

void MarketTrainingPack::configure(const Config& config) {
  // Null or any other non-object becomes an empty object, so init has a record.
  trainingPack =
      std::make_shared<TrainingPack>(config.trainingPack.is_object() ? config.trainingPack : Json::object());
  MarketTile::configure(config);
}

void MarketTrainingPack::init() {
  showPack(kSkin, trainingPack->price, trainingPack->size, 0);
}

void MarketTrainingPack::teardown() {
  trainingPack.reset();
  MarketPackTile::teardown();
}

}  // namespace qv
