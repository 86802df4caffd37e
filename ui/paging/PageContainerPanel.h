#pragma once

#include "ui/panel/Panel.h"

namespace qv {

class Shape;

// The page area of a paged panel: its container is clipped to the panel's box and takes presses
// over the whole box (for the swipe), also where the page shows nothing.
class PageContainerPanel : public Panel {
 public:
  static std::shared_ptr<PageContainerPanel> create(const Config& config);

  void renderHolderBackground();
  void doSize() override;
  void render() override;
  void clean() override;

 protected:
  PageContainerPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<Shape> cover_;
  std::shared_ptr<Shape> background_;
};

}  // namespace qv
