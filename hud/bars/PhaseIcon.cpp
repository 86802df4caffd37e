/*
 * Turns phase ticks into a drawn pie and a ticking sound. Ticks come from the manager's event or
 * from the untimed clock, and both go through onTick(), which stores the tick and the scale and
 * redraws the pie from scratch.
 */
#include "hud/bars/PhaseIcon.h"

#include <cmath>
#include <numbers>

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "game/manager/GameManager.h"
#include "hud/bars/UntimedPhaseClock.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/sound/SoundChannel.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

PhaseIcon::PhaseIcon(const Config& config) {
  take(config);
  auto manager = AppManager::managers().get<GameManager>();
  // Without a manager the icon can still be rendered, but no ticks reach it.
  if (!manager) return;
  // The callbacks hold a bare this, so the subscriptions must end before the object does; the
  // destructor sees to that through destroy().
  listeners_.push_back(
      manager->on(GameEvent::ON_PHASE_TICK, [this](GameEvent& e) { onTick(e.tick, e.duration); }));
  listeners_.push_back(manager->on(GameEvent::ON_PHASE_END, [this](GameEvent&) { onPhaseEnd(); }));
  untimed_ = std::make_unique<UntimedPhaseClock>(
      UntimedPhaseClock::Handlers{.tick = [this](int tick, int duration) { onTick(tick, duration); },
                                  .warn = &PhaseIcon::warnOfTheLimit});
}

void PhaseIcon::warnOfTheLimit() {
  const auto& banner = TurnMessage::instance();
  banner->setMessage(ClipUtil::languageText("battle_phase_limit_header"),
                     ClipUtil::languageText("battle_phase_limit_text"));
  banner->render();
}

PhaseIcon::~PhaseIcon() {
  destroy();
}

void PhaseIcon::take(const Config& config) {
  // A null layer leaves the present one in place.
  if (config.fillLayer) fillLayer_ = config.fillLayer;
  if (config.lineLayer) lineLayer_ = config.lineLayer;
}

std::vector<Point> PhaseIcon::sweep(double tick, double scale) {
  std::vector<Point> rim;
  if (scale <= 0) return rim;
  const double swept = 360.0 * tick / scale;
  const double step = 360.0 / kSteps;
  // Tick 32 of 128 sweeps 90 degrees: at 3.6 degrees a step, k runs from 0 to 25 and gives 26
  // points from (0, -40) to (40, 0). The 1e-9 keeps a last vertex that rounding would put just
  // past the angle.
  for (int k = 0; k * step <= swept + 1e-9; ++k) {
    const double angle = k * step * std::numbers::pi / 180.0;
    rim.push_back({kRadius * std::sin(angle), -kRadius * std::cos(angle)});
  }
  return rim;
}

void PhaseIcon::render() {
  clean();
  if (scale == 0) return;
  const auto rim = sweep(tick_, scale);
  fill_ = Shape::create();
  auto& pie = fill_->graphics();
  pie.beginFill(kFillColor, 0.3);
  pie.moveTo(0, 0);
  for (const auto& p : rim) pie.lineTo(p.x, p.y);
  pie.lineTo(0, 0);
  pie.endFill();
  line_ = Shape::create();
  auto& arc = line_->graphics();
  arc.lineStyle(3, kFillColor, 0.5);
  arc.moveTo(0, -kRadius);
  for (const auto& p : rim) arc.lineTo(p.x, p.y);
  // The rim is centred on (0, 0); the shift by the radius brings it into 0 to 80 on both axes.
  for (const auto& shape : {fill_, line_}) {
    shape->setX(kRadius);
    shape->setY(kRadius);
  }
  if (fillLayer_) fillLayer_->addChild(fill_);
  if (lineLayer_) lineLayer_->addChild(line_);
}

void PhaseIcon::renderTo(const Config& config) {
  take(config);
  render();
}

void PhaseIcon::clean() {
  if (fill_ && fillLayer_ && fillLayer_->contains(*fill_)) fillLayer_->removeChild(fill_);
  if (line_ && lineLayer_ && lineLayer_->contains(*line_)) lineLayer_->removeChild(line_);
  fill_.reset();
  line_.reset();
}

// May run twice: the top bar calls it and the destructor calls it again, finding everything
// already empty.
void PhaseIcon::destroy() {
  listeners_.clear();
  untimed_.reset();
  clockSound_.reset();
  clean();
  fillLayer_.reset();
  lineLayer_.reset();
}

void PhaseIcon::onTick(int tick, int duration) {
  scale = duration;
  tick_ = tick;
  // The exact match starts the sound at one tick only, for example 88 of 120. In a phase shorter
  // than 32 ticks the mark is negative.
  if (tick == scale - kTickingTicks) clockSound_ = SoundManager::playSound(SoundAssets::CLOCK_TICKING);
  render();
}

void PhaseIcon::onPhaseEnd() {
  // A phase that ends before the ticking began has no sound to stop.
  if (!clockSound_) return;
  clockSound_->stop();
  clockSound_.reset();
}

}  // namespace qv
