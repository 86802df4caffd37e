/*
 * Tints the provinces named by the current quests and answers whether a spot lies on the overlay.
 * The constructor hides every shape and then shows the named ones; renderTo attaches the overlay.
 * If the skin is missing, overlay_ stays null, nothing is drawn and containsSpot is false.
 */
#include "play/campaign/map/MapProvinces.h"

#include "platform/display/ColorTransform.h"
#include "platform/display/MovieClip.h"
#include "ui/skin/UiSkins.h"

namespace qv {

MapProvinces::MapProvinces(const Json& questLandmarkCodes) {
  overlay_ = UiSkins::clip(kSkin);
  if (!overlay_) return;
  overlay_->stop();
  // Keeps the overlay from taking clicks meant for what lies beneath it.
  overlay_->setMouseEnabled(false);
  overlay_->setMouseChildren(false);
  for (const auto& child : overlay_->children()) {
    child->setVisible(false);
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) clip->stop();
  }
  // Without a code table, every province stays hidden.
  if (!questLandmarkCodes.is_object()) return;
  for (const auto& [code, flag] : questLandmarkCodes.items()) {
    auto province = overlay_->getChildByName(code);
    if (!province) continue;
    const bool set = isTruthy(flag);
    ColorTransform tint;
    // Multipliers keep one colour channel of the drawn shape: a set flag gives (0, 1, 0) at alpha
    // 0.1, an unset one (1, 0, 0) at 0.15.
    tint.redMultiplier = set ? 0 : 1;
    tint.greenMultiplier = set ? 1 : 0;
    tint.blueMultiplier = 0;
    tint.alphaMultiplier = set ? 0.1 : 0.15;
    province->setColorTransform(tint);
    province->setVisible(true);
  }
}

std::shared_ptr<MovieClip> MapProvinces::renderTo(const std::shared_ptr<DisplayObjectContainer>& container) {
  if (overlay_ && container) container->addChild(overlay_);
  return overlay_;
}

// The spot goes through global coordinates, since container and overlay may differ in offset or
// scale.
bool MapProvinces::containsSpot(const std::shared_ptr<DisplayObjectContainer>& container, Point spot) const {
  if (!overlay_ || !container) return false;
  // Hidden provinces count: the whole drawn overlay is the land the tent may stand on.
  const Point local = overlay_->globalToLocal(container->localToGlobal(spot));
  return overlay_->hitTestLocal(local, true, false);
}

void MapProvinces::destroy() {
  if (overlay_)
    if (auto* parent = dynamic_cast<DisplayObjectContainer*>(overlay_->parentObject()))
      parent->removeChild(overlay_);
  overlay_.reset();
}

}  // namespace qv
