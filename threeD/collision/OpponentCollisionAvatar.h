#pragma once

#include "threeD/collision/HeroCollisionAvatar.h"

namespace qv {

// The opponent's portrait, mirrored to the right edge: its lines stand left of the portrait and
// it slides in from and out to the right.
class OpponentCollisionAvatar : public HeroCollisionAvatar {
 public:
  static constexpr double kLineGap = 5;

  static std::shared_ptr<OpponentCollisionAvatar> create(const Config& config);

  double showWidth() const { return showWidth_; }

 protected:
  OpponentCollisionAvatar() = default;
  void alignAvatar() override;
  std::shared_ptr<Animation> createShowTimeline() override;
  std::shared_ptr<Animation> createHideTimeline() override;
  void positionLine(HeroCollisionSumLine& line) override;

 private:
  double showWidth_ = 0;
};

}  // namespace qv
