/*
 * Builds the campaign window from two tabs, a map beside the hero's column and a paged quest list,
 * and makes the entries of that list. The campaign and hero are settled once in the constructor
 * and handed to both tabs. Quest rows come through a store whose filter is given the prologue and
 * epilogue, and the list hands each row back to the page to become a text panel or a quest.
 * Callbacks hold the page weakly, so its own children do not keep it alive.
 */
#include "play/campaign/CampaignPage.h"

#include "core/app/AppManager.h"
#include "core/store/RpcStore.h"
#include "game/campaign/Campaign.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/DisplayObjectContainer.h"
#include "play/campaign/CampaignHero.h"
#include "play/campaign/CampaignQuest.h"
#include "play/campaign/CampaignText.h"
#include "play/campaign/QuestListStoreFilter.h"
#include "play/campaign/map/WorldMapPanel.h"
#include "play/common/PlayPageBase.h"
#include "ui/base/UiConfig.h"
#include "ui/button/Button.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/paging/PagingPanel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {

CampaignPage::CampaignPage(const Config& config) : WindowPage(config) {
  campaign_ = params().getObject<Campaign>("campaign");
  hero_ = params().getObject<Hero>("hero");
  auto manager = AppManager::managers().get<GameManager>();
  // Each value falls back on its own, so a given hero can go with the manager's campaign. Both can
  // still be null afterwards, which is why the quest tab checks the campaign before reading it.
  if (!campaign_ && manager) campaign_ = manager->campaign;
  if (!hero_ && manager) hero_ = manager->hero();
}

CampaignPage::~CampaignPage() = default;

std::shared_ptr<Window> CampaignPage::makeWindow() {
  TabbedWindow::Config config;
  tabs_ = TabbedWindow::create(config);
  tabs_->keepClearOfLobbyBar();
  tabs_->addTab(kMapTab, ClipUtil::languageText("campaign_page_map_tab"), true);
  tabs_->addContent(kMapTab, mapTab());
  tabs_->addTab(kQuestsTab, ClipUtil::languageText("campaign_page_quests_tab"));
  tabs_->addContent(kQuestsTab, questsTab());
  // The triggers exist only once both tabs are added. Their graphics are then named "mapTab" and
  // "questsTab".
  for (const char* id : {kMapTab, kQuestsTab})
    if (auto trigger = tabs_->cards()->getTrigger(id); trigger && trigger->graphic())
      trigger->graphic()->setName(std::string(id) + "Tab");
  return tabs_;
}

std::shared_ptr<Component> CampaignPage::mapTab() {
  // A weak pointer to the page can be had only once a shared_ptr owns it, so the tabs must not be
  // built from the constructor: the pointer would be empty and the callbacks would do nothing.
  std::weak_ptr<BasePage> weak = weak_from_this();
  CampaignHero::Config column;
  column.hero = hero_;
  column.campaign = campaign_;
  column.newQuestsClick = [weak](CampaignHero&) {
    auto self = std::static_pointer_cast<CampaignPage>(weak.lock());
    // Locking alone is not enough, because a destroyed page may still be held by someone, and
    // destroy() has then released the tabs.
    if (self && !self->destroyed() && self->tabs_) self->tabs_->selectTab(kQuestsTab);
  };
  column_ = CampaignHero::create(column);
  WorldMapPanel::Config map;
  map.campaign = campaign_;
  map.hero = hero_;
  map_ = WorldMapPanel::create(map);
  if (map_->graphic()) map_->graphic()->setName("worldMapFrame");
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  layout.regions = {
      PlayPageBase::region("north", {}, UiConfig::PAGE_REGION_HEADER_HEIGHT,
                           PlayPageBase::header(ClipUtil::languageText("campaign_page_map_tab"))),
      PlayPageBase::region("west", CampaignHero::kWidth, {}, column_),
      PlayPageBase::region("center", {}, {}, map_)};
  return RegionLayout::create(layout);
}

std::shared_ptr<Component> CampaignPage::questsTab() {
  // Without a campaign the prologue's text is made from an empty description.
  const std::string prelude =
      CampaignText::withHero(campaign_ ? campaign_->description : std::string(), hero_);
  // Stays null until the campaign is completed, so the filter gets an epilogue row only for a
  // finished one.
  Json epilogue;
  if (campaign_ && campaign_->completed)
    epilogue = QuestListStoreFilter::textRow(ClipUtil::languageText("campaign_quest_epilogue_heading"),
                                             CampaignText::withHero(campaign_->complete_description, hero_));
  RpcStore::Config store;
  store.rpc = kQuestsCall;
  store.params = {{"campaignInstanceId", campaign_ ? campaign_->campaign_instance_id : 0}};
  store.filter = std::make_shared<QuestListStoreFilter>(
      QuestListStoreFilter::textRow(ClipUtil::languageText("campaign_quest_prelude_heading"), prelude),
      epilogue);
  store_ = std::make_shared<RpcStore>(store);
  PagingPanel::Config paging;
  paging.store = store_;
  paging.pageSize = 1;
  paging.lightTheme = true;
  std::weak_ptr<BasePage> weak = weak_from_this();
  // The row arrives under the name set as itemConfigParam below. The two names must match, or
  // entry() would get no row and return null.
  paging.items.itemConstructor = [weak](const Params& given) -> std::shared_ptr<Component> {
    auto self = std::static_pointer_cast<CampaignPage>(weak.lock());
    return self && !self->destroyed() ? self->entry(given.getJson("quest")) : nullptr;
  };
  paging.items.itemConfigParam = "quest";
  ListLayout::Config entries;
  entries.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  paging.itemLayout = ListLayout::create(entries);
  quests_ = PagingPanel::create(paging);
  if (quests_->graphic()) quests_->graphic()->setName("questList");
  Panel::Config frame;
  frame.item = quests_;
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  layout.regions = {
      PlayPageBase::region("north", {}, UiConfig::PAGE_REGION_HEADER_HEIGHT,
                           PlayPageBase::header(ClipUtil::languageText("campaign_page_quests_tab"))),
      PlayPageBase::region("center", {}, {}, ElasticLightRegion::create(frame))};
  return RegionLayout::create(layout);
}

std::shared_ptr<Component> CampaignPage::entry(const Json& row) const {
  if (!row.is_object()) return nullptr;
  // A row without this key counts as a quest, so a text row must carry it as true.
  if (row.value("textPanel", false)) {
    TextPanel::Config text;
    text.descriptionColor = UiConfig::CONTROL_TEXT_DARK;
    text.data = {{"name", row.value("name", std::string())},
                 {"description", CampaignText::withHero(row.value("description", std::string()), hero_)}};
    return TextPanel::create(text);
  }
  CampaignQuest::Config quest;
  quest.quest = row;
  quest.campaign = campaign_;
  quest.hero = hero_;
  return CampaignQuest::create(quest);
}

// The page made the store and destroys it here, while its other members are only released before
// the base class's own destroy. The store is checked because it exists only once the quest tab has
// been built.
void CampaignPage::destroy() {
  if (store_) store_->destroy();
  store_.reset();
  quests_.reset();
  map_.reset();
  column_.reset();
  tabs_.reset();
  WindowPage::destroy();
}

}  // namespace qv
