/*
 * Declares a panel that keeps its layouts as shared members and joins each tab's button and
 * content by the tab's id. The config carries the first tabs, and more can be added later.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/panel/Panel.h"

namespace qv {

class CardLayout;
class ListLayout;
class RegionLayout;
class ScrollableLayout;

// Tabs over contents: a horizontally scrollable strip of tab buttons above a card layout that
// shows the selected tab's content.
class TabPanel : public Panel {
 public:
  static constexpr double kStripHeight = 55;

  struct Tab {
    // Names both the button and the content in the card layout, so selecting and looking up use
    // this value and not the label.
    std::string id;
    std::string label;
    std::shared_ptr<Component> item;
    bool selected = false;
  };

  struct Config : Panel::Config {
    std::vector<Tab> tabs;
    std::string tabButton;  // the tab buttons' skin; default "TabButton"
    // Gives way to a tab whose selected flag is set.
    std::string defaultTab;
  };

  static std::shared_ptr<TabPanel> create(const Config& config);

  void setTabs(const std::vector<Tab>& tabs);
  const std::string& selectedTab() const;
  void setSelectedTab(const std::string& id);
  std::shared_ptr<class Button> getTrigger(const std::string& id) const;
  // Null once the panel is torn down.
  const std::shared_ptr<CardLayout>& cardLayout() const { return cardLayout_; }
  const std::shared_ptr<ListLayout>& triggerLayout() const { return triggerLayout_; }
  const std::shared_ptr<ScrollableLayout>& triggerScroll() const { return triggerScroll_; }

  void render() override;

 protected:
  TabPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  // Kept from the config because setTabs needs it for buttons added later.
  std::string tabButton_;
  std::shared_ptr<ListLayout> triggerLayout_;
  std::shared_ptr<CardLayout> cardLayout_;
  std::shared_ptr<ScrollableLayout> triggerScroll_;
  std::shared_ptr<RegionLayout> regions_;
};

}  // namespace qv
