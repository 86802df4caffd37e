#pragma once

#include "ui/data/GridPanel.h"
#include "ui/paging/PagingPanelAbstract.h"

namespace qv {

// Pages of a grid: the page's records go to the grid's own store, which carries the paging
// store's columns, and the grid redraws itself.
class PagingGridPanel : public PagingPanelAbstract {
 public:
  struct Config : PagingPanelAbstract::Config {
    bool numbering = false;
    std::vector<Column::Config> gridColumns;
  };

  static std::shared_ptr<PagingGridPanel> create(const Config& config);

  const std::shared_ptr<GridPanel>& grid() const { return grid_; }

 protected:
  PagingGridPanel() = default;
  void configure(const Config& config);
  void teardown() override;
  std::shared_ptr<Component> createContainerPanel() override { return grid_; }
  void populateList(const Json& records) override;

 private:
  std::shared_ptr<GridPanel> grid_;
};

}  // namespace qv
