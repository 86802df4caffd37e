/*
 * Turns the records of a page into components and stacks them in the item layout. The base class
 * drives it: clearData disposes the old page's components, populateList adds new ones, and
 * renderItemData lays them out once all are in.
 */
#include "ui/paging/PagingPanel.h"

#include "ui/component/Make.h"
#include "ui/layout/ListLayout.h"

namespace qv {

std::shared_ptr<PagingPanel> PagingPanel::create(const Config& config) {
  return make<PagingPanel>(config);
}

void PagingPanel::configure(const Config& config) {
  PagingPanelAbstract::configure(config);
  if (config.items.given()) objectVector_.emplace(config.items.vectorConfig());
  // The layout has to exist before the base's built runs, since createContainerPanel hands it out
  // as the page content.
  itemLayout_ = config.itemLayout;
  if (!itemLayout_) {
    ListLayout::Config list;
    list.marginInside = 10;
    itemLayout_ = ListLayout::create(list);
  }
}

void PagingPanel::addItem(const std::shared_ptr<Component>& component) {
  itemLayout_->add(component);
}

void PagingPanel::addFirstItem(const std::shared_ptr<Component>& component) {
  itemLayout_->addFirst(component);
}

void PagingPanel::populateList(const Json& records) {
  // Without configured items nothing is made from the records; addItem then remains as the way to
  // fill the page.
  if (!objectVector_) return;
  for (const auto& item : objectVector_->fill(records).items) addItem(item);
}

void PagingPanel::renderItemData() {
  itemLayout_->doLayout();
}

void PagingPanel::clearData() {
  itemLayout_->disposeAll();
  PagingPanelAbstract::clearData();
}

void PagingPanel::teardown() {
  if (objectVector_) objectVector_->destroy();
  PagingPanelAbstract::teardown();
  itemLayout_.reset();
}

}  // namespace qv
