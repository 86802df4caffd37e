#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "play/ranking/RankingTab.h"
#include "ui/window/WindowPage.h"

namespace qv {

class Component;
class GridPanel;
class RpcStore;
class TabbedWindow;
class TabPanel;

// A page of ranking tabs in one tabbed window: under each tab its header and two sub-tabs, the
// last period ("_last", shown first) and all times ("_all_times"), each a numbered grid whose
// store asks the server the first time the grid is shown and keeps its rows while the page lives.
class RankingTabsPage : public WindowPage {
 public:
  static constexpr const char* kLastPeriod = "_last";
  static constexpr const char* kAllTimes = "_all_times";

  explicit RankingTabsPage(const Config& config) : WindowPage(config) {}

  void destroy() override;

  const std::shared_ptr<TabbedWindow>& tabs() const { return tabs_; }
  // By sub-tab id ("Wins_last", "Wins_all_times").
  std::shared_ptr<GridPanel> grid(const std::string& subTab) const;
  std::shared_ptr<TabPanel> periods(const std::string& tab) const;

 protected:
  virtual std::vector<RankingTab> rankingTabs() const = 0;
  // Tabs of the page's own beside the ranking tabs, added after them with addTab.
  virtual void addOtherTabs() {}
  // A tab of the window; label is a language key.
  void addTab(const std::string& id, const std::string& label, std::shared_ptr<Component> content,
              bool selected = false);
  std::shared_ptr<Window> makeWindow() override;
  static std::shared_ptr<Component> withHeader(const std::string& label, std::shared_ptr<Component> content);

 private:
  std::shared_ptr<Component> buildRankingTab(const RankingTab& tab);
  std::shared_ptr<GridPanel> buildGrid(const RankingTab& tab, const char* period);

  std::shared_ptr<TabbedWindow> tabs_;
  std::map<std::string, std::shared_ptr<GridPanel>> grids_;
  std::map<std::string, std::shared_ptr<TabPanel>> periods_;
};

}  // namespace qv
