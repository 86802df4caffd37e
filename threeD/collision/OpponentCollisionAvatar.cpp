/*
 * Replaces the placing and sliding of the base avatar with right-edge versions, while the value
 * and transfer logic is inherited unchanged.
 */
#include "threeD/collision/OpponentCollisionAvatar.h"

#include "platform/display/Sprite.h"
#include "threeD/collision/HeroCollisionSumLine.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<OpponentCollisionAvatar> OpponentCollisionAvatar::create(const Config& config) {
  return make<OpponentCollisionAvatar>(config);
}

void OpponentCollisionAvatar::alignAvatar() {
  setX(stageWidth() - kFrameWidth);
}

std::shared_ptr<Animation> OpponentCollisionAvatar::createShowTimeline() {
  // Remembered so that hiding can tell how much width the lines have added since.
  showWidth_ = container()->width();
  return slideX(stageWidth() + showWidth_, stageWidth() - kFrameWidth);
}

std::shared_ptr<Animation> OpponentCollisionAvatar::createHideTimeline() {
  // The lines stick out left of the portrait: they leave to the right as well.
  return slideX(container()->x(), stageWidth() + container()->width() - showWidth_);
}

void OpponentCollisionAvatar::positionLine(HeroCollisionSumLine& line) {
  line.setX(-line.width() - kLineGap);
}

}  // namespace qv
