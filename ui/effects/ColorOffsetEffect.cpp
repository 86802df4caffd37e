/*
 * Moves the red, green and blue offsets of one display object's colour transform, to the
 * configured values on start and to 0 on stop. Both paths build tracks with offsetOf and give them
 * to a new tween group, after disposing of the one before. The on_ flag pairs the two calls, so a
 * second start or a stop without a start does nothing. The display object has to be set first,
 * through setTarget or directly.
 */
#include "ui/effects/ColorOffsetEffect.h"

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenGroup.h"
#include "ui/component/Component.h"

namespace qv {

namespace {

using Channel = double ColorTransform::*;

TweenProperty offsetOf(const std::shared_ptr<DisplayObject>& object, const char* name, Channel channel) {
  return TweenProperty::accessor(
      object, name, [channel](const DisplayObject& o) { return o.colorTransform().*channel; },
      [channel](DisplayObject& o, double value) {
        // The whole transform is read afresh and written back with one channel changed, so tracks
        // running side by side on the other channels keep their values.
        ColorTransform transform = o.colorTransform();
        transform.*channel = value;
        o.setColorTransform(transform);
      });
}

}  // namespace

ColorOffsetEffect::ColorOffsetEffect(ColorOffsets offsets, double seconds, bool backAndForth)
    : offsets_(offsets), seconds_(seconds), backAndForth_(backAndForth) {}

ColorOffsetEffect::~ColorOffsetEffect() {
  stopTween();
}

void ColorOffsetEffect::setTarget(const std::shared_ptr<Component>& target) {
  target_ = target;
  displayObject_ = target ? target->effectDisplayObject() : nullptr;
}

void ColorOffsetEffect::stopTween() {
  // tween_ is emptied before the dispose, so a nested call finds nothing left to dispose of.
  if (auto tween = std::exchange(tween_, nullptr)) tween->dispose();
}

void ColorOffsetEffect::start() {
  // Without a display object on_ stays false, so a start after one is set still takes effect.
  if (on_ || !displayObject_) return;
  on_ = true;
  stopTween();
  std::vector<TweenTrack> tracks;
  if (offsets_.redOffset)
    tracks.push_back(
        offsetOf(displayObject_, "redOffset", &ColorTransform::redOffset).to(*offsets_.redOffset));
  if (offsets_.greenOffset)
    tracks.push_back(
        offsetOf(displayObject_, "greenOffset", &ColorTransform::greenOffset).to(*offsets_.greenOffset));
  if (offsets_.blueOffset)
    tracks.push_back(
        offsetOf(displayObject_, "blueOffset", &ColorTransform::blueOffset).to(*offsets_.blueOffset));
  // With no offsets given the effect still counts as running, and a later stop goes through its
  // return to 0.
  if (tracks.empty()) return;
  tween_ = TweenGroup::create();
  tween_->to(std::move(tracks), {.duration = seconds_,
                                 .ease = Ease::quintOut,
                                 .repeat = backAndForth_ ? Animation::kEndless : 0,
                                 .yoyo = backAndForth_});
}

void ColorOffsetEffect::stop() {
  if (!on_ || !displayObject_) return;
  on_ = false;
  stopTween();
  tween_ = TweenGroup::create();
  // All three channels return to 0, including those the offsets left out.
  tween_->to({offsetOf(displayObject_, "redOffset", &ColorTransform::redOffset).to(0),
              offsetOf(displayObject_, "greenOffset", &ColorTransform::greenOffset).to(0),
              offsetOf(displayObject_, "blueOffset", &ColorTransform::blueOffset).to(0)},
             {.duration = seconds_, .ease = Ease::quintOut});
}

void ColorOffsetEffect::destroy() {
  stopTween();
  target_.reset();
  displayObject_.reset();
}

}  // namespace qv
