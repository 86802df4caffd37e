#pragma once

#include "core/app/DeviceProfile.h"

namespace qv {

class StorageManager;

// The nine display settings: class defaults, quality-tier defaults, and stored values laid over them.
struct DisplaySettings {
  bool allowUIAnimations = true;
  bool allow2DEffects = true;
  bool allow3DEffects = true;
  double effectsComplexity = 0.5;
  double textureDownscale = 1;
  double cardDownscale = 1;
  bool allowZoomHand = false;
  bool allowAutoZoomCard = true;
  bool allowComboDiscovery = true;

  static DisplaySettings forTier(QualityTier tier);
  // Every setting present in storage replaces the current value as it is (no range check);
  // a stored value of another kind is taken by its truthiness or as 0.
  void applyStored(StorageManager& storage);
};

}  // namespace qv
