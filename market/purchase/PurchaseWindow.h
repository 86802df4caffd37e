#pragma once

#include <memory>

#include "ui/boxes/AlertWindow.h"

namespace qv {

class Hero;

// The credits window, in the form the client has so far: it names the purchase (credits into
// gold for a hero, credits without one) and closes; the purchase itself is not offered yet.
class PurchaseWindow : public AlertWindow {
 public:
  struct Config : AlertWindow::Config {
    std::shared_ptr<Hero> hero;  // conversion mode; none: the credits purchase
  };

  static std::shared_ptr<PurchaseWindow> create(const Config& config);
  bool conversion() const { return hero_ != nullptr; }

 protected:
  PurchaseWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<Hero> hero_;
};

}  // namespace qv
