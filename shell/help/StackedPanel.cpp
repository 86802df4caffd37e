/*
 * Arranges added components in one column: each sizing or wrapping pass goes through the pieces
 * first, then restacks them from their new heights. The pieces are shared, and teardown lets go of
 * them.
 */
#include "shell/help/StackedPanel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<StackedPanel> StackedPanel::create(const Config& config) {
  return make<StackedPanel>(config);
}

void StackedPanel::doSize() {
  for (const auto& piece : pieces_) {
    piece->setX(0);
    piece->setWidth(width());
    piece->doSize();
  }
  stack();
  Panel::doSize();
}

// The pieces know their heights once wrapped: stacked again after it.
void StackedPanel::doWrap() {
  for (const auto& piece : pieces_) piece->doWrap();
  stack();
  Panel::doWrap();
}

void StackedPanel::stack() {
  double top = 0;
  for (const auto& piece : pieces_) {
    piece->setY(top);
    top += piece->height() + kGap;
  }
  // The gap after the last piece is taken off again: three pieces of height 20 bring top to 90,
  // and the panel gets 80. An empty stack would come out at -10, hence the separate case.
  setHeight(pieces_.empty() ? 0 : top - kGap);
}

void StackedPanel::render() {
  for (const auto& piece : pieces_) piece->renderTo(graphic());
  Panel::render();
}

void StackedPanel::teardown() {
  pieces_.clear();
  Panel::teardown();
}

}  // namespace qv
