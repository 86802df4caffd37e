#pragma once

#include <memory>

#include "ui/visual/Widget.h"

namespace qv {

// The battle's top bar: both heroes' names with their hit points and energy, read from the
// battle manager's coming battle. The phase pie, the turn banner and the counters join it with
// the battle HUD. Its tips come from the tutorial, so showTips queues nothing.
class BattleTopBar : public Widget {
 public:
  static constexpr const char* kSkin = "BattleTopBar";
  static constexpr double kSkinWidth = 1024;

  static std::shared_ptr<BattleTopBar> create();
  void showTips() {}

 protected:
  BattleTopBar() = default;
  void built() override;
};

}  // namespace qv
