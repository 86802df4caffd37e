/*
 * Builds the tabbed window of a ranking page and keeps its parts for lookup by id. makeWindow
 * creates the window first, because addTab writes into it, then turns each ranking tab into a
 * header over two period sub-tabs, and lets the subclass add its own tabs last. Each sub-tab holds
 * one grid with a store of its own, and the grids and period panels are also recorded in maps that
 * destroy empties.
 */
#include "play/ranking/RankingTabsPage.h"

#include "core/store/RpcStore.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/button/Button.h"
#include "ui/content/WindowHeader.h"
#include "ui/data/GridPanel.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/tabs/TabPanel.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {

std::shared_ptr<Window> RankingTabsPage::makeWindow() {
  tabs_ = TabbedWindow::create({});
  tabs_->keepClearOfLobbyBar();
  for (const auto& tab : rankingTabs()) addTab(tab.id, tab.label, buildRankingTab(tab), tab.selected);
  addOtherTabs();
  return tabs_;
}

void RankingTabsPage::addTab(const std::string& id, const std::string& label,
                             std::shared_ptr<Component> content, bool selected) {
  // The content is attached by id, so the tab is added under that id first.
  tabs_->addTab(id, ClipUtil::languageText(label), selected);
  tabs_->addContent(id, std::move(content));
  // Named for scripts: "<id>Tab".
  if (auto trigger = tabs_->cards()->getTrigger(id); trigger && trigger->graphic())
    trigger->graphic()->setName(id + "Tab");
}

std::shared_ptr<Component> RankingTabsPage::withHeader(const std::string& label,
                                                       std::shared_ptr<Component> content) {
  WindowHeader::Config header;
  header.header = ClipUtil::languageText(label);
  Region::Config north;
  north.type = "north";
  north.height = UiConfig::PAGE_REGION_HEADER_HEIGHT;
  north.item = WindowHeader::create(header);
  Region::Config center;
  center.type = "center";
  center.item = std::move(content);
  RegionLayout::Config layout;
  layout.regions = {north, center};
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  return RegionLayout::create(layout);
}

std::shared_ptr<Component> RankingTabsPage::buildRankingTab(const RankingTab& tab) {
  auto scrolled = [](std::shared_ptr<GridPanel> grid) {
    ScrollableLayout::Config scroll;
    scroll.item = std::move(grid);
    return ScrollableLayout::create(scroll);
  };
  TabPanel::Config config;
  // For the tab "Wins" the sub-tabs are "Wins_last" and "Wins_all_times". The words "last" and
  // "all" are what the server receives as the period, and they differ from the id suffixes.
  config.tabs = {{.id = tab.id + kLastPeriod,
                  .label = ClipUtil::languageText("ranklist_last_period"),
                  .item = scrolled(buildGrid(tab, "last")),
                  .selected = true},
                 {.id = tab.id + kAllTimes,
                  .label = ClipUtil::languageText("ranklist_all_times"),
                  .item = scrolled(buildGrid(tab, "all"))}};
  auto periods = TabPanel::create(config);
  for (const char* period : {kLastPeriod, kAllTimes})
    if (auto trigger = periods->getTrigger(tab.id + period); trigger && trigger->graphic())
      trigger->graphic()->setName(tab.id + period + "Tab");
  periods_[tab.id] = periods;
  return withHeader(tab.label, periods);
}

std::shared_ptr<GridPanel> RankingTabsPage::buildGrid(const RankingTab& tab, const char* period) {
  RpcStore::Config store;
  // A procedure takes precedence when both names are set. The tab id is appended either way, so
  // "ranking.getRankingBy" and "Wins" give "ranking.getRankingByWins".
  if (!tab.procedure.empty())
    store.rpc = tab.procedure + tab.id;
  else
    store.action = tab.action + tab.id;
  store.params = {{"period", period}};
  GridPanel::Config grid;
  grid.store = std::make_shared<RpcStore>(store);
  grid.numbering = true;
  // The device is read once, while the grid is being built, and that fixes its set of columns.
  grid.gridColumns = RankingColumns::grid(tab.columns, UiContext::current().device().isDesktop());
  auto made = GridPanel::create(grid);
  // Maps the server's word back to the id suffix; a period other than "last" counts as all times.
  // The std::string makes this a comparison of text and not of pointers.
  const std::string id = tab.id + (std::string(period) == "last" ? kLastPeriod : kAllTimes);
  if (made->graphic()) made->graphic()->setName(id + "Grid");
  grids_[id] = made;
  return made;
}

// Gives null for an unknown id, and also before the window is built or after destroy.
std::shared_ptr<GridPanel> RankingTabsPage::grid(const std::string& subTab) const {
  auto found = grids_.find(subTab);
  return found != grids_.end() ? found->second : nullptr;
}

std::shared_ptr<TabPanel> RankingTabsPage::periods(const std::string& tab) const {
  auto found = periods_.find(tab);
  return found != periods_.end() ? found->second : nullptr;
}

void RankingTabsPage::destroy() {
  grids_.clear();
  periods_.clear();
  tabs_.reset();
  WindowPage::destroy();
}

}  // namespace qv
