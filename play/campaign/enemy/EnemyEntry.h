#pragma once

#include <functional>
#include <memory>

#include "platform/event/Subscription.h"

namespace qv {

class CampaignEnemy;
class DisplayObjectContainer;
class MovieClip;
class SimpleButton;

// An enemy's row on a quest page: name, class and level beside its flag, a boss on its own frame.
// A touch anywhere on the row asks for the enemy's bubble; a locked row is dimmed and still asks.
class EnemyEntry {
 public:
  struct Config {
    double x = 0, y = 0;  // each used only when not 0
    std::shared_ptr<CampaignEnemy> enemy;
    bool locked = false;
    std::function<void(EnemyEntry& row)> flagClick;
  };
  static constexpr const char* kSkin = "EnemyEntry";
  static constexpr int kEnemyFrame = 1, kBossFrame = 2;
  static constexpr double kLockedAlpha = 0.5;

  explicit EnemyEntry(const Config& config);
  ~EnemyEntry();
  EnemyEntry(const EnemyEntry&) = delete;
  EnemyEntry& operator=(const EnemyEntry&) = delete;

  void setX(double x);
  void setY(double y);
  double height() const;
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  std::shared_ptr<SimpleButton> flag() const;
  const std::shared_ptr<CampaignEnemy>& enemy() const { return enemy_; }
  bool locked() const { return locked_; }
  void renderTo(const std::shared_ptr<DisplayObjectContainer>& container);
  void destroy();

 private:
  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<CampaignEnemy> enemy_;
  bool locked_ = false;
  std::function<void(EnemyEntry& row)> flagClick_;
  Subscription click_;
};

}  // namespace qv
