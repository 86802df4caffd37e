#include "ui/window/ModalWindow.h"

#include "ui/base/ZOrder.h"
#include "ui/window/Overlay.h"
#include "ui/window/WindowManager.h"

namespace qv {

std::shared_ptr<ModalWindow> ModalWindow::create(const Config& config) {
  std::shared_ptr<ModalWindow> window(new ModalWindow);
  window->configure(config);
  return window;
}

ModalWindow::~ModalWindow() = default;

void ModalWindow::configure(const Config& config) {
  Window::configure(config);
  overlay_ = Overlay::create();
  windowIndex_ = ZOrder::getNextWindowIndex(baseZIndex());
  std::weak_ptr<ModalWindow> weak = selfAs<ModalWindow>();
  windowIndex_.setOnRenumber([weak](int value) {
    if (auto self = weak.lock()) self->applyWindowIndex(value);
  });
  overlay_->setZOrder(windowIndex_.value());
  setZOrder(windowIndex_.value() + 1);
}

void ModalWindow::applyWindowIndex(int value) {
  if (overlay_) {
    overlay_->setZOrder(value);
    ZOrder::order(overlay_->layer());
  }
  setZOrder(value + 1);
  ZOrder::order(layer());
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
  windowIndex_.release();
  Window::teardown();
}

}  // namespace qv
