/*
 * Runs a small window that sells one service for a hero's gold. The first render asks the server
 * for the price, and the window appears only once a usable price has arrived; otherwise it is
 * disposed. The same purchase_ object goes with the price call, the purchase call and the lookup
 * of the service's texts. OK either sends the purchase or, when the hero's gold falls short, opens
 * a warning with the missing sum. Click handlers and later callbacks hold the window weakly and
 * check its state first, so one that comes after its end does nothing.
 */
#include "market/purchase/PurchaseWindowSmall.h"

#include <cmath>

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "game/records/Hero.h"
#include "market/purchase/PurchaseWindow.h"
#include "market/purchase/PurchaseWindowWarning.h"
#include "market/purchase/ServiceText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {

// Accepts an object with a "price" entry, a bare number or a number written as a string. An object
// without that entry is itself taken as the value and, being neither number nor string, yields
// nullopt.
std::optional<int> readPrice(const Json& reply) {
  const Json& value = reply.is_object() && reply.contains("price") ? reply["price"] : reply;
  double price = 0;
  if (value.is_number())
    price = value.get<double>();
  else if (value.is_string())
    price = std::strtod(value.get<std::string>().c_str(), nullptr);
  else
    return std::nullopt;
  // NaN would pass both comparisons, so finiteness is tested first. The upper bound keeps the
  // rounded value within a 32-bit int for the cast below.
  if (!std::isfinite(price) || price < 0 || price > 1e9) return std::nullopt;
  // Fractions round up, so 12.1 becomes 13 and the gold check never runs against less than the
  // quoted price.
  return static_cast<int>(std::ceil(price));
}

}  // namespace

std::shared_ptr<PurchaseWindowSmall> PurchaseWindowSmall::create(const Config& config) {
  return make<PurchaseWindowSmall>(config);
}

PurchaseWindowSmall::~PurchaseWindowSmall() = default;

void PurchaseWindowSmall::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  Config own = config;
  own.visual = skin_;
  ModalWindow::configure(own);
  skin_->gotoAndStop(1);
  hero_ = config.hero;
  // Anything but an object is replaced by an empty one, so that heroId can be added as a key. The
  // id must be in place before render, because both server calls send this object.
  purchase_ = config.purchase.is_object() ? config.purchase : Json::object();
  if (hero_) purchase_["heroId"] = hero_->id;
  complete_ = config.complete;
  call_ = MarketCall::orSocket(config.call);

  ServiceText::spin(SkinParts::findObject(skin_, "paymentPreloader"), false);
  SkinParts::labelButton(skin_, "ok", "message_ok_button", "OK");
  SkinParts::labelButton(skin_, "cancel", "message_cancel_button", "Cancel");
  SkinParts::labelButton(skin_, "getMore", "purchase_window_get_more_gold", "Get more gold");
  if (auto label = SkinParts::find<TextField>(skin_, "purchaseLabel"))
    ClipUtil::applyTextLabel(*label, "purchase_window_header", ClipTextOptions{.bold = true});
  if (auto label = SkinParts::find<TextField>(skin_, "availableLabel"))
    ClipUtil::applyTextLabel(*label, "purchase_window_gold_available");
  refreshGold();

  std::weak_ptr<PurchaseWindowSmall> weak = selfAs<PurchaseWindowSmall>();
  // Yields the window only while it is neither closed nor destroyed, so a click landing after
  // close() is ignored.
  auto live = [weak]() -> std::shared_ptr<PurchaseWindowSmall> {
    auto self = weak.lock();
    return self && !self->closed() && !self->destroyed() ? self : nullptr;
  };
  // OK sounds of gold, not the click.
  if (auto ok = SkinParts::find<SimpleButton>(skin_, "ok"))
    clicks_.push_back(ok->on(MouseEvent::kClick, [live](MouseEvent&) {
      if (auto self = live()) self->pressOk();
    }));
  clicks_.push_back(SkinParts::onClick(skin_, "getMore", [live] {
    if (auto self = live()) self->pressGetMore();
  }));
  clicks_.push_back(SkinParts::onClick(skin_, "cancel", [live] {
    // Cancel has no effect while a purchase is awaiting its reply.
    if (auto self = live(); self && !self->buying_) self->close();
  }));
}

// Works in two passes: the first call requests the price and shows only the progress window, and
// priceArrived calls again once price_ is set, which centers and shows the window.
void PurchaseWindowSmall::render() {
  if (destroyed()) return;
  if (price_) {
    alignCenter();
    ModalWindow::render();
    return;
  }
  // Further calls before the reply return here, so the price is requested only once.
  if (std::exchange(asked_, true)) return;
  progress_ = ProgressWindow::create();
  progress_->doLayout();
  // Nothing holds the window before it shows: the call keeps it until its reply.
  call_(kPriceCall, purchase_, [self = selfAs<PurchaseWindowSmall>()](bool success, const Json& reply) {
    if (!self->destroyed()) self->priceArrived(success, reply);
  });
}

