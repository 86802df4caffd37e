#pragma once

#include <string>
#include <vector>

#include "ui/window/LargeWindow.h"

namespace qv {

class CardLayout;
class ListLayout;

// A page window with a column of tabs at its left: the frame, its background and the content
// region start kTabStrip units right of the window's edge, and the column of TabbedWindowTab
// buttons stands in that strip. Each tab shows one content (a card layout is the item).
class TabbedWindow : public LargeWindow {
 public:
  struct Tab {
    std::string id;
    std::string label;
    bool selected = false;
  };

  static constexpr double kTabStrip = 120;

  static std::shared_ptr<TabbedWindow> create(const Config& config);
  ~TabbedWindow() override;

  void setTabList(const std::vector<Tab>& tabs);
  // A selected tab becomes the one shown first.
  void addTab(const std::string& id, const std::string& label, bool selected = false);
  void addContent(const std::string& id, const std::shared_ptr<Component>& component);
  void selectTab(const std::string& id);
  void setSelectedTab(const std::string& id) { selectTab(id); }
  std::string selectedTab() const;

  const std::shared_ptr<ListLayout>& tabColumn() const { return tabColumn_; }
  const std::shared_ptr<CardLayout>& cards() const { return cards_; }

  // The tab column goes first in every pass.
  void doSize() override;
  void doWrap() override;
  void render() override;
  void clean() override;

 protected:
  TabbedWindow() = default;
  void configure(const Config& config);
  void teardown() override;
  void adjustWindowSize() final;
  // Where the window stands and how large its frame is, before the tab strip is taken off it.
  virtual void placeWindow();

 private:
  std::shared_ptr<ListLayout> tabColumn_;
  std::shared_ptr<CardLayout> cards_;
};

}  // namespace qv
