#include "play/tournament/TournamentBracketPage.h"

#include <algorithm>

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/records/ServerNumber.h"
#include "core/section/BaseSection.h"
#include "core/section/LobbyPages.h"
#include "core/store/RpcStore.h"
#include "game/reference/Tournament.h"
#include "platform/display/DisplayObjectContainer.h"
#include "play/tournament/TournamentBracketPanel.h"
#include "play/tournament/TournamentMatchesPanel.h"
#include "play/tournament/TournamentRewardPanel.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/Button.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/data/GridPanel.h"
#include "ui/data/ListPanel.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/paging/PagingGridPanel.h"
#include "ui/scroll/PanPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/tabs/TabPanel.h"
#include "ui/windows/FullScreenTabbedWindow.h"

namespace qv {

namespace {
int whole(const Json& row, const char* key) {
  auto it = row.is_object() ? row.find(key) : row.end();
  return it == row.end() ? 0 : wholeNumberOf(*it).value_or(0);
}

bool desktop() {
  return UiContext::current().device().isDesktop();
}

void openProfile(const char* page, const char* key, const std::string& id) {
  LobbyPages::open(page, Params{{key, wholeNumberOf(Json(id)).value_or(0)}});
}

// The players of a category or of the whole tournament; the win figures on a desktop only.
std::vector<Column::Config> playerColumns(bool withCategory) {
  std::vector<Column::Config> columns = {
      {.width = Size("20%"),
       .dataIndex = "user_name",
       .header = ClipUtil::languageText("grid_column_user_name"),
       .link =
           ColumnLink{"user_id",
                      [](const std::string& id) { openProfile(PageNames::kPlayerProfile, "userId", id); }}},
      {.width = Size("20%"),
       .dataIndex = "hero_name",
       .header = ClipUtil::languageText("grid_column_hero_name"),
       .link = ColumnLink{"hero_id",
                          [](const std::string& id) { openProfile(PageNames::kHeroProfile, "heroId", id); }}},
      {.dataIndex = "race_name", .header = ClipUtil::languageText("grid_column_race")},
      {.dataIndex = "class_name", .header = ClipUtil::languageText("grid_column_class")},
      {.dataIndex = "level", .header = ClipUtil::languageText("grid_column_level"), .align = "right"},
      {.dataIndex = "category",
       .header = ClipUtil::languageText("tournament_grid_column_category"),
       .drop = !withCategory}};
  for (const char* figure : {"wins", "losses", "drops"})
    columns.push_back({.dataIndex = figure,
                       .header = ClipUtil::languageText(std::string("grid_column_") + figure),
                       .align = "right",
                       .drop = !desktop()});
  return columns;
}

std::shared_ptr<RpcStore> store(const char* action, Json params) {
  RpcStore::Config config;
  config.action = action;
  config.params = std::move(params);
  return std::make_shared<RpcStore>(config);
}

std::shared_ptr<Component> scrolled(std::shared_ptr<Component> item) {
  ScrollableLayout::Config scroll;
  scroll.item = std::move(item);
  return ScrollableLayout::create(scroll);
}

std::shared_ptr<TabPanel> categoryPanel(std::vector<TabPanel::Tab> tabs) {
  TabPanel::Config config;
  config.tabs = std::move(tabs);
  return TabPanel::create(config);
}
}  // namespace

TournamentBracketPage::TournamentBracketPage(const Config& config) : WindowPage(config) {
  // The shown record, or its data as a script or a test hands it in.
  tournament_ = params().getObject<Tournament>("tournament");
  if (!tournament_) {
    const Json& record = params().getJson("tournament");
    tournament_ = std::make_shared<Tournament>(record.is_object() ? record : Json::object());
  }
}

TournamentBracketPage::CategoryTabs TournamentBracketPage::categoryTabs(const Json& categories, bool started,
                                                                        bool finished) {
  CategoryTabs tabs;
  for (const auto& category : categories.is_array() ? categories : Json::array()) {
    if (!category.is_object()) continue;
    if (started && whole(category, "matchesCount") <= 0) continue;
    const std::string id = "category_" + std::to_string(whole(category, "id"));
    const std::string label = ClipUtil::languageText(
        "tournament_category_tab_label", 0, {whole(category, "from_level"), whole(category, "to_level")});
    const bool selected = whole(category, "selected") != 0;
    tabs.brackets.push_back({id + "_ladder", label, selected, category});
    if (finished && whole(category, "winnersCount") <= 0) continue;
    tabs.rewards.push_back({id + "_reward", label, selected, category});
  }
  // Without a chosen category the first one opens.
  for (auto* list : {&tabs.brackets, &tabs.rewards}) {
    const bool any =
        std::any_of(list->begin(), list->end(), [](const CategoryTab& tab) { return tab.selected; });
    if (!any && !list->empty()) list->front().selected = true;
  }
  return tabs;
}

void TournamentBracketPage::displayPage() {
  progress_ = ProgressWindow::create();
  progress_->doLayout();
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto page = [weak] {
    auto self = std::static_pointer_cast<TournamentBracketPage>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  Rpc::execute({.action = "play.tournament:getLevelCategories",
                .params = {{"tournamentId", tournament_->id}},
                .success =
                    [page](RpcEvent& event) {
                      auto self = page();
                      if (!self) return;
                      self->closeProgress();
                      self->categories_ = event.data.is_array() ? event.data : Json::array();
                      self->WindowPage::displayPage();
                    },
                .fail =
                    [page](RpcEvent&) {
                      auto self = page();
                      if (!self) return;
                      // Nothing to show: back one page rather than an empty screen.
                      self->closeProgress();
                      MsgManager::warn(ClipUtil::languageText("tournament_bracket_page_load_failed"));
                      if (auto history = self->section()) history->goBack();
                    }});
}

std::shared_ptr<Component> TournamentBracketPage::withHeader(const std::string& title,
                                                             std::shared_ptr<Component> content) {
  WindowHeader::Config header;
  header.header = ClipUtil::languageText(title);
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  Region::Config north, center;
  north.type = "north";
  north.height = UiConfig::PAGE_REGION_HEADER_HEIGHT;
  north.item = WindowHeader::create(header);
  center.type = "center";
  center.item = std::move(content);
  layout.regions = {north, center};
  return RegionLayout::create(layout);
}

std::shared_ptr<Component> TournamentBracketPage::bracketContent(const Json& category) {
  const int id = whole(category, "id");
  if (tournament_->started()) {
    if (desktop()) {
      TournamentBracketPanel::Config drawing;
      drawing.tournamentId = tournament_->id;
      drawing.levelCategoryId = id;
      Panel::Config view;
      view.item = TournamentBracketPanel::create(drawing);
      Panel::Config frame;
      frame.item = PanPanel::create(view);
      return ElasticLightRegion::create(frame);
    }
    TournamentMatchesPanel::Config matches;
    matches.levelCategoryId = id;
    return scrolled(TournamentMatchesPanel::create(matches));
  }
  GridPanel::Config players;
  players.store = store("play.tournament:getLevelCategoryPlayers", {{"levelCategoryId", id}});
  players.numbering = true;
  players.gridColumns = playerColumns(false);
  return scrolled(GridPanel::create(players));
}

std::shared_ptr<Component> TournamentBracketPage::rewardContent(const Json& category) {
  ListPanel::Config list;
  list.store = store("play.tournament:getTournamentRewards",
                     {{"tournamentId", tournament_->id}, {"levelCategoryId", whole(category, "id")}});
  list.marginInside = 10;
  list.items.itemConstructor = [](const Params& row) -> std::shared_ptr<Component> {
    return TournamentRewardPanel::create({.reward = row.toJson()});
  };
  return scrolled(ListPanel::create(list));
}

std::shared_ptr<Component> TournamentBracketPage::playersContent() {
  PagingGridPanel::Config players;
  players.store =
      store("play.tournament:getTournamentPlayers",
            {{"tournamentId", tournament_->id}, {"denied", tournament_->started() ? Json(0) : Json()}});
  players.pageSize = kPlayersPageSize;
  players.gridColumns = playerColumns(true);
  return PagingGridPanel::create(players);
}

std::shared_ptr<Window> TournamentBracketPage::makeWindow() {
  const auto tabs = categoryTabs(categories_, tournament_->started(), !tournament_->finish_date.empty());
  std::vector<TabPanel::Tab> bracketTabs, rewardTabs;
  for (const auto& tab : tabs.brackets)
    bracketTabs.push_back({tab.id, tab.label, bracketContent(tab.category), tab.selected});
  for (const auto& tab : tabs.rewards)
    rewardTabs.push_back({tab.id, tab.label, rewardContent(tab.category), tab.selected});
  bracketTabs_ = categoryPanel(std::move(bracketTabs));
  rewardTabs_ = categoryPanel(std::move(rewardTabs));
  TabbedWindow::Config config;
  window_ = FullScreenTabbedWindow::create(config);
  const std::vector<std::pair<std::string, std::pair<const char*, std::shared_ptr<Component>>>> contents = {
      {"rewards", {"tournament_rewards_tab", withHeader("tournament_rewards_page_header", rewardTabs_)}},
      {"brackets", {"tournament_bracket_tab", withHeader("tournament_bracket_page_header", bracketTabs_)}},
      {"players",
       {"tournament_players_tab", withHeader("tournament_players_page_header", playersContent())}}};
  for (const auto& [id, content] : contents) {
    window_->addTab(id, ClipUtil::languageText(content.first), id == "rewards");
    window_->addContent(id, content.second);
    if (auto trigger = window_->cards()->getTrigger(id); trigger && trigger->graphic())
      trigger->graphic()->setName(id + "Tab");
  }
  return window_;
}

void TournamentBracketPage::closeProgress() {
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
}

void TournamentBracketPage::destroy() {
  closeProgress();
  window_.reset();
  rewardTabs_.reset();
  bracketTabs_.reset();
  categories_ = Json::array();
  WindowPage::destroy();
}

}  // namespace qv
