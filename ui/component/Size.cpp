/*
 * Splits configured numbers at 1: units from there up, a fraction below.
 */
#include "ui/component/Size.h"

#include "platform/log/Log.h"
#include "ui/component/Percent.h"

namespace qv {

double Size::units() const {
  return !isText() && number_ >= 1 ? number_ : 0;
}

double Size::fraction() const {
  if (!isText()) return number_ != 0 && number_ < 1 ? number_ : 0;
  auto number = Percent::stringToNumber(text_);
  if (!number) {
    Log::error("Size: not a percentage text: " + text_);
    return 0;
  }
  // May be NaN, which passes without a log entry.
  return *number;
}

}  // namespace qv