void PurchaseWindowSmall::priceArrived(bool success, const Json& reply) {
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
  const auto price = success ? readPrice(reply) : std::nullopt;
  if (!price) {
    // No price, no window: it was never shown.
    dispose();
    return;
  }
  // The price must be set before render, which would otherwise stop at the asked_ check and show
  // nothing.
  setPrice(*price);
  render();
}

void PurchaseWindowSmall::setPrice(int price) {
  price_ = price;
  if (auto field = SkinParts::find<TextField>(skin_, "description"))
    ClipUtil::applyText(
        *field, ServiceText::priceLine(ServiceText::selectorOf(purchase_), price),
        ClipTextOptions{
            .size = double(UiConfig::GENERAL_TEXT_HEADER_SIZE()), .multiline = true, .wordWrap = true});
}

std::string PurchaseWindowSmall::description() const {
  auto field = SkinParts::find<TextField>(skin_, "description");
  return field ? field->text() : std::string();
}

std::string PurchaseWindowSmall::goldShown() const {
  auto field = SkinParts::find<TextField>(skin_, "gold");
  return field ? field->text() : std::string();
}

void PurchaseWindowSmall::refreshGold() {
  if (auto field = SkinParts::find<TextField>(skin_, "gold"))
    ClipUtil::applyText(*field, std::to_string(hero_ ? hero_->gold : 0));
}

// Price minus the hero's gold: 500 against 320 gives 180, while 500 against 800 gives -300, which
// openConversion takes as nothing missing. Without a hero the whole price is missing.
int PurchaseWindowSmall::missingGold() const {
  return price_.value_or(0) - (hero_ ? hero_->gold : 0);
}

void PurchaseWindowSmall::pressOk() {
  if (!price_ || buying_) return;
  SoundManager::playSound(SoundAssets::GOLD);
  std::weak_ptr<PurchaseWindowSmall> weak = selfAs<PurchaseWindowSmall>();
  auto refresh = [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->refreshGold();
  };
  // This path leaves buying_ false, so OK can be pressed again after the player has converted
  // credits; the callback renews the gold shown here.
  if (!hero_ || hero_->gold < *price_) {
    PurchaseWindowWarning::Config warning;
    warning.remain = missingGold();
    // The sum still missing stands under the reason, in the service's own words.
    const std::string missing =
        ServiceText::missingGoldLine(ServiceText::selectorOf(purchase_), warning.remain);
    warning.message = ClipUtil::languageTextOr(kNotEnoughGoldKey, "You do not have enough gold.") +
                      (missing.empty() ? "" : "\n" + missing);
    warning.serviceCode = ServiceText::selectorOf(purchase_);
    warning.hero = hero_;
    warning.convertCallback = refresh;
    PurchaseWindowWarning::create(warning)->render();
    return;
  }
  // Set before the call goes out, so a second press cannot send the purchase twice. The buttons
  // are not enabled again, since purchased closes the window on success and failure alike.
  buying_ = true;
  ServiceText::spin(SkinParts::findObject(skin_, "paymentPreloader"), true);
  for (const char* path : {"ok", "cancel"})
    if (auto button = SkinParts::find<SimpleButton>(skin_, path)) {
      button->setMouseEnabled(false);
      button->setAlpha(0.5);
    }
  call_(kPurchaseCall, purchase_, [weak](bool success, const Json& reply) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->purchased(success, reply);
  });
}

void PurchaseWindowSmall::purchased(bool success, const Json& reply) {
  buying_ = false;
  if (success) {
    // A successful reply is read as an array: entry 0 updates the hero's record, entry 1 is the
    // result for the caller. A missing entry 1 passes a default Json instead.
    if (reply.is_array() && !reply.empty() && reply[0].is_object() && hero_) hero_->setData(reply[0]);
    const Json result = reply.is_array() && reply.size() > 1 ? reply[1] : Json();
    // Taking the callback out of the member first means it can run only once, even if it leads
    // back into this window.
    if (auto complete = std::exchange(complete_, nullptr)) complete(result);
  } else {
    MsgManager::warn(MarketCall::reasonText(reply));
  }
  close();
}

void PurchaseWindowSmall::pressGetMore() {
  std::weak_ptr<PurchaseWindowSmall> weak = selfAs<PurchaseWindowSmall>();
  PurchaseWindow::openConversion(hero_, missingGold(), ServiceText::selectorOf(purchase_), [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->refreshGold();
  });
}

// Drops the click subscriptions before the skin they act on, and removes a progress window still
// waiting for the price. hero_ and skin_ are null afterwards, so the reply handlers test
// destroyed() before using them.
void PurchaseWindowSmall::teardown() {
  clicks_.clear();
  if (auto progress = std::exchange(progress_, nullptr); progress && !progress->destroyed())
    progress->dispose();
  complete_ = nullptr;
  hero_.reset();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
