#pragma once

#include <memory>

#include "ui/visual/Widget.h"

namespace qv {

// The battle's bottom bar with the tray of the hero's hand. Its buttons (log, chat, hints) join
// it with the battle HUD; its tips come from the tutorial, so showTips queues nothing.
class BattleBottomBar : public Widget {
 public:
  static constexpr const char* kSkin = "BattleBottomBar";
  static constexpr double kSkinWidth = 1024;

  static std::shared_ptr<BattleBottomBar> create();
  void showTips() {}

 protected:
  BattleBottomBar() = default;
  void built() override;
};

}  // namespace qv
