/*
 * Measures an effect against its target card and guards its disposal, which cleans before destroy
 * drops the target.
 */
#include "threeD/effects/CardEffectBase.h"

#include "core/app/AppManager.h"
#include "platform/display/DisplayObject.h"

namespace qv {

CardEffectBase::CardEffectBase(std::string className, Config config)
    : CardEffect(std::move(className), std::move(config)), target_(this->config().target) {}

CardEffectBase::~CardEffectBase() = default;

double CardEffectBase::performanceMultiplier() const {
  return AppManager::device().isMobile() ? 0.5 : 1;
}

double CardEffectBase::scale() const {
  if (config().scale != 0) return config().scale;
  // A target 165 wide gives 0.5, which makes the margin in effectRect 7.5.
  return target_ ? target_->width() / kCardWidth : 1;
}

Rect CardEffectBase::effectRect() const {
  if (!target_) return {};
  const double margin = kCardShadowWidth * scale();
  return {target_->x() + margin, target_->y() + margin, target_->width() - 2 * margin,
          target_->height() - 2 * margin};
}

void CardEffectBase::dispose() {
  if (destroyed_) return;
  clean();
  destroy();
}

void CardEffectBase::destroy() {
  target_.reset();
  // An override of destroy must call this one, or dispose would run again.
  destroyed_ = true;
}

}  // namespace qv
