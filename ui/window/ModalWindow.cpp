/*
 * Pairs a window with its own Overlay and keeps the two adjacent in z order, rendering the overlay
 * first and closing it first. Both close and teardown go through closeOverlay, which empties
 * overlay_ before closing it, so the second pass finds nothing to do.
 */
#include "ui/window/ModalWindow.h"

#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/window/Overlay.h"
#include "ui/window/WindowManager.h"

namespace qv {

std::shared_ptr<ModalWindow> ModalWindow::create(const Config& config) {
  return make<ModalWindow>(config);
}

ModalWindow::~ModalWindow() = default;

void ModalWindow::configure(const Config& config) {
  Window::configure(config);
  overlay_ = Overlay::create();
  // Comes after the overlay's creation because it calls applyWindowIndex at once: an index of 10
  // puts the overlay at 10 and the window at 11.
  takeWindowIndex(baseZIndex());
}

// The overlay at the index, the window one above it.
void ModalWindow::applyWindowIndex(int value, bool reorder) {
  if (overlay_) {
    overlay_->setZOrder(value);
    if (reorder) ZOrder::order(overlay_->layer());
  }
  Window::applyWindowIndex(value + 1, reorder);
}

int ModalWindow::baseZIndex() const {
  return ZOrder::MODAL_WINDOW;
}

void ModalWindow::render() {
  if (destroyed()) return;
  if (!registered_) {
    WindowManager::add(selfAs<ModalWindow>());
    registered_ = true;
  }
  if (overlay_) overlay_->render();
  Window::render();
}

void ModalWindow::close(Callback onClose) {
  closeOverlay();
  Window::close(std::move(onClose));
}

void ModalWindow::closeOverlay() {
  if (auto overlay = std::exchange(overlay_, nullptr)) overlay->close();
}

void ModalWindow::teardown() {
  WindowManager::remove(*this);
  closeOverlay();
  Window::teardown();
}

}  // namespace qv
