/*
 * Holds the settings of a glow and reports the margin it needs around the source. The settings
 * live in one Config, filled whole at construction or changed one by one through setters that
 * bound the numbers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Filter.h"

namespace qv {

// A blurred halo of one colour around (outer) or inside (inner) the source's opaque pixels.
class GlowFilter : public Filter {
 public:
  struct Config {
    std::uint32_t color = 0xFF0000;  // RGB
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;  // blur passes: 1 low, 2 medium, 3 high
    bool inner = false;
    bool knockout = false;  // show only the glow, not the source
  };

  GlowFilter() = default;
  // Takes the values as given, without the setters' bounds; extentX and extentY therefore bound
  // the blur again when they read it.
  explicit GlowFilter(const Config& config) : config_(config) {}
  static std::shared_ptr<GlowFilter> create(const Config& config) {
    return std::make_shared<GlowFilter>(config);
  }

  // Copies the whole Config, so later changes to the clone leave this filter as it is.
  std::unique_ptr<Filter> clone() const override { return std::make_unique<GlowFilter>(*this); }
  double extentX() const override;
  double extentY() const override;

  std::uint32_t color() const { return config_.color; }
  // Drops anything above the low 24 bits: 0x80FF0000 is stored as 0xFF0000.
  void setColor(std::uint32_t rgb) { config_.color = rgb & 0xFFFFFF; }
  double alpha() const { return config_.alpha; }
  void setAlpha(double alpha);
  double blurX() const { return config_.blurX; }
  double blurY() const { return config_.blurY; }
  void setBlur(double x, double y);
  double strength() const { return config_.strength; }
  void setStrength(double strength);
  int quality() const { return config_.quality; }
  void setQuality(int quality);
  bool inner() const { return config_.inner; }
  void setInner(bool inner) { config_.inner = inner; }
  bool knockout() const { return config_.knockout; }
  void setKnockout(bool knockout) { config_.knockout = knockout; }

 private:
  Config config_;
};

}  // namespace qv
