#pragma once

#include <memory>

#include "ui/panel/Panel.h"

namespace qv {

class Hero;
class MovieClip;

// The beast's avatar tile (picture, name, character and level) fitted into the space its holder
// gives it, keeping its drawn proportions; dimmed while the beast is dead.
class BeastAvatarPanel : public Panel {
 public:
  static constexpr const char* kSkin = "HeroAvatarTile";
  static constexpr double kDimmedAlpha = 0.3;
  static constexpr double kMaxScale = 2;

  struct Config : Panel::Config {
    std::shared_ptr<Hero> hero;  // borrowed: the page owns the beast's record
    bool dimmed = false;
  };

  static std::shared_ptr<BeastAvatarPanel> create(const Config& config);

  bool dimmed() const { return dimmed_; }
  void setDimmed(bool dimmed);
  const std::shared_ptr<MovieClip>& tile() const { return tile_; }
  void doSize() override;

 protected:
  BeastAvatarPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<MovieClip> tile_;
  double drawnWidth_ = 0;
  double drawnHeight_ = 0;
  bool dimmed_ = false;
};

}  // namespace qv
