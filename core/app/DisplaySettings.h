#pragma once

#include <array>
#include <string>

#include "core/app/DeviceProfile.h"
#include "platform/value/Json.h"

namespace qv {

class StorageManager;

// The nine display settings: class defaults, quality-tier defaults, and stored values laid over them.
struct DisplaySettings {
  // The quality steps the settings offer, lowest first; the stored value is the factor itself.
  static constexpr std::array<double, 5> kTextureDownscaleFactors = {0.05, 0.1, 0.2, 0.5, 1};
  static constexpr std::array<double, 5> kCardDownscaleFactors = {0.6, 0.7, 0.8, 0.9, 1};
  static constexpr double kMinEffectsComplexity = 0.1;
  static constexpr double kMaxEffectsComplexity = 1;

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
  // Every setting stored with a sound value replaces the current one. A flag must be stored as
  // true or false; the complexity as a number from 0.1 to 1; a downscale as one of its factors.
  // Anything else (a damaged file, a hand-edited value) leaves the current value.
  void applyStored(StorageManager& storage);

  // Sets one setting by its stored name from a stored value, under the rules above; false when
  // the name or the value is not taken.
  bool set(const std::string& key, const Json& value);
  // The setting's value as it is stored; null for a name that is no setting.
  Json stored(const std::string& key) const;
  // The position of a factor in its list; -1 when it is none of them.
  template <std::size_t N>
  static int positionOf(const std::array<double, N>& factors, double value) {
    for (std::size_t i = 0; i < N; ++i)
      if (value > factors[i] - 1e-9 && value < factors[i] + 1e-9) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace qv
