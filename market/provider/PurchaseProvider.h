#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "market/provider/CreditPacket.h"
#include "market/provider/MarketCall.h"
#include "platform/event/EventDispatcher.h"

namespace qv {

class ProgressWindow;
class User;

// The one way the client sells credits for money: it keeps the packets and the starter pack the
// server offers, asks the payment parameters of the packet the player picked, opens the payment
// page whose address the server returns, and raises the payment's course as PurchaseEvents. The
// server confirms a payment later by a push (the Market service hands it here), also after the
// credits window has closed. One lives for the run in the application's registry; every
// operation may be overridden by a provider of another build.
class PurchaseProvider : public EventDispatcher, public std::enable_shared_from_this<PurchaseProvider> {
 public:
  // Opens an address outside the client; the platform's error text when it fails, else empty.
  using Opener = std::function<std::string(const std::string& url)>;
  // The hosting web page's purchase call: the address and the merchant's locale.
  using PageBridge = std::function<std::string(const std::string& url, const Json& merchant)>;

  static constexpr const char* kPaymentParams = "market:getPaymentParams";
  static constexpr const char* kDefaultCurrency = "USD";
  static constexpr const char* kAddressRefusedKey = "purchase_window_payment_page_error";

  PurchaseProvider() = default;
  virtual ~PurchaseProvider();

  bool supportsEpayBg = true;
  bool isStrict = false;

  virtual void init();
  virtual void initProvider() {}
  // Called each time a credits window goes.
  virtual void clear() {}
  // data: the reply of "market.getCreditPackets".
  virtual void loadPackets(const Json& data, std::function<void()> callback);
  virtual void executeLoadPacketsCallback();
  virtual void purchase(const CreditPacket& packet, const std::string& currencyCode, bool ePayBgMode);
  virtual void onPurchaseParamsReady(bool success, const Json& data);
  virtual void startProgress();
  virtual void closeProgress();
  virtual void acceptPayment();
  virtual void declinePayment();
  // A confirmed payment for the signed-in user named by data.user.id; anything else is ignored.
  virtual void confirmPayment(const Json& data);
  // Tells the open windows that the signed-in user's credits changed outside a payment.
  void creditsAdded();

  bool inited() const { return inited_; }
  const std::vector<CreditPacket>& packets() const { return packets_; }
  const std::optional<CreditPacket>& starterPack() const { return starterPack_; }
  const std::shared_ptr<ProgressWindow>& progress() const { return progress_; }

  // Seams of tests and other builds; empty ones take the socket, the system browser and no page.
  void setCaller(MarketCall::Caller caller) { call_ = std::move(caller); }
  void setOpener(Opener opener) { open_ = std::move(opener); }
  void setPageBridge(PageBridge bridge) { pageBridge_ = std::move(bridge); }

  // Whether a build hosted in a web page runs: desktop switch on, platform code not "desktop".
  static bool hostedInWebPage();
  // An address the client may hand to the browser: absolute http or https with a host.
  static bool openableAddress(const std::string& url);
  // The signed-in user when the push's user.id is that user's, else none.
  static std::shared_ptr<User> addressedUser(const Json& data);

 protected:
  void openPaymentPage(const std::string& url);

 private:
  bool inited_ = false;
  std::vector<CreditPacket> packets_;
  std::optional<CreditPacket> starterPack_;
  std::function<void()> loadPacketsCallback_;
  std::shared_ptr<ProgressWindow> progress_;
  MarketCall::Caller call_;
  Opener open_;
  PageBridge pageBridge_;
};

}  // namespace qv
