/*
 * Bounds the glow's settings to finite ranges and works out how far the halo reaches beyond the
 * source.
 */
#include "platform/display/GlowFilter.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
constexpr double kMaxBlur = 255;
double boundedBlur(double blur) {
  return std::isfinite(blur) ? std::clamp(blur, 0.0, kMaxBlur) : 0;
}
}  // namespace

// Half the blur for each pass, rounded up: blur 5 at quality 1 gives 3, at quality 3 gives 8.
// Quality 0 counts as one pass; an inner glow adds no margin.
double GlowFilter::extentX() const {
  return config_.inner ? 0 : std::ceil(boundedBlur(config_.blurX) * std::max(1, config_.quality) / 2);
}
double GlowFilter::extentY() const {
  return config_.inner ? 0 : std::ceil(boundedBlur(config_.blurY) * std::max(1, config_.quality) / 2);
}

void GlowFilter::setAlpha(double alpha) {
  config_.alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0;
}
void GlowFilter::setBlur(double x, double y) {
  config_.blurX = boundedBlur(x);
  config_.blurY = boundedBlur(y);
}
void GlowFilter::setStrength(double strength) {
  config_.strength = std::isfinite(strength) ? std::clamp(strength, 0.0, 255.0) : 0;
}
void GlowFilter::setQuality(int quality) {
  config_.quality = std::clamp(quality, 0, 15);
}

}  // namespace qv
