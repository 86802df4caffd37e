#pragma once

#include <memory>

#include "core/callbacks/Callback.h"

namespace qv {

class Campaign;
class Hero;
class InteractivePanel;
class TextPanel;

// The daily campaign tiles of the single-play page: the campaign's tile at the column's size,
// which a tap opens, and the description beside it.
class DailyQuestPanel {
 public:
  static constexpr double kWidth = 200;
  static constexpr double kPictureHeight = 150;

  DailyQuestPanel() = delete;
  static std::shared_ptr<InteractivePanel> create(const std::shared_ptr<Campaign>& campaign, Callback click);
};

class DailyQuestDescriptionPanel {
 public:
  DailyQuestDescriptionPanel() = delete;
  static std::shared_ptr<TextPanel> create(const Campaign& campaign, const std::shared_ptr<Hero>& hero);
};

}  // namespace qv
