#pragma once

#include <functional>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/popups/SmallPopup.h"

namespace qv {

// An enemy with no portrait to show (a random enemy, or a side-quest enemy without an avatar):
// its name, or the plain enemy's name when it has none, and attack, which fires with the enemy
// as given before the bubble closes.
class RandomEnemyPopup : public SmallPopup {
 public:
  struct Config : SmallPopup::Config {
    Json params;  // the enemy: a random-enemy row, or a side-quest enemy's data
    std::function<void(const Json& enemy)> attack;
  };
  static constexpr const char* kSkin = "RandomEnemyBubble";
  static constexpr const char* kUnnamed = "campaign_popup_random_enemy_name";

  static std::shared_ptr<RandomEnemyPopup> open(const Config& config);
  // The name shown: the enemy's own, else the language's plain enemy.
  static std::string nameOf(const Json& enemy);

  const Json& enemy() const { return params_; }

 protected:
  RandomEnemyPopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void teardown() override;

 private:
  Json params_;
  std::function<void(const Json& enemy)> attack_;
  Subscription click_;
};

}  // namespace qv
