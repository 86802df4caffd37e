/*
 * Turns the store's records into components and stacks them in a list layout that is the panel's
 * item. renderData fills the layout, announces the filled list, lays it out into the graphic and
 * then lets the base finish; clearData destroys the items again, so they live as long as one data
 * set.
 */
#include "ui/data/ListPanel.h"

#include "ui/component/Make.h"
#include "ui/data/ListPanelEvent.h"

namespace qv {

std::shared_ptr<ListPanel> ListPanel::create(const Config& config) {
  return make<ListPanel>(config);
}

void ListPanel::configure(const Config& config) {
  DataPanel::configure(config);
  if (config.items.given()) objectVector_.emplace(config.items.vectorConfig());
  ListLayout::Config list;
  list.margin = config.margin;
  list.marginInside = config.marginInside;
  list.horizontal = config.horizontal;
  list.reverse = config.reverse;
  list.center = config.center;
  list.middle = config.middle;
  listLayout_ = ListLayout::create(list);
  setItem(listLayout_);
}

void ListPanel::doSize() {
  listLayout_->setWidth(width());
  listLayout_->setHeight(height());
  listLayout_->doSize();
  DataPanel::doSize();
}

void ListPanel::doWrap() {
  DataPanel::doWrap();
  listLayout_->doWrap();
}

void ListPanel::announceItem(const std::shared_ptr<Component>& component) {
  ListPanelEvent notice(ListPanelEvent::ON_ITEM_ADD, component);
  dispatchEvent(notice);
}

void ListPanel::addItem(const std::shared_ptr<Component>& component) {
  listLayout_->add(component);
  announceItem(component);
}

void ListPanel::addFirstItem(const std::shared_ptr<Component>& component) {
  listLayout_->addFirst(component);
  announceItem(component);
}

void ListPanel::fillList(const Json& rows) {
  // Without an item constructor no records are turned into items, though renderData still
  // announces a filled list.
  if (!objectVector_) return;
  for (const auto& item : objectVector_->fill(rows).items) addItem(item);
}

void ListPanel::renderData() {
  fillList(store() ? store()->getData() : Json());
  // Sent before the layout is drawn, so items a listener adds here are laid out with the rest.
  ListPanelEvent filled(ListPanelEvent::ON_FILL_LIST, nullptr, listLayout_);
  dispatchEvent(filled);
  listLayout_->doLayoutTo(graphic());
  DataPanel::renderData();
}

void ListPanel::clearData() {
  // The loop walks a copy of the list, so an item that leaves the layout while being destroyed
  // does not upset it.
  for (const auto& item : Layout::Items(listLayout_->items())) {
    item->clean();
    item->destroy();
  }
  listLayout_->removeAll();
  DataPanel::clearData();
}

void ListPanel::teardown() {
  if (objectVector_) objectVector_->destroy();
  DataPanel::teardown();
}

}  // namespace qv
