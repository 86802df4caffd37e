#pragma once

#include <string>

#include "game/card/CardEffect.h"
#include "platform/display/Rect.h"

namespace qv {

// What every effect over a card face shares: its scale against a full face, the device's share of
// particles, the face's rectangle less its shadow margin, and a dispose that runs once: clean
// (take what it shows off the screen) and then destroy (let go of everything).
class CardEffectBase : public CardEffect {
 public:
  static constexpr double kCardWidth = 330;
  static constexpr double kCardShadowWidth = 15;

  CardEffectBase(std::string className, Config config);
  ~CardEffectBase() override;

  // 0.5 on a mobile build, where the effects are lighter, 1 on a desktop build.
  virtual double performanceMultiplier() const;
  // The configured scale when it is not 0, else the target's width against a full face.
  virtual double scale() const;
  // The target's rectangle in its parent's units, less the shadow margin on every side.
  Rect effectRect() const;

  void dispose() final;
  bool destroyed() const { return destroyed_; }

 protected:
  virtual void clean() {}
  virtual void destroy();
  const std::shared_ptr<DisplayObject>& target() const { return target_; }

 private:
  std::shared_ptr<DisplayObject> target_;
  bool destroyed_ = false;
};

}  // namespace qv
