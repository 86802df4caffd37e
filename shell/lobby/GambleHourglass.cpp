/*
 * Keeps a cool-down in seconds and writes it to a label: announcements replace the value, and a
 * repeating one-minute timer lowers it in between.
 */
#include "shell/lobby/GambleHourglass.h"

#include <cstdio>

#include "game/hero/GambleCoolDown.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"

namespace qv {

GambleHourglass::GambleHourglass(std::shared_ptr<TextField> label) : label_(std::move(label)) {
  announcements_ = GambleCoolDown::listen([this](int seconds) { take(seconds); });
  show();
  step_ = Loop::main().after(kStepSeconds * 1000.0, [this] { tick(); });
}

GambleHourglass::~GambleHourglass() = default;

std::string GambleHourglass::format(int seconds) {
  if (seconds <= 0) return "00:00";
  char text[16];
  // Leftover seconds are cut, not rounded: 5430 gives "01:30", and 59 already reads "00:00".
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 3600, seconds / 60 % 60);
  return text;
}

std::string GambleHourglass::text() const {
  return format(remainSeconds_);
}

void GambleHourglass::take(int seconds) {
  remainSeconds_ = seconds;
  show();
}

// The minute runs on its own rhythm: a new value does not restart it.
void GambleHourglass::tick() {
  // The last step may pass zero: 30 becomes -30, which still shows as "00:00" and is not lowered
  // further.
  if (remainSeconds_ > 0) remainSeconds_ -= kStepSeconds;
  show();
  // Each tick sets up the next one, also at zero, so a later announcement finds the countdown
  // running.
  step_ = Loop::main().after(kStepSeconds * 1000.0, [this] { tick(); });
}

void GambleHourglass::show() {
  if (label_) label_->setText(text());
}

}  // namespace qv
