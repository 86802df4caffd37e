/*
 * Adds two shapes to a panel: a mask that clips its content and an invisible background behind it.
 * Both are redrawn whenever the panel is sized. The mask is put on the layer when the panel
 * renders and taken off when it is cleaned.
 */
#include "ui/paging/PageContainerPanel.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<PageContainerPanel> PageContainerPanel::create(const Config& config) {
  return make<PageContainerPanel>(config);
}

void PageContainerPanel::configure(const Config& config) {
  Panel::configure(config);
  cover_ = Shape::create();
  background_ = Shape::create();
  graphic()->addChildAt(background_, 0);
}

void PageContainerPanel::renderHolderBackground() {
  cover_->graphics().clear();
  cover_->graphics().beginFill(0x000000);
  // Drawn at the panel's own position because the mask lies on the layer, whereas the background
  // is a child of the graphic and starts at 0, 0.
  cover_->graphics().drawRect(x(), y(), width() + 1, height());
  cover_->graphics().endFill();
  background_->graphics().clear();
  background_->graphics().beginFill(0x000000, 0);
  background_->graphics().drawRect(0, 0, width(), height());
  background_->graphics().endFill();
  graphic()->setMask(cover_);
}

void PageContainerPanel::doSize() {
  renderHolderBackground();
  Panel::doSize();
}

void PageContainerPanel::render() {
  if (item() && item()->renderDirty()) item()->renderTo(graphic());
  if (layer()) layer()->addChild(cover_);
  Panel::render();
}

void PageContainerPanel::clean() {
  cover_->removeFromParent();
  Panel::clean();
}

void PageContainerPanel::teardown() {
  // The mask is released before the base teardown, while the graphic can still be reached.
  if (graphic()) graphic()->setMask(nullptr);
  Panel::teardown();
}

}  // namespace qv
