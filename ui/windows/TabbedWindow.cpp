/*
 * Sets a column of tab buttons beside a large window whose single item is a card layout, and
 * matches tabs to contents by id. The card layout is given the column as its button layout, but
 * the column is not part of the window's item. This class therefore passes sizing, wrapping,
 * rendering and cleaning on to it, each time before the base class does its own part.
 */
#include "ui/windows/TabbedWindow.h"
#include "ui/component/Make.h"

#include "platform/display/DisplayObjectContainer.h"
#include "ui/button/TabbedWindowTab.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/ListLayout.h"
#include "ui/panel/BorderPanel.h"

namespace qv {

std::shared_ptr<TabbedWindow> TabbedWindow::create(const Config& config) {
  return make<TabbedWindow>(config);
}

TabbedWindow::~TabbedWindow() = default;

void TabbedWindow::configure(const Config& config) {
  LargeWindow::configure(config);
  ListLayout::Config column;
  column.marginInside = 1;
  tabColumn_ = ListLayout::create(column);
  CardLayout::Config cards;
  cards.buttonLayout = tabColumn_;
  cards_ = CardLayout::create(cards);
  setItem(cards_);
}

void TabbedWindow::placeWindow() {
  LargeWindow::adjustWindowSize();
}

void TabbedWindow::adjustWindowSize() {
  // The frame starts after the strip and is as much narrower: the margin takes it off the size.
  border()->setMarginLeft(kTabStrip);
  // If placeWindow asks for a frame 1000 wide, the margin of 120 leaves 880, and the frame then
  // runs from 120 to 1000. The right edge thus stays where placeWindow put it.
  placeWindow();
  border()->setX(kTabStrip);
}

void TabbedWindow::setTabList(const std::vector<Tab>& tabs) {
  for (const Tab& tab : tabs) addTab(tab.id, tab.label, tab.selected);
}

// Needs the card layout, so tabs can be added only between configure and teardown.
void TabbedWindow::addTab(const std::string& id, const std::string& label, bool selected) {
  if (selected) cards_->setDefaultTrigger(id);
  cards_->addTrigger(id, TabbedWindowTab::create({.heading = label}));
}

void TabbedWindow::addContent(const std::string& id, const std::shared_ptr<Component>& component) {
  cards_->addContent(id, component);
}

void TabbedWindow::selectTab(const std::string& id) {
  cards_->selectTrigger(id);
}

std::string TabbedWindow::selectedTab() const {
  if (!cards_) return {};
  // Until a tab has been selected the default one is reported, so the answer is already useful
  // before the first render; with neither set it is empty.
  return cards_->selectedTriggerId().empty() ? cards_->defaultTrigger() : cards_->selectedTriggerId();
}

void TabbedWindow::doSize() {
  if (tabColumn_) {
    tabColumn_->stretch(0, 20, 128, 430);
    tabColumn_->doSize();
  }
  LargeWindow::doSize();
}

void TabbedWindow::doWrap() {
  if (tabColumn_) tabColumn_->doWrap();
  LargeWindow::doWrap();
}

void TabbedWindow::render() {
  if (destroyed()) return;
  // The column goes straight into the window's visual, outside the frame's content. If the visual
  // is not a container, the cast hands renderTo a null pointer.
  if (tabColumn_) tabColumn_->renderTo(std::dynamic_pointer_cast<DisplayObjectContainer>(visual()));
  LargeWindow::render();
}

void TabbedWindow::clean() {
  if (tabColumn_) tabColumn_->clean();
  LargeWindow::clean();
}

void TabbedWindow::teardown() {
  // The member is emptied before the column is destroyed, so a sizing or render pass set off by
  // the destroy finds no column and skips it. The card layout is the window's item and is only let
  // go here.
  if (auto column = std::exchange(tabColumn_, nullptr)) column->destroy();
  cards_.reset();
  LargeWindow::teardown();
}

}  // namespace qv
