#pragma once

#include "ui/data/DataItems.h"
#include "ui/data/DataPanel.h"
#include "ui/layout/MatrixLayout.h"

namespace qv {

// A data panel that makes one component per record and lays them out as tiles of a matrix
// layout drawn into its container. Fires the named callback "fillList" with the panel, then
// ListPanelEvent "onFillList", once a data set has become items.
class MatrixPanel : public DataPanel {
 public:
  struct Config : DataPanel::Config {
    DataItems items;
    int columns = 0;
    int rows = 0;
    bool autoColumns = false;
    double spacing = 0;
    bool autoSpacing = false;
    int marginInside = 0;
  };

  static std::shared_ptr<MatrixPanel> create(const Config& config);

  const std::shared_ptr<MatrixLayout>& matrixLayout() const { return matrixLayout_; }
  const Layout::Items& items() const { return matrixLayout_->items(); }
  void addItem(const std::shared_ptr<Component>& component);

  void doSize() override;
  void doWrap() override;
  void clearData() override;
  void renderData() override;

 protected:
  MatrixPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::optional<ObjectVector<Component>> objectVector_;
  std::shared_ptr<MatrixLayout> matrixLayout_;
};

}  // namespace qv
