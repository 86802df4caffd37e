#include "ui/paging/PagingPanel.h"

#include "ui/layout/ListLayout.h"

namespace qv {

std::shared_ptr<PagingPanel> PagingPanel::create(const Config& config) {
  std::shared_ptr<PagingPanel> panel(new PagingPanel);
  panel->configure(config);
  return panel;
}

void PagingPanel::configure(const Config& config) {
  if (config.items.given()) objectVector_.emplace(config.items.vectorConfig());
  itemLayout_ = config.itemLayout;
  if (!itemLayout_) {
    ListLayout::Config list;
    list.marginInside = 10;
    itemLayout_ = ListLayout::create(list);
  }
  PagingPanelAbstract::configure(config);
}

void PagingPanel::addItem(const std::shared_ptr<Component>& component) {
  itemLayout_->add(component);
}

void PagingPanel::addFirstItem(const std::shared_ptr<Component>& component) {
  itemLayout_->addFirst(component);
}

void PagingPanel::populateList(const Json& records) {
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
