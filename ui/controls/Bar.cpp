/*
 * Turns a value and its maximum into the fill's x position.
 */
#include "ui/controls/Bar.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace qv {

Bar::Bar(Config config) : track_(std::move(config.track)), bar_(std::move(config.bar)) {}

void Bar::update(double value, double max) {
  if (!track_ || !bar_) return;
  double share = max > 0 ? value / max : 0;
  // With the track at x 200 and 100 wide, 30 of 120 gives 200 - 100 + 25 = 125. A value above max
  // stops at 200, and a max of 0 or less gives 100.
  double x = track_->x() - track_->width() + share * track_->width();
  bar_->setX(std::min(x, track_->x()));
}

}  // namespace qv
