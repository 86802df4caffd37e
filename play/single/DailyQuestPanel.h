#pragma once

#include <memory>

#include "play/campaign/CampaignSelectPanel.h"
#include "ui/content/TextPanel.h"

namespace qv {

class Campaign;
class Hero;
class MovieClip;
class WindowButton;

// The day's campaign tile of the single-play page: the campaign's picture with a start button on
// it. The picture takes every touch, the button's included, so a touch starts it once, with one
// click sound.
class DailyQuestPanel : public CampaignSelectPanel {
 public:
  using Config = CampaignSelectPanel::Config;
  static constexpr double kWidth = 200;
  static constexpr double kInnerMargin = 10;

  static std::shared_ptr<DailyQuestPanel> create(const Config& config);
  // The button's top: its left offset when that is more than the margin, else the margin.
  static double buttonTop(double tileWidth, double buttonWidth);

  const std::shared_ptr<WindowButton>& startButton() const { return start_; }
  void doSize() override;
  void render() override;

 protected:
  DailyQuestPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<WindowButton> start_;
};

// The day's campaign beside its tile: the name and the text, and the gold it pays under the text.
class DailyQuestDescriptionPanel : public TextPanel {
 public:
  struct Config : TextPanel::Config {
    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Hero> hero;  // named where the text holds its placeholder
  };
  static constexpr const char* kBadgeSkin = "QuestGoldReward";

  static std::shared_ptr<DailyQuestDescriptionPanel> create(const Config& config);

  const std::shared_ptr<MovieClip>& badge() const { return badge_; }
  void doSize() override;
  void render() override;

 protected:
  DailyQuestDescriptionPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<MovieClip> badge_;
};

}  // namespace qv
