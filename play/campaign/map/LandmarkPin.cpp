/*
 * Puts a landmark on the map as a pin, taking the record from the configuration or building it
 * from the row. The record is ready before dress runs, because the skin's name and tip are read
 * from it.
 */
#include "play/campaign/map/LandmarkPin.h"

#include "game/campaign/Landmark.h"

namespace qv {

LandmarkPin::LandmarkPin(const LandmarkConfig& config)
    : MapPin(config),
      landmark_(config.landmark ? config.landmark
                                : std::make_shared<Landmark>(config.params.is_object() ? config.params
                                                                                       : Json::object())) {
  dress(kSkin, "landmarkPin" + std::to_string(landmark_->id), "tip_campaign_landmark_pin",
        Json::array({landmark_->name}));
}

void LandmarkPin::destroy() {
  landmark_.reset();
  MapPin::destroy();
}

}  // namespace qv
