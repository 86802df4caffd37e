#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "market/provider/MarketCall.h"
#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class Hero;
class MovieClip;
class ProgressWindow;

// One service sold to one hero for the hero's gold. Opening asks the server for the price behind
// a wait box and shows the window once it has come; OK buys (too little gold opens the warning,
// whose way leads into the conversion), the get-more-gold button opens the conversion at once.
// A purchase updates the hero and completes with the service's result before the window closes;
// a refusal shows its reason. A conversion made above it refreshes the gold shown.
class PurchaseWindowSmall : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    std::shared_ptr<Hero> hero;
    Json purchase;  // service, code, translationCode; the window writes the hero's id as heroId
    std::function<void(const Json& result)> complete;
    MarketCall::Caller call;  // default: the socket
  };

  static constexpr const char* kSkin = "PurchaseWindowSmall";
  static constexpr const char* kParts[] = {
      "purchaseLabel", "availableLabel",  "gold", "description", "ok", "cancel",
      "getMore",       "paymentPreloader"};
  static constexpr const char* kPriceCall = "market.getPrice";
  static constexpr const char* kPurchaseCall = "market.purchaseInGold";
  static constexpr const char* kNotEnoughGoldKey = "purchase_window_not_enough_gold_error";

  static std::shared_ptr<PurchaseWindowSmall> create(const Config& config);
  ~PurchaseWindowSmall() override;

  // The first render asks the price; the window shows when it has come.
  void render() override;
  std::optional<int> price() const { return price_; }
  void setPrice(int price);
  const Json& purchaseParams() const { return purchase_; }
  const std::shared_ptr<Hero>& hero() const { return hero_; }
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  std::string description() const;
  std::string goldShown() const;
  bool buying() const { return buying_; }

  void pressOk();
  void pressGetMore();
  void refreshGold();

 protected:
  PurchaseWindowSmall() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void priceArrived(bool success, const Json& reply);
  void purchased(bool success, const Json& reply);
  int missingGold() const;

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<Hero> hero_;
  Json purchase_;
  std::function<void(const Json&)> complete_;
  MarketCall::Caller call_;
  std::shared_ptr<ProgressWindow> progress_;
  std::optional<int> price_;
  bool asked_ = false;
  bool buying_ = false;
  std::vector<Subscription> clicks_;
};

}  // namespace qv
