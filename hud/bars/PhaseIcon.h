#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Point.h"
#include "platform/event/Subscription.h"

namespace qv {

class DisplayObjectContainer;
class GameManager;
class Shape;
class SoundChannel;
class UntimedPhaseClock;

// The phase pie on the top bar's phase icon: a sector that grows clockwise from twelve o'clock with
// the phase clock's ticks (a full disc: the phase is over), and the ticking clock in the last 32
// ticks. In a battle without the phase clock it sweeps over the server's own limit of the
// player's phases and the turn banner warns a minute before it. Not a component: the top bar owns it and
// rebinds it to the icon's frame at each phase.
class PhaseIcon {
 public:
  struct Config {
    std::shared_ptr<DisplayObjectContainer> fillLayer;
    std::shared_ptr<DisplayObjectContainer> lineLayer;
  };

  static constexpr std::uint32_t kFillColor = 0x56250D;
  static constexpr double kRadius = 40;
  static constexpr int kSteps = 100;
  static constexpr int kTickingTicks = 8 * 4;

  explicit PhaseIcon(const Config& config);
  ~PhaseIcon();
  PhaseIcon(const PhaseIcon&) = delete;
  PhaseIcon& operator=(const PhaseIcon&) = delete;

  // Redraws the sector for the current tick; nothing while scale is 0.
  void render();
  // Takes the layers given, then renders.
  void renderTo(const Config& config);
  void clean();
  void destroy();

  // The sector's rim for a tick of a phase of `scale` ticks, around (0, 0): one vertex per
  // hundredth of a turn up to the swept angle, without a closing vertex at the angle itself.
  static std::vector<Point> sweep(double tick, double scale);

  double scale = 0;
  const std::shared_ptr<Shape>& fill() const { return fill_; }
  const std::shared_ptr<Shape>& line() const { return line_; }
  const std::shared_ptr<SoundChannel>& clockSound() const { return clockSound_; }

 private:
  void take(const Config& config);
  void onTick(int tick, int duration);
  void onPhaseEnd();
  static void warnOfTheLimit();

  std::shared_ptr<DisplayObjectContainer> fillLayer_;
  std::shared_ptr<DisplayObjectContainer> lineLayer_;
  std::shared_ptr<Shape> fill_;
  std::shared_ptr<Shape> line_;
  std::shared_ptr<SoundChannel> clockSound_;
  double tick_ = 0;
  std::vector<Subscription> listeners_;
  std::unique_ptr<UntimedPhaseClock> untimed_;
};

}  // namespace qv
