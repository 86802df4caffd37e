#pragma once

#include "ui/window/Window.h"

namespace qv {

class Overlay;

// A window with a dimming overlay and a place in the modal stack. Its overlay takes the next
// window index of its band and the window the value above, so newer modal windows stack above
// older ones. It is in the modal stack from its first render to its destroy; the back key calls
// goBack on the topmost one.
class ModalWindow : public Window {
 public:
  using Config = Window::Config;

  static std::shared_ptr<ModalWindow> create(const Config& config);
  ~ModalWindow() override;

  void render() override;
  // Closes the overlay first, so both fade out together.
  void close(Callback onClose = {}) override;
  // The back key's hook; nothing by default.
  virtual void goBack() {}
  const std::shared_ptr<Overlay>& overlay() const { return overlay_; }

 protected:
  ModalWindow() = default;
  void configure(const Config& config);
  void teardown() override;
  // The band the window index is taken from.
  virtual int baseZIndex() const;
  // Closes the overlay and lets it go; later calls do nothing.
  void closeOverlay();
  void applyWindowIndex(int value, bool reorder) override;

 private:
  std::shared_ptr<Overlay> overlay_;
  bool registered_ = false;
};

}  // namespace qv
