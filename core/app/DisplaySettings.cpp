#include "core/app/DisplaySettings.h"

#include "core/storage/StorageManager.h"

namespace qv {

DisplaySettings DisplaySettings::forTier(QualityTier tier) {
  DisplaySettings settings;
  switch (tier) {
    case QualityTier::Low:
      settings.allowUIAnimations = settings.allow2DEffects = settings.allow3DEffects = false;
      settings.textureDownscale = 0.05;
      settings.cardDownscale = 0.7;
      break;
    case QualityTier::Medium:
      settings.allowUIAnimations = settings.allow2DEffects = false;
      settings.textureDownscale = 0.1;
      settings.cardDownscale = 0.9;
      break;
    case QualityTier::High:
      settings.textureDownscale = 0.2;
      settings.allowZoomHand = true;
      break;
  }
  return settings;
}

void DisplaySettings::applyStored(StorageManager& storage) {
  auto flag = [&](const char* key, bool& field) {
    if (auto value = storage.getVar(key)) field = isTruthy(*value);
  };
  auto number = [&](const char* key, double& field) {
    if (auto value = storage.getVar(key)) field = value->is_number() ? value->get<double>() : 0.0;
  };
  flag("allowUIAnimations", allowUIAnimations);
  flag("allow2DEffects", allow2DEffects);
  flag("allow3DEffects", allow3DEffects);
  number("effectsComplexity", effectsComplexity);
  number("textureDownscale", textureDownscale);
  number("cardDownscale", cardDownscale);
  flag("allowZoomHand", allowZoomHand);
  flag("allowAutoZoomCard", allowAutoZoomCard);
  flag("allowComboDiscovery", allowComboDiscovery);
}

}  // namespace qv
