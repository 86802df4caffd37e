/*
 * Starts battles against a campaign's enemies and handles the bribe purchase. The three attacks
 * differ only in the finder hook they use and the ids they send, then share attack(), which runs
 * the base class's flow. A bribe bypasses the finders: it goes through the purchase hook, and its
 * result decides which page opens next.
 */
#include "game/starter/CampaignGameStarter.h"

#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignEnemy.h"
#include "game/finder/GameFinder.h"
#include "game/hero/PurchaseHooks.h"
#include "game/manager/GameManager.h"
#include "game/starter/StarterHooks.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

// An unset hook gives a null finder, which install() turns into a closed wait box and no search.
std::shared_ptr<GameFinder> made(const StarterHooks::MakeFinder& make) {
  return make ? make() : nullptr;
}

// Strict about type: an id sent as text, or missing, reads as 0.
int idOf(const Json& enemy) {
  return enemy.is_object() && enemy.contains("id") && enemy["id"].is_number() ? enemy["id"].get<int>() : 0;
}

}  // namespace

std::shared_ptr<CampaignGameStarter> CampaignGameStarter::create(Config config) {
  return std::shared_ptr<CampaignGameStarter>(new CampaignGameStarter(std::move(config)));
}

int CampaignGameStarter::campaignId() const {
  return campaign_ ? campaign_->id : 0;
}

// The wait box comes first because install() closes it on failure. The campaign is set on the
// manager before the search begins, so it is in place when the game is found. Passing false leaves
// the starter's lifetime to its owner.
void CampaignGameStarter::attack(std::shared_ptr<GameFinder> finder, const Params& params) {
  aiPreloader();
  if (!install(std::move(finder))) return;
  if (auto manager = gameManager()) manager->campaign = campaign_;
  listenAndFind(params, false);
}

void CampaignGameStarter::attackQuestEnemy(const CampaignEnemy& enemy) {
  attack(made(StarterHooks::hooks().campaignQuestFinder), Params{{"campaignEnemyId", enemy.id},
                                                                 {"campaignId", campaignId()},
                                                                 {"environmentId", enemy.environment_id}});
}

void CampaignGameStarter::attackSideQuestEnemy(const Json& enemy) {
  attack(made(StarterHooks::hooks().campaignSideQuestFinder),
         Params{{"sideQuestEnemyId", idOf(enemy)}, {"campaignId", campaignId()}});
}

void CampaignGameStarter::attackRandomEnemy(const Json& enemy) {
  attack(made(StarterHooks::hooks().campaignRandomFinder),
         Params{{"randomEnemyId", idOf(enemy)}, {"campaignId", campaignId()}});
}

void CampaignGameStarter::bribeQuestEnemy(const CampaignEnemy& enemy) {
  auto& purchase = PurchaseHooks::hooks().buyInGold;
  auto manager = gameManager();
  if (!purchase || !manager) return;
  // Held weakly, so a purchase answered after the screen has released the starter opens no page.
  std::weak_ptr<CampaignGameStarter> weak = std::static_pointer_cast<CampaignGameStarter>(shared_from_this());
  const Json params = {{"service", kBribeService}, {"translationCode", kBribeService}, {"code", enemy.code}};
  purchase(manager->hero(), params, [weak](const Json& result) {
    auto self = weak.lock();
    if (!self) return;
    auto manager = self->gameManager();
    Params back;
    back.set("campaign", self->campaign_);
    // A result without cards leads straight back to the campaign page.
    if (!result.is_object() || !result.contains("cards")) {
      SectionManager::moveToPage(PageNames::kCampaignPage, back);
      return;
    }
    Params organize;
    organize.set("cardsData", result["cards"]);
    organize.set("hero", manager ? manager->hero() : nullptr);
    organize.set("backPage", PageNames::kCampaignPage);
    // The campaign parameters travel nested inside the organise page's own, so that page has what
    // it needs to lead back to the same campaign.
    organize.set("backPageParams", std::make_shared<Params>(back));
    organize.set("dismissLabel", ClipUtil::languageText("campaign_bribe_organize_cards_label"));
    SectionManager::moveToPage(PageNames::kOrganizeHeroCards, organize);
  });
}

// Drops only this starter's references; the finder itself belongs to the battle manager.
// Afterwards campaignId() gives 0.
void CampaignGameStarter::destroy() {
  closeProgress();
  finder_.reset();
  campaign_.reset();
}

}  // namespace qv
