#pragma once

#include <functional>
#include <memory>

#include "platform/value/Json.h"

namespace qv {

class Hero;
class ModalWindow;

// The purchase windows the market opens for the layers below it; the market fills them in at
// start-up. Left empty, nothing opens.
struct PurchaseHooks {
  // The credits window: in conversion mode (credits into gold) for the hero, the credits purchase
  // without one. The window returned tells when it has closed.
  std::function<std::shared_ptr<ModalWindow>(const std::shared_ptr<Hero>& hero)> purchaseWindow;
  // A service bought for the hero's gold (service, code, translationCode); complete hears the
  // service's own result, and only after a purchase went through.
  using Complete = std::function<void(const Json& result)>;
  std::function<void(const std::shared_ptr<Hero>& hero, const Json& params, Complete complete)> buyInGold;
  // A service bought in credits (service, code, heroId), the same way.
  std::function<void(const Json& params, Complete complete)> buyInCredits;

  static PurchaseHooks& hooks() {
    static PurchaseHooks installed;
    return installed;
  }
};

}  // namespace qv
