/*
 * Ties a weakly held object's accessors to a way of blending, and makes the tracks that say where
 * a tween starts and ends. A track's startValue() comes first and is passed to endValue(), since a
 * relative end depends on it; interpolate() then makes the values between. Hold the result of
 * lock() around read() and write(), because the stored accessors may use a raw pointer that does
 * not keep the object alive.
 */
#include "platform/tween/TweenProperty.h"

#include <cmath>

namespace qv {

TweenProperty::TweenProperty(std::weak_ptr<const void> owner, const void* identity, std::string name,
                             Getter get, Setter set, Blend blend, std::function<bool()> destroyed)
    : owner_(std::move(owner)),
      identity_(identity),
      name_(std::move(name)),
      get_(std::move(get)),
      set_(std::move(set)),
      blend_(blend),
      destroyed_(std::move(destroyed)) {}

TweenTrack TweenProperty::to(double value) const {
  return TweenTrack(*this, std::nullopt, value, false);
}
TweenTrack TweenProperty::fromTo(double from, double to) const {
  return TweenTrack(*this, from, to, false);
}
TweenTrack TweenProperty::by(double delta) const {
  return TweenTrack(*this, std::nullopt, delta, true);
}

std::shared_ptr<const void> TweenProperty::lock() const {
  auto owner = owner_.lock();
  if (!owner || (destroyed_ && destroyed_())) return nullptr;
  return owner;
}

// Half way from 0xFF000000 to 0xFFFF0000 red is 127.5, rounded to 128, so the result is
// 0xFF800000. A double holds any 32-bit colour exactly.
double TweenProperty::interpolate(double from, double to, double fraction) const {
  if (blend_ == Blend::Number) return from + (to - from) * fraction;
  auto a = static_cast<std::uint32_t>(from);
  auto b = static_cast<std::uint32_t>(to);
  std::uint32_t mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double channelA = (a >> shift) & 0xFFu;
    double channelB = (b >> shift) & 0xFFu;
    // A fraction above 1 or below 0 would spill into the next channel; the plain Number blend is
    // free to overshoot.
    double channel = std::clamp(std::round(channelA + (channelB - channelA) * fraction), 0.0, 255.0);
    mixed |= static_cast<std::uint32_t>(channel) << shift;
  }
  return static_cast<double>(mixed);
}

TweenTrack::TweenTrack(TweenProperty property, std::optional<double> from, double to, bool relative)
    : property_(std::move(property)), from_(from), to_(to), relative_(relative) {}

double TweenTrack::startValue() const {
  // Without a given start this reads the property on every call, so the answer changes once the
  // tween has written to it.
  return from_ ? *from_ : property_.read();
}

}  // namespace qv
