/*
 * Turns a pushed gold amount, a number or text, into the reward window.
 */
#include "hud/result/Gift.h"

#include <cstdlib>

#include "hud/result/RewardWindow.h"
#include "hud/result/StatPointRule.h"

namespace qv {

ServiceHandlers Gift::handlers() {
  return {{"generalGoldGift", &Gift::generalGoldGift}};
}

void Gift::generalGoldGift(const Json& data) {
  // A missing amount or one of another type counts as 0, and the window still opens.
  const Json amount = data.is_object() ? data.value("amount", Json(0)) : Json(0);
  double gold = 0;
  if (amount.is_number()) gold = amount.get<double>();
  if (amount.is_string()) gold = std::strtod(amount.get<std::string>().c_str(), nullptr);
  RewardWindow::open(StatPointRule::cut(gold));
}

}  // namespace qv
