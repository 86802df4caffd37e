#pragma once

#include "platform/native/SoftKeyboard.h"

namespace qv {

// A soft keyboard for tests: it opens over a given rectangle when shown and closes when hidden,
// raising the events a real one would.
class FakeSoftKeyboard final : public SoftKeyboard {
 public:
  struct Config {
    PixelRect openRect;  // the area covered while open, such as the lower 300 pixels of the screen
  };
  explicit FakeSoftKeyboard(Config config) : config_(config) {}

  std::optional<PixelRect> rect() const override { return open_ ? config_.openRect : PixelRect{}; }
  void requestShow() override { open(config_.openRect); }
  void requestHide() override { close(); }

  bool isOpen() const { return open_; }
  void open(PixelRect rect);
  void close();

 private:
  Config config_;
  bool open_ = false;
};

}  // namespace qv
