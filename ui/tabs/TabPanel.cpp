/*
 * Builds a panel of two regions: a strip of tab buttons on top and the cards with the contents
 * below. One list layout is shared, given to the card layout for its buttons and to the scrolling
 * layout as the item to show. Selection is left to the card layout, whose callback then updates
 * the scrolling strip. The layouts exist only between configure and teardown, and the tab methods
 * need them.
 */
#include "ui/tabs/TabPanel.h"

#include "ui/component/Make.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/tabs/TabButton.h"

namespace qv {

std::shared_ptr<TabPanel> TabPanel::create(const Config& config) {
  return make<TabPanel>(config);
}

void TabPanel::configure(const Config& config) {
  Panel::configure(config);
  tabButton_ = config.tabButton;

  ListLayout::Config strip;
  strip.margin = {5.0, 5.0, 0.0, 5.0};
  strip.marginInside = 5;
  strip.horizontal = true;
  triggerLayout_ = ListLayout::create(strip);

  CardLayout::Config cards;
  cards.buttonLayout = triggerLayout_;
  cards.defaultTrigger = config.defaultTab;
  // The strip's range follows the buttons' sizes after a selection.
  std::weak_ptr<TabPanel> weak = selfAs<TabPanel>();
  // The panel owns the card layout, which holds this callback, so a strong pointer here would keep
  // the panel alive in a cycle.
  cards.events = NamedCallbacks{{"selectTab", CallbackSpec{Callback([weak] {
                                   auto self = weak.lock();
                                   if (self && !self->destroyed()) self->triggerScroll_->update(nullptr);
                                 })}}};
  cardLayout_ = CardLayout::create(cards);

  ScrollableLayout::Config scroll;
  scroll.horizontal = true;
  scroll.marginInside = 0;
  scroll.item = triggerLayout_;
  triggerScroll_ = ScrollableLayout::create(scroll);

  Region::Config north;
  north.type = "north";
  north.height = kStripHeight;
  north.item = triggerScroll_;
  Region::Config center;
  center.type = "center";
  center.item = cardLayout_;
  RegionLayout::Config layout;
  layout.regions = {north, center};
  regions_ = RegionLayout::create(layout);
  setItem(regions_);

  // The tabs come last because adding them needs cardLayout_, and a selection runs the callback,
  // which needs triggerScroll_.
  setTabs(config.tabs);
}

// Adds to the tabs already there and removes none.
void TabPanel::setTabs(const std::vector<Tab>& tabs) {
  for (const auto& tab : tabs) {
    // Takes the place of config.defaultTab; when several tabs are marked, the last one is set
    // last.
    if (tab.selected) cardLayout_->setDefaultTrigger(tab.id);
    Button::Config button;
    button.label = tab.label;
    cardLayout_->addTrigger(tab.id, TabButton::create(button, tabButton_));
    cardLayout_->addContent(tab.id, tab.item);
  }
}

const std::string& TabPanel::selectedTab() const {
  return cardLayout_->selectedTriggerId();
}

void TabPanel::setSelectedTab(const std::string& id) {
  cardLayout_->selectTrigger(id);
}

std::shared_ptr<Button> TabPanel::getTrigger(const std::string& id) const {
  return cardLayout_->getTrigger(id);
}

void TabPanel::render() {
  regions_->renderTo(graphic());
  Panel::render();
}

void TabPanel::teardown() {
  triggerLayout_.reset();
  cardLayout_.reset();
  triggerScroll_.reset();
  regions_.reset();
  Panel::teardown();
}

}  // namespace qv
