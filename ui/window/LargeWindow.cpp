/*
 * Lays out a stage-filling window around one BorderPanel: adjustWindowSize sets the position and
 * the frame's size, stretchWindow then redraws the background from the frame's cover box, and
 * doItemSize fits the item to the frame's region. The frame is created in configure because built
 * already runs stretchWindow, which uses it unchecked.
 */
#include "ui/window/LargeWindow.h"

#include "platform/display/Sprite.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/panel/BorderPanel.h"

namespace qv {

std::shared_ptr<LargeWindow> LargeWindow::create(const Config& config) {
  return make<LargeWindow>(config);
}

LargeWindow::~LargeWindow() = default;

void LargeWindow::configure(const Config& config) {
  Window::configure(config);
  border_ = BorderPanel::create();
}

void LargeWindow::built() {
  Window::built();
  setVisual(Sprite::create());
  stretchWindow();
}

void LargeWindow::keepClearOfLobbyBar() {
  clearOfLobbyBar_ = true;
  stretchWindow();
}

void LargeWindow::adjustWindowSize() {
  setY(90);
  // x must be set before the width below reads it. On a 1000 × 700 stage, x 8 gives a frame 984
  // wide and 700 - 90 - 20 = 590 high, or 558 with the lobby bar's room.
  setX(UiContext::current().device().isLowRes() ? -10 : 8);
  const double below = clearOfLobbyBar_ ? kLobbyBarRoom : 20;
  border_->setSize(static_cast<int>(stageWidth() - 2 * x()), static_cast<int>(stageHeight() - y() - below));
}

void LargeWindow::stretchWindow() {
  adjustWindowSize();
  if (auto container = std::dynamic_pointer_cast<Sprite>(visual())) {
    auto& graphics = container->graphics();
    // Display changes replay this call, so the old rectangle is cleared before the new one is
    // drawn.
    graphics.clear();
    graphics.beginFill(UiConfig::WINDOW_BACKGROUND_COLOR, UiConfig::WINDOW_BACKGROUND_ALPHA());
    graphics.drawRect(border_->coverX(), border_->coverY(), border_->coverWidth(), border_->coverHeight());
    graphics.endFill();
  }
  Window::stretchWindow();
}

void LargeWindow::doItemSize() {
  if (item())
    item()->stretch(border_->regionX(), border_->regionY(), border_->regionWidth(), border_->regionHeight());
  Window::doItemSize();
}

void LargeWindow::render() {
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
  border_->renderTo(container);
  if (item()) item()->renderTo(container);
  Window::render();
}

void LargeWindow::teardown() {
  if (auto frame = std::exchange(border_, nullptr)) frame->destroy();
  Window::teardown();
}

}  // namespace qv
