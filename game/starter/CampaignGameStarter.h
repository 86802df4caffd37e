#pragma once

#include <memory>

#include "game/starter/AIGameStarter.h"
#include "platform/value/Json.h"

namespace qv {

class Campaign;
class CampaignEnemy;

// The campaign map's and quest list's starter: attacks quest, side-quest and random enemies of
// its campaign and sells a quest enemy's bribe for gold. It lives as long as its screen, which
// destroys it; nothing it listens to keeps it alive.
class CampaignGameStarter : public AIGameStarter {
 public:
  struct Config {
    std::shared_ptr<Campaign> campaign;
  };
  static constexpr const char* kBribeService = "bribe_enemy";

  static std::shared_ptr<CampaignGameStarter> create(Config config);

  void attackQuestEnemy(const CampaignEnemy& enemy);
  // The enemy's record or its raw parameters with "id".
  void attackSideQuestEnemy(const Json& enemy);
  void attackRandomEnemy(const Json& enemy);
  void bribeQuestEnemy(const CampaignEnemy& enemy);
  void destroy();

  const std::shared_ptr<Campaign>& campaign() const { return campaign_; }

 protected:
  bool forgetsWhenReady() const override { return false; }

 private:
  explicit CampaignGameStarter(Config config) : campaign_(std::move(config.campaign)) {}
  void attack(std::shared_ptr<GameFinder> finder, const Params& params);
  int campaignId() const;

  std::shared_ptr<Campaign> campaign_;
};

}  // namespace qv
