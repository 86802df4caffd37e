/*
 * Shows each page in a grid: the base class cuts the page out of the paging store, and
 * populateList passes it to a second store that only the grid reads.
 */
#include "ui/paging/PagingGridPanel.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<PagingGridPanel> PagingGridPanel::create(const Config& config) {
  return make<PagingGridPanel>(config);
}

void PagingGridPanel::configure(const Config& config) {
  PagingPanelAbstract::configure(config);
  // A paging store's columns win; config.columns counts only without a store.
  Json columns = config.store ? config.store->columns() : config.columns;
  GridPanel::Config grid;
  grid.store = std::make_shared<Store>(Store::Config{.columns = columns});
  grid.numbering = config.numbering;
  grid.gridColumns = config.gridColumns;
  grid.autoload = false;
  grid.preloader = nullptr;
  grid_ = GridPanel::create(grid);
}

void PagingGridPanel::populateList(const Json& records) {
  // Replaces the previous page's records, so no separate clearing step is needed.
  grid_->store()->setData(records);
}

void PagingGridPanel::teardown() {
  grid_.reset();
  PagingPanelAbstract::teardown();
}

}  // namespace qv
