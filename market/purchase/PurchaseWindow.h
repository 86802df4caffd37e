#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "market/provider/MarketCall.h"
#include "market/purchase/Currency.h"
#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class CheckField;
class ComboField;
class DisplayObject;
class Hero;
class MovieClip;
class PacketButton;
class ProgressWindow;
class PurchaseEvent;
class PurchaseProvider;
class SliderField;
class TypeFieldWithButton;
class User;

// The credits window. With a hero it converts the player's credits into that hero's gold with a
// slider (conversion mode); without one it shows the credit balance and, when the caller names a
// service, buys it in credits (credits mode). In both it sells the credit packets the server
// offers through the purchase provider, with the currency choice, the card-payment channel and
// the voucher field, and follows a payment until the server confirms it. It shows once the
// opening calls have all answered; a failed one disposes it unseen.
class PurchaseWindow : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    std::shared_ptr<Hero> hero;  // conversion mode; none: credits mode
    int remain = 0;              // conversion: the gold still missing for a service
    std::string serviceCode;     // conversion: that service's entry in the service texts
    std::optional<Json> params;  // credits mode: the service bought in credits
    std::function<void(const Json& result)> complete;
    std::function<void()> convert;
    MarketCall::Caller call;                     // default: the socket
    std::shared_ptr<PurchaseProvider> provider;  // default: the application's
  };

  static constexpr const char* kSkin = "PurchaseWindow";
  static constexpr const char* kParts[] = {"purchaseLabel",
                                           "promoCodeLabel",
                                           "pucrhaseCreditsHint",
                                           "creditPreloaderText",
                                           "creditPreloader",
                                           "regionCurrency",
                                           "regionEpay",
                                           "regionVaucher",
                                           "ok",
                                           "cancel"};
  static constexpr const char* kCurrencyKey = "currency";
  static constexpr const char* kEpayKey = "ePayBgMode";
  static constexpr const char* kCardPaymentCurrency = "BGN";
  static constexpr const char* kVoucherPlaceholderKey = "purchase_window_voucher_code";
  static constexpr double kSmsX = 490;
  static constexpr double kSmsY = 376;

  // The conversion rate last received, shared by every credits window of the run; 0: none yet.
  static double creditToGoldRatio();
  static void setCreditToGoldRatio(double ratio);

  static std::shared_ptr<PurchaseWindow> create(const Config& config);
  // Opens the conversion for the hero: the gold missing for a service (0 or less: nothing).
  static std::shared_ptr<PurchaseWindow> openConversion(const std::shared_ptr<Hero>& hero, int remain,
                                                        const std::string& serviceCode,
                                                        std::function<void()> convert);
  ~PurchaseWindow() override;

  bool conversion() const { return hero_ != nullptr; }
  bool shownUp() const { return shown_; }
  void render() override;
  void goBack() override;

  void setPrice(int price);
  std::optional<int> price() const { return price_; }

  // The parts, for tests and tips.
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  const std::shared_ptr<SliderField>& slider() const { return slider_; }
  const std::shared_ptr<CheckField>& cardPayment() const { return cardPayment_; }
  const std::shared_ptr<ComboField>& currencies() const { return currencyCombo_; }
  const std::shared_ptr<TypeFieldWithButton>& voucher() const { return voucher_; }
  const std::vector<std::unique_ptr<PacketButton>>& packets() const { return packets_; }
  const std::shared_ptr<DisplayObject>& smsBanner() const { return sms_; }
  std::string text(const std::string& part) const;
  bool partVisible(const std::string& part) const;
  bool waitingForPayment() const;
  bool voucherReady() const;

  void pressOk();
  void redeemVoucher();
  void toggleCardPayment();
  void currencyChanged();
  void buyPacket(PacketButton& button);

 protected:
  PurchaseWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void buildConversion();
  void buildCredits();
  void buildControls();
  void openingCalls();
  void sendNext();
  void openingAnswered(bool success);
  void buildRest();
  void restoreChoices();
  void layOutPackets();
  void addSmsBanner();
  void showTips();
  void tipAt(const char* code, const std::shared_ptr<DisplayObject>& target);
  std::vector<std::shared_ptr<DisplayObject>> pressable() const;
  void refreshBalances();
  void refreshNumbers();
  void renewPrices();
  void showPreloader(bool on);
  void paymentEvent(PurchaseEvent& event);
  void convertCredits();
  void buyInCredits();
  std::string chosenSymbol() const;
  double chosenRate() const;
  bool strict() const;
  std::shared_ptr<User> user() const;

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<Hero> hero_;
  int remain_ = 0;
  std::string serviceCode_;
  std::optional<Json> params_;
  std::function<void(const Json&)> complete_;
  std::function<void()> convert_;
  MarketCall::Caller call_;
  std::shared_ptr<PurchaseProvider> provider_;
  std::optional<int> price_;
  Json packetsData_;
  std::vector<Currency> currencyList_;
  std::shared_ptr<SliderField> slider_;
  std::shared_ptr<CheckField> cardPayment_;
  std::shared_ptr<ComboField> currencyCombo_;
  std::shared_ptr<TypeFieldWithButton> voucher_;
  std::vector<std::unique_ptr<PacketButton>> packets_;
  std::shared_ptr<DisplayObject> sms_;
  std::shared_ptr<ProgressWindow> progress_;
  struct Pending {
    std::string procedure;
    Json params;
    std::function<void(const Json&)> handle;
  };
  std::vector<Pending> queue_;
  int inFlight_ = 0;
  int unanswered_ = 0;
  bool batchFailed_ = false;
  bool opening_ = false;
  bool shown_ = false;
  bool busy_ = false;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
