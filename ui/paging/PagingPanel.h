#pragma once

#include <optional>

#include "core/records/ObjectVector.h"
#include "ui/data/DataItems.h"
#include "ui/layout/Layout.h"
#include "ui/paging/PagingPanelAbstract.h"

namespace qv {

class Layout;

// Pages of components, one per record, in an item layout (a list with a gap of 10 unless another
// layout is given).
class PagingPanel : public PagingPanelAbstract {
 public:
  struct Config : PagingPanelAbstract::Config {
    DataItems items;
    std::shared_ptr<Layout> itemLayout;
  };

  static std::shared_ptr<PagingPanel> create(const Config& config);

  const std::shared_ptr<Layout>& itemLayout() const { return itemLayout_; }
  void addItem(const std::shared_ptr<Component>& component);
  void addFirstItem(const std::shared_ptr<Component>& component);
  void clearData() override;

 protected:
  PagingPanel() = default;
  void configure(const Config& config);
  void teardown() override;
  std::shared_ptr<Component> createContainerPanel() override { return itemLayout_; }
  void populateList(const Json& records) override;
  void renderItemData() override;

 private:
  std::optional<ObjectVector<Component>> objectVector_;
  std::shared_ptr<Layout> itemLayout_;
};

}  // namespace qv
