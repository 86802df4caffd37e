#pragma once

#include <memory>

#include "ui/component/ComponentEffect.h"
#include "ui/effects/ColorOffsets.h"

namespace qv {

class DisplayObject;
class TweenGroup;

// What the blink and the tint share: a component effect that tweens the colour offsets of its
// target's display container (a panel's graphic, a layout's layer) to its offsets on start and back to 0 on
// stop, acting only on a change of state. One tween group at a time, owned by the effect.
class ColorOffsetEffect : public ComponentEffect {
 public:
  ~ColorOffsetEffect() override;

  // Takes the component's display container at this moment (a panel's graphic; none otherwise).
  void setTarget(const std::shared_ptr<Component>& target) override;
  // Names the display object directly, for an effect without a component.
  void setDisplayObject(const std::shared_ptr<DisplayObject>& object) { displayObject_ = object; }
  const std::shared_ptr<DisplayObject>& displayObject() const { return displayObject_; }
  void start() override;
  void stop() override;
  // The object keeps the colours it has at this moment.
  void destroy() override;
  bool running() const { return on_; }
  const ColorOffsets& offsets() const { return offsets_; }

 protected:
  ColorOffsetEffect(ColorOffsets offsets, double seconds, bool backAndForth);

 private:
  void stopTween();

  ColorOffsets offsets_;
  double seconds_;
  bool backAndForth_;
  bool on_ = false;
  std::weak_ptr<Component> target_;
  std::shared_ptr<DisplayObject> displayObject_;
  std::shared_ptr<TweenGroup> tween_;
};

}  // namespace qv
