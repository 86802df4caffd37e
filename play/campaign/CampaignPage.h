#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "platform/value/Json.h"
#include "ui/window/WindowPage.h"

namespace qv {

class Campaign;
class CampaignHero;
class Component;
class Hero;
class PagingPanel;
class RpcStore;
class TabbedWindow;
class WorldMapPanel;

// Where a hero plays a campaign ("CampaignPage", with {campaign, hero}; either left out is the
// battle manager's, as after a campaign battle or a bribe): the map tab with the hero column
// beside the world map, and the quest list, one entry a page: the epilogue of a completed
// campaign, the run's quests, the prologue. The list loads when its tab is first shown.
class CampaignPage : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kCampaignPage;
  static constexpr const char* kMapTab = "map";
  static constexpr const char* kQuestsTab = "quests";
  static constexpr const char* kQuestsCall = "campaign.getHeroQuests";

  explicit CampaignPage(const Config& config);
  ~CampaignPage() override;

  const std::shared_ptr<Campaign>& campaign() const { return campaign_; }
  const std::shared_ptr<Hero>& hero() const { return hero_; }
  const std::shared_ptr<TabbedWindow>& tabs() const { return tabs_; }
  const std::shared_ptr<WorldMapPanel>& worldMap() const { return map_; }
  const std::shared_ptr<CampaignHero>& heroColumn() const { return column_; }
  const std::shared_ptr<PagingPanel>& questList() const { return quests_; }
  const std::shared_ptr<RpcStore>& questStore() const { return store_; }
  // An entry of the quest list for a row: a text page or a quest page.
  std::shared_ptr<Component> entry(const Json& row) const;
  void destroy() override;

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  std::shared_ptr<Component> mapTab();
  std::shared_ptr<Component> questsTab();

  std::shared_ptr<Campaign> campaign_;
  std::shared_ptr<Hero> hero_;
  std::shared_ptr<TabbedWindow> tabs_;
  std::shared_ptr<WorldMapPanel> map_;
  std::shared_ptr<CampaignHero> column_;
  std::shared_ptr<PagingPanel> quests_;
  std::shared_ptr<RpcStore> store_;
};

}  // namespace qv
