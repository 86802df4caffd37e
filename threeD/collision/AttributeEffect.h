#pragma once

#include <functional>
#include <memory>

#include "platform/loop/TimerHandle.h"
#include "threeD/collision/AttributeEntry.h"

namespace qv {

class DisplayObject;
class Sprite;
class TweenGroup;

// One card attribute on the collision display: a glowing frame with the signed value flashes
// over the card while the value is routed into an avatar's sum line. Effects chain: each hands
// on to the next 500 ms after it began, while its frame goes on fading for another half second.
class AttributeEffect : public std::enable_shared_from_this<AttributeEffect> {
 public:
  struct Config {
    std::shared_ptr<DisplayObject> target;  // the card face sprite
    int value = 0;
    std::shared_ptr<AttributeEffect> chainTo;
    AvatarPair heroAvatars;
    bool half = false;
    AttributeEntry entry;
    bool animate = true;  // UI animations
  };

  static constexpr double kHandOnMs = 500;
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kNumberSize = 64;

  static std::shared_ptr<AttributeEffect> create(const Config& config);
  ~AttributeEffect();

  // Makes that effect's hand-on this effect's render.
  void setChainTo(const std::shared_ptr<AttributeEffect>& previous);
  void render();
  // Once; an effect disposed before it handed on never does.
  void dispose();

  std::function<void()> onClose;
  bool rendered() const { return frame_ != nullptr; }
  bool destroyed() const { return destroyed_; }
  const std::shared_ptr<Sprite>& frame() const { return frame_; }
  double scale() const;

  explicit AttributeEffect(const Config& config);

 private:
  void drawFrame(double width, double height, double corner);
  void handOn();

  Config config_;
  std::shared_ptr<Sprite> frame_;
  std::shared_ptr<TweenGroup> tween_;
  TimerHandle timer_;
  bool handedOn_ = false;
  bool destroyed_ = false;
};

}  // namespace qv
