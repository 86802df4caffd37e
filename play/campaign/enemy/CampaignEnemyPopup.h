#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/event/Subscription.h"
#include "ui/popups/SmallPopup.h"

namespace qv {

class CampaignEnemy;
class PopupDescription;

// A campaign enemy in a bubble over its pin or its quest row: portrait, name, class, level, the
// gold and experience it pays (each hidden at 0) and its scrolling description, with attack and
// bribe, each firing with the enemy before the bubble closes. A locked enemy can be looked at:
// both buttons are dimmed and take no touch. One bubble of the map's group at a time.
class CampaignEnemyPopup : public SmallPopup {
 public:
  using Reaction = std::function<void(const std::shared_ptr<CampaignEnemy>& enemy)>;
  struct Config : SmallPopup::Config {
    std::shared_ptr<CampaignEnemy> enemy;
    bool locked = false;
    Reaction attack;
    Reaction bribe;
  };
  static constexpr const char* kSkin = "CampaignEnemyBubble";
  static constexpr double kHeight = 400;
  static constexpr double kLockedAlpha = 0.2;

  // Built and laid out at once.
  static std::shared_ptr<CampaignEnemyPopup> open(const Config& config);

  const std::shared_ptr<CampaignEnemy>& enemy() const { return enemy_; }
  bool locked() const { return locked_; }
  void render() override;

 protected:
  CampaignEnemyPopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void initSize() override;
  void teardown() override;

 private:
  void fill();
  void react(Reaction& reaction);

  std::shared_ptr<CampaignEnemy> enemy_;
  bool locked_ = false;
  Reaction attack_, bribe_;
  std::unique_ptr<PopupDescription> description_;
  std::vector<Subscription> clicks_;
};

}  // namespace qv
