#pragma once

#include "ui/effects/ColorOffsetEffect.h"

namespace qv {

// Draws attention by blinking: the colour offsets go to the blink offsets over 0.75 s and back,
// to and fro until stopped; stopping returns red, green and blue to 0 over 0.75 s.
class ComponentBlink : public ColorOffsetEffect {
 public:
  struct Config {
    std::optional<ColorOffsets> blinkConfig;  // default red 70, green 40
  };
  static constexpr double kSeconds = 0.75;

  static std::shared_ptr<ComponentBlink> create(const Config& config);
  static std::shared_ptr<ComponentBlink> create() { return create(Config{}); }
  bool blinking() const { return running(); }

 private:
  explicit ComponentBlink(ColorOffsets offsets) : ColorOffsetEffect(offsets, kSeconds, true) {}
};

}  // namespace qv
