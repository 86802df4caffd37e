#pragma once

#include <memory>

#include "play/campaign/map/MapPin.h"

namespace qv {

// A random enemy: the row as it came, a tool tip without a name.
class RandomEnemyPin : public MapPin {
 public:
  static constexpr const char* kSkin = "RandomEnemyPin";
  explicit RandomEnemyPin(const Config& config);
};

}  // namespace qv
