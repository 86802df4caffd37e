#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/value/Json.h"
#include "ui/boxes/AlertWindow.h"

namespace qv {

class Hero;

// The small gold purchase: the price of one service for a hero, asked of the server when the
// window renders, shown with the hero's gold; OK buys it in gold, or tells the player that the
// gold is too little. A purchase updates the hero from the reply and completes with the
// service's result; a failure shows the first error's text and completes nothing.
class PurchaseWindowSmall : public AlertWindow {
 public:
  // A remote call: the procedure, its parameters, and the outcome (the reply's data when it
  // succeeded, else its errors).
  using Caller = std::function<void(const std::string& procedure, const Json& params,
                                    std::function<void(bool success, const Json& reply)> done)>;
  struct Config : AlertWindow::Config {
    std::shared_ptr<Hero> hero;
    Json purchase;  // service, translationCode, code; the window adds heroId
    std::function<void(const Json& result)> complete;
    Caller call;  // default: a remote call on the socket
  };

  static constexpr const char* kPriceKey = "service";
  static constexpr const char* kGoldKey = "market_hero_gold";
  static constexpr const char* kTooLittleGoldKey = "market_not_enough_gold";

  static std::shared_ptr<PurchaseWindowSmall> create(const Config& config);

  // Shows the box, then asks the price.
  void render() override;
  std::optional<int> price() const { return price_; }
  const Json& purchaseParams() const { return purchase_; }

 protected:
  PurchaseWindowSmall() = default;
  void configure(const Config& config);
  void onOk() override;

 private:
  void priceArrived(bool success, const Json& reply);
  void purchased(bool success, const Json& reply);
  void showFailure(const Json& errors);
  std::string priceLine() const;

  std::shared_ptr<Hero> hero_;
  Json purchase_;
  std::function<void(const Json&)> complete_;
  Caller call_;
  std::optional<int> price_;
  bool buying_ = false;
};

}  // namespace qv
