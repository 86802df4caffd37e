#pragma once

#include "ui/data/DataItems.h"
#include "ui/data/DataPanel.h"
#include "ui/layout/ListLayout.h"

namespace qv {

// A data panel that makes one component per record and stacks them in a list layout (a row
// when horizontal). Raises ListPanelEvent "onItemAdd" for each item and "onFillList" once filled.
class ListPanel : public DataPanel {
 public:
  struct Config : DataPanel::Config {
    DataItems items;
    double marginInside = 0;
    bool horizontal = false;
    bool reverse = false;
    bool center = false;
    bool middle = false;
  };

  static std::shared_ptr<ListPanel> create(const Config& config);

  const std::shared_ptr<ListLayout>& listLayout() const { return listLayout_; }
  void addItem(const std::shared_ptr<Component>& component);
  void addFirstItem(const std::shared_ptr<Component>& component);
  virtual void fillList(const Json& rows);

  void doSize() override;
  void doWrap() override;
  void clearData() override;
  void renderData() override;

 protected:
  ListPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void announceItem(const std::shared_ptr<Component>& component);

  std::optional<ObjectVector<Component>> objectVector_;
  std::shared_ptr<ListLayout> listLayout_;
};

}  // namespace qv
