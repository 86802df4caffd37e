#pragma once

#include <memory>

#include "play/campaign/map/MapPin.h"

namespace qv {

class Landmark;

// A landmark: the given record, else one made from the row.
class LandmarkPin : public MapPin {
 public:
  static constexpr const char* kSkin = "LandmarkPin";
  struct LandmarkConfig : Config {
    std::shared_ptr<Landmark> landmark;
  };
  explicit LandmarkPin(const LandmarkConfig& config);
  const std::shared_ptr<Landmark>& landmark() const { return landmark_; }
  void destroy() override;

 private:
  std::shared_ptr<Landmark> landmark_;
};

}  // namespace qv
