#pragma once

#include <functional>
#include <memory>

#include "platform/value/Json.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

class Achievement;

// One achievement as a tile: its picture over its name (hidden with noText). The tile's height
// ends at the name's bottom; a tap reports the tile.
class AchievementButton : public InteractivePanel {
 public:
  static constexpr const char* kSkin = "AchievementButton";
  static constexpr const char* kParts[] = {"imageHolder", "heading"};
  static constexpr double kPictureBand = 100;

  struct Config : InteractivePanel::Config {
    Json params;  // without an achievement: a row the tile makes a record of
    std::shared_ptr<Achievement> achievement;
    bool noText = false;
    std::function<void(AchievementButton&)> onClick;
  };

  static std::shared_ptr<AchievementButton> create(const Config& config);
  ~AchievementButton() override;

  const std::shared_ptr<Achievement>& achievement() const { return achievement_; }
  bool hasPicture() const { return hasPicture_; }
  double height() const override;

 protected:
  AchievementButton() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  std::shared_ptr<Achievement> achievement_;
  bool noText_ = false;
  bool hasPicture_ = false;
  std::function<void(AchievementButton&)> onClick_;
};

}  // namespace qv
