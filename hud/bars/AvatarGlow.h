#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace qv {

class DisplayObject;
class GlowFilter;
class TweenGroup;

// The glows around one hero's portrait frame on the top bar: the turn focus (orange, rising over
// the side's time and pulsing a few times while animations run, then holding lit), and the damage
// (red) or heal (green) flash that fades over 3 s. One glow shows at a time; each start replaces
// whatever glow animation ran, except that fading the focus leaves a running flash alone. The
// target is the frame behind the face, so a glow tints the frame and never hides the face.
class AvatarGlow {
 public:
  static constexpr std::uint32_t kFocusColor = 0xF8661C;
  static constexpr std::uint32_t kDamageColor = 0xFF0000;
  static constexpr std::uint32_t kHealColor = 0x009900;
  static constexpr double kFlashSeconds = 3;
  static constexpr double kBlur = 10;
  static constexpr double kStrength = 2.5;

  AvatarGlow(std::shared_ptr<DisplayObject> avatar, double focusSeconds);
  ~AvatarGlow();
  AvatarGlow(const AvatarGlow&) = delete;
  AvatarGlow& operator=(const AvatarGlow&) = delete;

  void startFocus();
  void fadeFocus();
  void removeFocus();
  // The damage or heal flash; done runs when it has faded out (not when a later glow cut it short).
  void flash(bool heal, std::function<void()> done);

  // The glow shown now, or null.
  const std::shared_ptr<GlowFilter>& shown() const { return shown_; }

 private:
  void stop();
  void show(const std::shared_ptr<GlowFilter>& glow);
  void applyFilter();
  void animate(const std::shared_ptr<GlowFilter>& glow, double to, double seconds, bool pulse,
               std::function<void()> done = {});

  std::shared_ptr<DisplayObject> avatar_;
  double focusSeconds_;
  std::shared_ptr<GlowFilter> focus_;
  std::shared_ptr<GlowFilter> damage_;
  std::shared_ptr<GlowFilter> heal_;
  std::shared_ptr<GlowFilter> shown_;
  std::shared_ptr<TweenGroup> group_;
};

}  // namespace qv
