/*
 * Carries a credit purchase from the picked packet to the payment page and tells listeners how it
 * goes. purchase asks the server for the payment parameters, onPurchaseParamsReady raises the
 * accepted event and hands the address to openPaymentPage, and confirmPayment is driven
 * separately, by data that arrives later. The progress window spans only the wait for the
 * parameters. Listeners read balances from the signed-in user's record, so that record has to be
 * updated before an event about new credits is raised.
 */
#include "market/provider/PurchaseProvider.h"

#include <cctype>
#include <cmath>

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "core/net/UiHooks.h"
#include "game/records/User.h"
#include "market/provider/PopupBlockHelperWindow.h"
#include "market/provider/PurchaseEvent.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// An empty error stands for a refused address and gets the general text.
void warnAbout(const std::string& error) {
  MsgManager::warn(error.empty() ? ClipUtil::languageTextOr(PurchaseProvider::kAddressRefusedKey,
                                                            "The payment page could not be opened.")
                                 : error);
}

}  // namespace

PurchaseProvider::~PurchaseProvider() = default;

void PurchaseProvider::init() {
  if (inited_) return;
  // Set before initProvider runs, so a nested init call returns at once.
  inited_ = true;
  initProvider();
}

void PurchaseProvider::loadPackets(const Json& data, std::function<void()> callback) {
  // Data that is no object, or has no packets, passes a null value on; the callback still runs, so
  // a waiting window can go on.
  const Json none;
  packets_ = CreditPacket::listFrom(data.is_object() && data.contains("packets") ? data["packets"] : none);
  starterPack_ = data.is_object() && data.contains("starter_pack") ? CreditPacket::from(data["starter_pack"])
                                                                   : std::nullopt;
  loadPacketsCallback_ = std::move(callback);
  executeLoadPacketsCallback();
}

void PurchaseProvider::executeLoadPacketsCallback() {
  // Calls a copy, so the callback may replace the stored one while it runs. The stored one stays,
  // and a later call runs it again, so a callback must bear repetition.
  if (auto callback = loadPacketsCallback_) callback();
}

void PurchaseProvider::purchase(const CreditPacket& packet, const std::string& currencyCode,
                                bool ePayBgMode) {
  startProgress();
  const Json params = {{"creditPacketId", packet.id},
                       {"currencyCode", currencyCode.empty() ? kDefaultCurrency : currencyCode},
                       {"ePayBgMode", ePayBgMode}};
  // The reply may come after the provider has gone; it is then dropped.
  std::weak_ptr<PurchaseProvider> weak = weak_from_this();
  MarketCall::orSocket(call_)(kPaymentParams, params, [weak](bool success, const Json& reply) {
    if (auto self = weak.lock()) self->onPurchaseParamsReady(success, reply);
  });
}

void PurchaseProvider::onPurchaseParamsReady(bool success, const Json& data) {
  // The progress window goes on success and failure alike. A failed call raises no event, so
  // listeners do not start waiting for a payment.
  closeProgress();
  if (!success) return;
  acceptPayment();
  const Json& url = data.is_object() && data.contains("url") ? data["url"] : Json();
  openPaymentPage(url.is_string() ? url.get<std::string>() : std::string());
}

void PurchaseProvider::openPaymentPage(const std::string& url) {
  // The address comes from the server: only a web page is ever handed on.
  if (!openableAddress(url)) return warnAbout({});
  const bool hosted = hostedInWebPage();
  std::string error;
  if (hosted) {
    auto lang = AppManager::managers().get<LangManager>();
    const Json merchant = {{"merchantLocale", lang ? lang->curLocale() : std::string()}};
    error = pageBridge_ ? pageBridge_(url, merchant) : std::string("no hosting page");
  } else {
    // An error text decides what follows: an empty one means the page was opened, and without an
    // opener set the address goes to UiHooks.
    error = open_ ? open_(url) : UiHooks::openUrl(url);
  }
  if (!error.empty()) warnAbout(error);
  // The hint always follows a hosted page's popup; the system browser needs it only when it failed.
  if (hosted || !error.empty()) PopupBlockHelperWindow::create({})->render();
}

void PurchaseProvider::startProgress() {
  if (progress_ && !progress_->closed() && !progress_->destroyed()) return;
  progress_ = ProgressWindow::create();
  progress_->doLayout();
}

void PurchaseProvider::closeProgress() {
  // The field is emptied before the window closes, so a nested call finds nothing left to close.
  if (auto progress = std::exchange(progress_, nullptr); progress && !progress->destroyed())
    progress->close();
}

void PurchaseProvider::acceptPayment() {
  PurchaseEvent event(PurchaseEvent::ON_PAYMENT_ACCEPTED.name());
  dispatchEvent(event);
}

void PurchaseProvider::declinePayment() {
  PurchaseEvent event(PurchaseEvent::ON_PAYMENT_DECLINED.name());
  dispatchEvent(event);
}

void PurchaseProvider::confirmPayment(const Json& data) {
  auto user = addressedUser(data);
  if (!user) return;
  // The record is updated before the event goes out, because listeners refresh their balances from
  // it.
  user->setData(data["user"]);
  PurchaseEvent event(PurchaseEvent::ON_PAYMENT_CONFIRMED.name(),
                      Json{{"paymentId", data.contains("paymentId") ? data["paymentId"] : Json()}});
  dispatchEvent(event);
}

void PurchaseProvider::creditsAdded() {
  PurchaseEvent event(PurchaseEvent::ON_CREDITS_ADDED.name());
  dispatchEvent(event);
}

bool PurchaseProvider::hostedInWebPage() {
  return AppManager::device().isDesktop() && AppManager::switches().platformCode != "desktop";
}

bool PurchaseProvider::openableAddress(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos) return false;
  // The scheme is compared in lower case, so HTTPS passes like https.
  const std::string scheme = lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https") return false;
  // Spaces, control characters and DEL are refused anywhere in the address; the cast keeps bytes
  // above 0x7f from counting as negative.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  const std::string rest = url.substr(colon + 3);
  std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  // What stands before the last @ is user data and not the host, so name@host:port is cut down to
  // host.
  if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  std::string host = authority;
  // A bracketed IPv6 host contains colons, so it is cut at the bracket instead. Without a closing
  // bracket, npos + 1 wraps to 0 and the host becomes empty, which is refused below.
  if (!host.empty() && host.front() == '[')
    host = host.substr(0, host.find(']') + 1);
  else
    host = host.substr(0, host.find(':'));
  return !host.empty() && host != "[]";
}

std::shared_ptr<User> PurchaseProvider::addressedUser(const Json& data) {
  if (!data.is_object() || !data.contains("user") || !data["user"].is_object()) return nullptr;
  const Json& id = data["user"].contains("id") ? data["user"]["id"] : Json();
  if (!id.is_number()) return nullptr;
  auto user = User::signedIn();
  // The data may name a user other than the one signed in now, whose record must then stay
  // untouched.
  if (!user || user->id != id.get<double>()) return nullptr;
  return user;
}

}  // namespace qv
