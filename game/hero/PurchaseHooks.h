#pragma once

#include <functional>
#include <memory>

namespace qv {

class Hero;
class ModalWindow;

// The purchase windows the market opens for the layers below it; the market fills them in at
// start-up. Left empty, nothing opens.
struct PurchaseHooks {
  // The credits window: in conversion mode (credits into gold) for the hero, the credits purchase
  // without one. The window returned tells when it has closed.
  std::function<std::shared_ptr<ModalWindow>(const std::shared_ptr<Hero>& hero)> purchaseWindow;

  static PurchaseHooks& hooks() {
    static PurchaseHooks installed;
    return installed;
  }
};

}  // namespace qv
