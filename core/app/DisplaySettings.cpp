/*
 * Builds the tier defaults and reads or changes single settings by their stored name. applyStored
 * passes each stored value through set, which leaves the field untouched when it refuses, so
 * calling it on the result of forTier keeps the tier default wherever nothing sound is stored.
 * stored gives a value back in the form that set takes.
 */
#include "core/app/DisplaySettings.h"

#include "core/storage/StorageManager.h"

namespace qv {

namespace {
// applyStored reads only these names; a new setting needs an entry here as well as a branch in set
// and in stored.
constexpr const char* kKeys[] = {"allowUIAnimations", "allow2DEffects",    "allow3DEffects",
                                 "effectsComplexity", "textureDownscale",  "cardDownscale",
                                 "allowZoomHand",     "allowAutoZoomCard", "allowComboDiscovery"};
}  // namespace

// Fields a case does not name keep their class defaults: High leaves cardDownscale at 1, and
// effectsComplexity is 0.5 in every tier.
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

bool DisplaySettings::set(const std::string& key, const Json& value) {
  auto flag = [&](bool& field) {
    // The number 1 or the text "true" is refused, not converted.
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
    return true;
  };
  auto factor = [&](double& field, const auto& factors) {
    if (!value.is_number()) return false;
    const int position = positionOf(factors, value.get<double>());
    if (position < 0) return false;
    // The table's own number is kept, not the one read: for cardDownscale 0.7000000001 becomes
    // 0.7, while 0.75 matches no factor and is refused.
    field = factors[std::size_t(position)];
    return true;
  };
  if (key == "allowUIAnimations") return flag(allowUIAnimations);
  if (key == "allow2DEffects") return flag(allow2DEffects);
  if (key == "allow3DEffects") return flag(allow3DEffects);
  if (key == "allowZoomHand") return flag(allowZoomHand);
  if (key == "allowAutoZoomCard") return flag(allowAutoZoomCard);
  if (key == "allowComboDiscovery") return flag(allowComboDiscovery);
  if (key == "textureDownscale") return factor(textureDownscale, kTextureDownscaleFactors);
  if (key == "cardDownscale") return factor(cardDownscale, kCardDownscaleFactors);
  if (key == "effectsComplexity") {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // The negated range also refuses NaN, which fails both comparisons; the 1e-9 margin admits
    // values that rounding put slightly past 0.1 or 1.
    if (!(number > kMinEffectsComplexity - 1e-9 && number < kMaxEffectsComplexity + 1e-9)) return false;
    effectsComplexity = number;
    return true;
  }
  return false;
}

Json DisplaySettings::stored(const std::string& key) const {
  if (key == "allowUIAnimations") return allowUIAnimations;
  if (key == "allow2DEffects") return allow2DEffects;
  if (key == "allow3DEffects") return allow3DEffects;
  if (key == "allowZoomHand") return allowZoomHand;
  if (key == "allowAutoZoomCard") return allowAutoZoomCard;
  if (key == "allowComboDiscovery") return allowComboDiscovery;
  if (key == "effectsComplexity") return effectsComplexity;
  if (key == "textureDownscale") return textureDownscale;
  if (key == "cardDownscale") return cardDownscale;
  return nullptr;
}

void DisplaySettings::applyStored(StorageManager& storage) {
  for (const char* key : kKeys)
    if (auto value = storage.getVar(key)) set(key, *value);
}

}  // namespace qv
