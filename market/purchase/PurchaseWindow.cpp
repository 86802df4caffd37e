/*
 * Runs the credits window in two modes: converting credits into gold for a hero, or showing the
 * balance and selling packets, with an optional purchase paid in credits. The first render shows
 * nothing yet: it queues the opening calls, and only when they have all succeeded does the
 * provider load its packets and buildRest show the window. From then on, packet clicks go to the
 * provider and come back as PurchaseEvents, while busy_ bars a second conversion, purchase in
 * credits or voucher until the running one is answered.
 */
#include "market/purchase/PurchaseWindow.h"

#include <cmath>

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/storage/StorageManager.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "game/tutorial/TutorialManager.h"
#include "market/provider/PurchaseEvent.h"
#include "market/provider/PurchaseProvider.h"
#include "market/purchase/PacketButton.h"
#include "market/purchase/PacketLayout.h"
#include "market/purchase/PacketPrice.h"
#include "market/purchase/ServiceText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/CheckConfirmButton.h"
#include "ui/component/Make.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/SliderField.h"
#include "ui/controls/TypeFieldWithButton.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {

// Credits per gold, shared by all windows of the process; 0 means unknown. A conversion window
// starts with the last rate set and replaces it when its own reply arrives.
double ratioShared = 0;

// openingCalls starts this many calls by calling sendNext twice, and later replies start one at a
// time. Raising the limit alone would therefore not put more calls in flight.
constexpr int kMostInFlight = 2;

std::shared_ptr<StorageManager> storage() {
  return AppManager::managers().get<StorageManager>();
}

}  // namespace

double PurchaseWindow::creditToGoldRatio() {
  return ratioShared;
}

void PurchaseWindow::setCreditToGoldRatio(double ratio) {
  // 0, a negative or an unreadable rate is no rate: the gold figures stay hidden.
  ratioShared = std::isfinite(ratio) && ratio > 0 ? ratio : 0;
}

std::shared_ptr<PurchaseWindow> PurchaseWindow::create(const Config& config) {
  return make<PurchaseWindow>(config);
}

// The window returned is still waiting for its opening calls, and it is disposed without being
// shown if one of them fails. remain is the gold the service still lacks, and convert runs once,
// after a successful conversion.
std::shared_ptr<PurchaseWindow> PurchaseWindow::openConversion(const std::shared_ptr<Hero>& hero, int remain,
                                                               const std::string& serviceCode,
                                                               std::function<void()> convert) {
  Config config;
  config.hero = hero;
  config.remain = remain;
  config.serviceCode = serviceCode;
  config.convert = std::move(convert);
  auto window = create(config);
  window->render();
  return window;
}

PurchaseWindow::~PurchaseWindow() = default;

std::shared_ptr<User> PurchaseWindow::user() const {
  return User::signedIn();
}

void PurchaseWindow::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  Config own = config;
  own.visual = skin_;
  std::weak_ptr<PurchaseWindow> opened = selfAs<PurchaseWindow>();
  // The caller's onOpen is wrapped rather than replaced: the tips come first, then the caller's
  // own callback. The window is held weakly because it keeps this configuration itself.
  own.onOpen = Callback([opened, callerOpen = config.onOpen] {
    if (auto self = opened.lock(); self && !self->destroyed()) self->showTips();
    if (callerOpen) callerOpen({});
  });
  ModalWindow::configure(own);
  ClipUtil::stopAll(*skin_);
  hero_ = config.hero;
  // A negative remainder becomes 0, which means that no gold is missing.
  remain_ = config.remain > 0 ? config.remain : 0;
  serviceCode_ = config.serviceCode;
  // Only an object is kept; other values count as no parameters. Later code relies on this, both
  // to decide whether OK has a purchase to make and to read the service name.
  params_ = config.params && config.params->is_object() ? config.params : std::nullopt;
  complete_ = config.complete;
  convert_ = config.convert;
  call_ = MarketCall::orSocket(config.call);
  provider_ = config.provider ? config.provider : AppManager::managers().get<PurchaseProvider>();

  SkinParts::labelButton(skin_, "cancel", "message_cancel_button", "Cancel");
  auto label = [this](const char* path, const char* key, bool isBold) {
    if (auto field = SkinParts::find<TextField>(skin_, path))
      ClipUtil::applyTextLabel(*field, key, ClipTextOptions{.bold = isBold});
  };
  label("pucrhaseCreditsHint", "purchase_window_credit_packet_purchase_hint", true);
  label("creditPreloaderText", "purchase_credit_preloader_text", true);
  label("promoCodeLabel", "purchase_credit_promo_code_label", false);
  // The mode's frame is chosen here, before the preloader and the controls look up their parts in
  // the skin. The fields copied above must already be set, since both builders read them.
  conversion() ? buildConversion() : buildCredits();
  showPreloader(false);
  buildControls();

  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  // Gives the window only while it is neither closed nor destroyed. A closed window can still
  // exist for a time, and a click or payment event must not act on it then.
  auto live = [weak]() -> std::shared_ptr<PurchaseWindow> {
    auto self = weak.lock();
    return self && !self->closed() && !self->destroyed() ? self : nullptr;
  };
  if (auto ok = SkinParts::find<SimpleButton>(skin_, "ok"))
    subscriptions_.push_back(ok->on(MouseEvent::kClick, [live](MouseEvent&) {
      if (auto self = live()) self->pressOk();
    }));
  subscriptions_.push_back(SkinParts::onClick(skin_, "cancel", [live] {
    if (auto self = live()) self->close();
  }));
  if (provider_) {
    for (auto type : {PurchaseEvent::ON_PAYMENT_ACCEPTED, PurchaseEvent::ON_PAYMENT_CONFIRMED,
                      PurchaseEvent::ON_PAYMENT_DECLINED, PurchaseEvent::ON_CREDITS_ADDED})
      subscriptions_.push_back(provider_->on(type, [live](PurchaseEvent& event) {
        if (auto self = live()) self->paymentEvent(event);
      }));
    // Called after subscribing, so an event raised during the provider's start is heard. The
    // provider's own flag makes repeated calls from later windows harmless.
    provider_->init();
  }
  alignCenter();
}

// Prepares the converting side: texts, the slider from credits to gold and the figures beside it.
// hero_ is dereferenced without a test, so this mode needs a hero.
void PurchaseWindow::buildConversion() {
  skin_->gotoAndStop(1);
  if (auto field = SkinParts::find<TextField>(skin_, "purchaseLabel"))
    ClipUtil::applyText(*field,
                        ClipUtil::languageText("purchase_window_header") + " (" + hero_->name + " - " +
                            hero_->characterName + ")",
                        ClipTextOptions{.bold = true});
  for (auto [path, key] : {std::pair{"creditLabel", "purchase_window_convert_credit_label"},
                           std::pair{"goldLabel", "purchase_window_convert_gold_label"}})
    if (auto field = SkinParts::find<TextField>(skin_, path))
      ClipUtil::applyTextLabel(*field, key, ClipTextOptions{.bold = true});
  SkinParts::labelButton(skin_, "ok", "purchase_window_convert_btn", "Convert");
  std::string description;
  if (remain_ > 0 && !serviceCode_.empty()) description = ServiceText::missingGoldLine(serviceCode_, remain_);
  const std::string hint = ClipUtil::languageText("purchase_window_convert_hint");
  // The line break goes in only when both the missing-gold line and the hint have text.
  description += (description.empty() || hint.empty() ? "" : "\n") + hint;
  if (auto field = SkinParts::find<TextField>(skin_, "description")) ClipUtil::applyText(*field, description);

  SliderField::Config slider;
  slider.region = SkinParts::findObject(skin_, "regionSlider");
  slider.ratio = creditToGoldRatio();
  // The slider works in whole credits: 120.7 gives 120, and a negative balance or no signed-in
  // user gives 0. Its starting value is the missing gold, so the player can convert what the
  // service needs straight away.
  slider.amount = user() ? static_cast<int>(std::floor(std::max(0.0, user()->credits))) : 0;
  slider.value = std::to_string(remain_);
  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  slider.change = [weak](ControlEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->refreshNumbers();
  };
  slider_ = SliderField::create(slider);
  refreshNumbers();
}

// Prepares the balance side. With params_ the window also pays for one service in credits, so OK
// stays; without them OK has nothing to do and is hidden, and cancel moves to the middle: a skin
// 680 wide and a button 100 wide give x = 290. The description stays hidden until setPrice has a
// price to put there.
void PurchaseWindow::buildCredits() {
  skin_->gotoAndStop(2);
  if (auto field = SkinParts::find<TextField>(skin_, "purchaseLabel"))
    ClipUtil::applyTextLabel(*field, "purchase_window_header", ClipTextOptions{.bold = true});
  if (auto field = SkinParts::find<TextField>(skin_, "availableLabel"))
    ClipUtil::applyTextLabel(*field, "purchase_window_credits_available");
  refreshBalances();
  if (params_) {
    SkinParts::labelButton(skin_, "ok", "message_ok_button", "OK");
  } else if (auto ok = SkinParts::findObject(skin_, "ok")) {
    ok->setVisible(false);
    if (auto cancel = SkinParts::findObject(skin_, "cancel"))
      cancel->setX((skin_->width() - cancel->width()) / 2);
  }
  if (auto field = SkinParts::findObject(skin_, "description")) field->setVisible(false);
}

void PurchaseWindow::buildControls() {
  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  // Makes a control's change handler out of a member function. It holds the window weakly, since
  // the controls belong to the window, and it does nothing once the window is destroyed.
  auto react = [weak](void (PurchaseWindow::*act)()) {
    return [weak, act](ControlEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*act)();
    };
  };
  CheckField::Config check;
  check.region = SkinParts::findObject(skin_, "regionEpay");
  check.label = ClipUtil::languageTextOr("purchase_window_epay_label", "Card payment");
  check.change = react(&PurchaseWindow::toggleCardPayment);
  cardPayment_ = CheckField::create(check);

  ComboField::Config combo;
  combo.region = SkinParts::findObject(skin_, "regionCurrency");
  // The label is the currency's code, and the code is what the window uses to find the symbol and
  // the rate and to name the currency in a purchase. The rate would not do as a key, because two
  // currencies may share one.
  combo.mapping = ComboField::Mapping{.value = "rate", .label = "code"};
  combo.change = react(&PurchaseWindow::currencyChanged);
  currencyCombo_ = ComboField::create(combo);

  Button::Config confirm;
  confirm.click = [weak](const std::shared_ptr<Button>&) {
    if (auto self = weak.lock(); self && !self->closed() && !self->destroyed()) self->redeemVoucher();
  };
  auto confirmButton = CheckConfirmButton::create(confirm);
  TypeFieldWithButton::Config field;
  field.region = SkinParts::findObject(skin_, "regionVaucher");
  field.name = "voucher";
  field.maxChars = 64;
  // The placeholder is the field's real value, not a separate hint. A click on the field therefore
  // has to clear it, and voucherReady has to compare against it.
  field.value = ClipUtil::languageText(kVoucherPlaceholderKey);
  field.button = confirmButton;
  field.click = [weak](MouseEvent&) {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    if (self->voucher_->value() == ClipUtil::languageText(kVoucherPlaceholderKey))
      self->voucher_->setValue("");
    self->voucherReady();
  };
  field.change = [weak](ControlEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->voucherReady();
  };
  voucher_ = TypeFieldWithButton::create(field);
  voucherReady();
}

// Both answers and acts: it tells whether a code has been typed and sets the redeem button to
// match. The result leaves busy_ out, so a caller about to send must test that too. voucher_ may
// still be null when the field reports a change during its creation.
bool PurchaseWindow::voucherReady() const {
  // Nothing typed, or the placeholder still standing, is no voucher: redeem stays off.
  const std::string code = voucher_ ? voucher_->value() : std::string();
  const bool ready = !code.empty() && code != ClipUtil::languageText(kVoucherPlaceholderKey);
  if (voucher_)
    if (auto button = std::dynamic_pointer_cast<Button>(voucher_->button()))
      button->setDisabled(!ready || busy_);
  return ready;
}

// The first call lays out the controls and starts the opening calls. Further calls are ignored
// while those run, and once the window has been shown they go straight to the base class.
void PurchaseWindow::render() {
  if (destroyed()) return;
  if (shown_) {
    ModalWindow::render();
    return;
  }
  if (std::exchange(opening_, true)) return;
  for (std::shared_ptr<Control> control :
       {std::static_pointer_cast<Control>(cardPayment_), std::static_pointer_cast<Control>(currencyCombo_),
        std::static_pointer_cast<Control>(voucher_), std::static_pointer_cast<Control>(slider_)})
    if (control) control->doLayoutTo(skin_);
  openingCalls();
}

// Queues what the window needs before it can show: packets and currencies in both modes, then the
// conversion rate when converting or the price when there are parameters. That makes three calls,
// or two for a plain credits window.
void PurchaseWindow::openingCalls() {
  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  auto on = [weak](void (*handle)(PurchaseWindow&, const Json&)) {
    return [weak, handle](const Json& data) {
      if (auto self = weak.lock(); self && !self->destroyed()) handle(*self, data);
    };
  };
  const Json params = params_ ? *params_ : Json();
  // The reply is kept whole because addSmsBanner reads its offer later. A reply of another type
  // becomes an empty object.
  queue_.push_back({"market.getCreditPackets", params, on([](PurchaseWindow& self, const Json& data) {
                      self.packetsData_ = data.is_object() ? data : Json::object();
                    })});
  queue_.push_back({"market.getCurrencies", Json(), on([](PurchaseWindow& self, const Json& data) {
                      self.currencyList_ = Currency::listFrom(data);
                    })});
  if (conversion())
    queue_.push_back({"market.getConvertionRate", params, on([](PurchaseWindow& self, const Json& data) {
                        const Json& rate = data.is_object() && data.contains("rate") ? data["rate"] : Json();
                        // An unreadable rate is stored as 0, which hides the gold figures. The
                        // slider is given positive rates only.
                        setCreditToGoldRatio(rate.is_number() ? rate.get<double>() : 0);
                        if (creditToGoldRatio() > 0) self.slider_->setRatio(creditToGoldRatio());
                        self.refreshNumbers();
                      })});
  else if (params_)
    queue_.push_back(
        {"market.getPrice", *params_, on([](PurchaseWindow& self, const Json& data) {
           const Json& price = data.is_object() && data.contains("price") ? data["price"] : Json();
           // The price is rounded up to whole credits, so 12.2 becomes 13. The cap of 1e9 keeps
           // the conversion to int in range, and a negative or non-finite price is ignored.
           if (price.is_number() && std::isfinite(price.get<double>()) && price.get<double>() >= 0)
             self.setPrice(static_cast<int>(std::ceil(std::min(price.get<double>(), 1e9))));
         })});
  // The count and the progress window must be in place before the first call goes out: a caller
  // that answers at once would otherwise count down from the wrong number.
  unanswered_ = static_cast<int>(queue_.size());
  progress_ = ProgressWindow::create();
  progress_->doLayout();
  sendNext();
  sendNext();
}

// Sends the oldest waiting call if fewer than two are in flight. The entry leaves the queue and is
// counted before the call is made, so a reply that arrives during the call, and itself sends the
// next one, finds both up to date.
void PurchaseWindow::sendNext() {
  if (queue_.empty() || inFlight_ >= kMostInFlight) return;
  Pending next = std::move(queue_.front());
  queue_.erase(queue_.begin());
  ++inFlight_;
  // Nothing holds a window before it shows: the call keeps it until its reply.
  call_(next.procedure, next.params,
        [self = selfAs<PurchaseWindow>(), handle = next.handle](bool success, const Json& reply) {
          if (self->destroyed()) return;
          --self->inFlight_;
          // The data is stored before the answer is counted, because the last answer goes on to
          // build the window from it.
          if (success && handle) handle(reply);
          self->openingAnswered(success);
        });
}

// Counts the replies and decides after the last one. A failure is only noted at first: the
// remaining calls still go out, and the window is disposed once the count reaches 0. With three
// calls the count runs 3, 2, 1, 0.
void PurchaseWindow::openingAnswered(bool success) {
  batchFailed_ = batchFailed_ || !success;
  if (--unanswered_ > 0) {
    sendNext();
    return;
  }
  if (batchFailed_) {
    if (auto progress = std::exchange(progress_, nullptr)) progress->close();
    dispose();
    return;
  }
  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  // The provider outlives the window and keeps this callback, so it may run again or too late. The
  // weak pointer and shown_ make sure the window is built once and only while it exists.
  auto built = [weak] {
    if (auto self = weak.lock(); self && !self->destroyed() && !self->shown_) self->buildRest();
  };
  if (provider_)
    provider_->loadPackets(packetsData_, built);
  else
    built();
}

// Completes the window and shows it. The choices are restored before the packets are laid out,
// because the packet prices depend on the chosen currency. Packets and the SMS offer appear only
// for a signed-in user who has allow_iap set.
void PurchaseWindow::buildRest() {
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
  restoreChoices();
  auto signedIn = user();
  if (signedIn && signedIn->allow_iap) {
    layOutPackets();
    if (!strict()) addSmsBanner();
  }
  // Set before the base class renders, so a nested render call goes to the base class and a
  // repeated provider callback builds nothing.
  shown_ = true;
  ModalWindow::render();
}

bool PurchaseWindow::strict() const {
  return provider_ && provider_->isStrict;
}

// Brings back the currency and the card payment choice from storage. A strict provider offers
// neither, nor vouchers, so those controls are hidden; buyPacket later reads a hidden control as
// no choice.
void PurchaseWindow::restoreChoices() {
  if (strict()) {
    for (std::shared_ptr<Control> control :
         {std::static_pointer_cast<Control>(cardPayment_), std::static_pointer_cast<Control>(currencyCombo_),
          std::static_pointer_cast<Control>(voucher_)})
      control->hide();
    if (auto label = SkinParts::findObject(skin_, "promoCodeLabel")) label->setVisible(false);
    return;
  }
  currencyCombo_->setOptions(Currency::comboRows(currencyList_));
  auto store = storage();
  if (store)
    if (auto stored = store->getVar(kCurrencyKey)) {
      // The stored value may be text or another JSON type, and dump turns the latter into text: 3
      // becomes "3". Text without leading digits, a negative index or one beyond the current list
      // is ignored, and the combo keeps its own selection.
      const std::string text = stored->is_string() ? stored->get<std::string>() : stored->dump();
      char* end = nullptr;
      const long index = std::strtol(text.c_str(), &end, 10);
      if (end != text.c_str() && index >= 0 && index < static_cast<long>(currencyList_.size()))
        currencyCombo_->setSelectedIndex(static_cast<int>(index));
    }
  // Handled after the currency on purpose: a restored card payment locks the combo and sets its
  // own currency over the stored one. toggleCardPayment is called directly so that the combo
  // follows the restored check.
  if (provider_ && provider_->supportsEpayBg) {
    std::optional<Json> stored = store ? store->getVar(kEpayKey) : std::nullopt;
    cardPayment_->setChecked(stored && stored->is_boolean() && stored->get<bool>());
    toggleCardPayment();
  } else {
    cardPayment_->hide();
  }
}

void PurchaseWindow::layOutPackets() {
  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  const auto slots = PacketLayout::place(provider_ ? provider_->packets() : std::vector<CreditPacket>{},
                                         provider_ ? provider_->starterPack() : std::nullopt,
                                         PacketButton::kWidth, PacketButton::kHeight);
  for (const auto& slot : slots) {
    auto button =
        std::make_unique<PacketButton>(slot.packet, slot.starterLook, conversion(), [weak](PacketButton& b) {
          if (auto self = weak.lock(); self && !self->closed() && !self->destroyed()) self->buyPacket(b);
        });
    button->clip()->setX(slot.x);
    button->clip()->setY(slot.y);
    button->showGold(conversion() ? creditToGoldRatio() : 0);
    skin_->addChild(button->clip());
    packets_.push_back(std::move(button));
  }
  // The buttons are created without a price, so the prices are filled in once they all exist.
  renewPrices();
}

// Adds the SMS offer when the packets reply has one and the country is Bulgaria or unknown. When
// converting with a known rate it also names the gold: 100 credits at 25 per gold make 4.
void PurchaseWindow::addSmsBanner() {
  const std::string country = AppManager::instance().countryCode();
  const Json sms =
      packetsData_.is_object() && packetsData_.contains("big_sms") ? packetsData_["big_sms"] : Json();
  if (!(country == "bg" || country.empty()) || !sms.is_object()) return;
  // A missing or non-numeric figure counts as 0, so an incomplete offer still produces a text.
  auto number = [&sms](const char* key) {
    const Json& value = sms.contains(key) ? sms[key] : Json();
    return value.is_number() ? value.get<double>() : 0.0;
  };
  const double credits = number("credits"), price = number("price"), ratio = creditToGoldRatio();
  std::string text;
  if (conversion() && ratio > 0)
    text =
        ClipUtil::languageText("purchase_window_sms_offer_gold", 0,
                               {ServiceText::plainNumber(credits), ServiceText::plainNumber(credits / ratio),
                                ServiceText::plainNumber(price)});
  else
    text = ClipUtil::languageText("purchase_window_sms_offer", 0,
                                  {ServiceText::plainNumber(credits), ServiceText::plainNumber(price)});
  auto banner = UiSkins::instantiate("SmsBanner");
  banner->setName("smsBanner");
  banner->setX(kSmsX);
  banner->setY(kSmsY);
  if (auto label = SkinParts::find<TextField>(banner, "label")) ClipUtil::applyText(*label, text);
  skin_->addChild(banner);
  sms_ = banner;
  tipAt("market_purchase_sms_packet", sms_);
}

// What each part of the window is for, once it has opened; a tip closed once stays closed.
void PurchaseWindow::showTips() {
  if (conversion()) {
    tipAt("market_purchase_convert_gold", SkinParts::findObject(skin_, "regionSlider"));
    tipAt("market_purchase_buy_credits", SkinParts::findObject(skin_, "pucrhaseCreditsHint"));
  }
  if (!strict()) tipAt("market_purchase_epaybg_check", SkinParts::findObject(skin_, "regionEpay"));
}

// The bubble stands where it covers neither its target nor anything the player presses, nor the
// window's labels where there is room; where the stage has no such room it keeps clear of the
// window.
void PurchaseWindow::tipAt(const char* code, const std::shared_ptr<DisplayObject>& target) {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips || !target) return;
  TipConfig tip;
  std::vector<std::weak_ptr<DisplayObject>> controls = {target};
  for (const auto& part : pressable()) controls.push_back(part);
  // Starts as a copy of the controls and adds the two labels, so the first of the two sets below
  // asks for more free room than the second.
  auto labelled = controls;
  for (const char* name : {"pucrhaseCreditsHint", "promoCodeLabel"})
    if (auto label = SkinParts::findObject(skin_, name)) labelled.push_back(label);
  tip.keepAllClear = {labelled, controls};
  tip.keepClearOf = {skin_};
  tips->tip(code, target, tip);
}

// Lists what the player can press at this moment, for the tips to stay clear of. Hidden controls
// and an invisible OK or cancel are left out, since their place is free. The slider exists only
// when converting, hence the null test.
std::vector<std::shared_ptr<DisplayObject>> PurchaseWindow::pressable() const {
  std::vector<std::shared_ptr<DisplayObject>> parts;
  for (std::shared_ptr<Control> control :
       {std::static_pointer_cast<Control>(cardPayment_), std::static_pointer_cast<Control>(currencyCombo_),
        std::static_pointer_cast<Control>(voucher_), std::static_pointer_cast<Control>(slider_)})
    if (control && !control->hidden()) parts.push_back(control->wrapper());
  for (const auto& button : packets_) parts.push_back(button->clip());
  for (const char* name : {"ok", "cancel"})
    if (auto button = SkinParts::findObject(skin_, name); button && button->visible())
      parts.push_back(button);
  return parts;
}

std::string PurchaseWindow::chosenSymbol() const {
  const std::string code = currencyCombo_ ? currencyCombo_->optionLabel() : std::string();
  for (const Currency& currency : currencyList_)
    if (currency.code == code) return currency.symbol;
  // An unknown currency has no symbol here and the rate 1 below, so the bare server price is
  // shown.
  return {};
}

double PurchaseWindow::chosenRate() const {
  const std::string code = currencyCombo_ ? currencyCombo_->optionLabel() : std::string();
  for (const Currency& currency : currencyList_)
    if (currency.code == code) return currency.rate;
  return 1;
}

// Writes the prices on the buttons again after a change of currency. A strict provider's prices
// are already in the packet's own currency and are not multiplied; "USD" has three characters, so
// it follows the amount. Otherwise a price of 4.99 at rate 2 with the symbol "€" shows "€" and
// then 9.98.
void PurchaseWindow::renewPrices() {
  for (auto& button : packets_) {
    const CreditPacket& packet = button->packet();
    PacketPrice price =
        strict() ? PacketPrice::of(packet.price, packet.currencyName.empty() ? "$" : packet.currencyName)
                 : PacketPrice::of(packet.price * chosenRate(), chosenSymbol());
    button->showPrice(price.before, price.amount, price.after);
  }
}

// Card payment works in one fixed currency, so the combo is locked while it is on. Turning it off
// unlocks the combo but leaves that currency selected. The choice is stored as a boolean, the one
// type restoreChoices accepts for it.
void PurchaseWindow::toggleCardPayment() {
  const bool on = cardPayment_->checked();
  currencyCombo_->setDisabled(on);
  if (auto store = storage()) store->setVar(kEpayKey, on);
  if (on) {
    currencyCombo_->setSelectedOptionLabel(kCardPaymentCurrency);
    // Called directly so that the new currency is stored and the prices follow it.
    currencyChanged();
  }
}

void PurchaseWindow::currencyChanged() {
  // The position is stored as text, which restoreChoices parses and checks against the list it
  // then has.
  if (auto store = storage()) store->setVar(kCurrencyKey, std::to_string(currencyCombo_->selectedIndex()));
  renewPrices();
}

// Hands the packet to the provider. A hidden combo sends an empty currency, which the provider
// replaces with its default, and a hidden card payment box counts as off.
void PurchaseWindow::buyPacket(PacketButton& button) {
  if (!provider_) return;
  const std::string currency =
      currencyCombo_ && !currencyCombo_->hidden() ? currencyCombo_->optionLabel() : std::string();
  provider_->purchase(button.packet(), currency,
                      cardPayment_ && !cardPayment_->hidden() && cardPayment_->checked());
}

void PurchaseWindow::paymentEvent(PurchaseEvent& event) {
  if (event.type() == PurchaseEvent::ON_PAYMENT_ACCEPTED.name()) return showPreloader(true);
  // Credits from elsewhere leave a payment's wait as it was.
  if (event.type() == PurchaseEvent::ON_CREDITS_ADDED.name()) return refreshBalances();
  // Reached for confirmed and declined payments, which both end the wait; only a confirmed one
  // brings a new balance.
  showPreloader(false);
  if (event.type() == PurchaseEvent::ON_PAYMENT_CONFIRMED.name()) refreshBalances();
}

// No separate flag is kept: the visible preloader is the state. Redeeming a voucher uses the same
// preloader.
bool PurchaseWindow::waitingForPayment() const {
  auto preloader = SkinParts::findObject(skin_, "creditPreloader");
  return preloader && preloader->visible();
}

void PurchaseWindow::showPreloader(bool on) {
  // The wait takes the hint's line.
  ServiceText::spin(SkinParts::findObject(skin_, "creditPreloader"), on);
  if (auto text = SkinParts::findObject(skin_, "creditPreloaderText")) text->setVisible(on);
  if (auto hint = SkinParts::findObject(skin_, "pucrhaseCreditsHint")) hint->setVisible(!on);
}

// Shows the signed-in user's credits again after they changed; the user's record must already hold
// the new amount. Fractions are cut off, so 99.9 shows as 99, and with no user signed in the
// balance is 0.
void PurchaseWindow::refreshBalances() {
  auto signedIn = user();
  const double credits = signedIn ? signedIn->credits : 0;
  if (conversion()) {
    slider_->setAmount(static_cast<int>(std::floor(std::max(0.0, credits))));
    // The missing gold is put back after the new amount, replacing the value the slider had.
    if (remain_ > 0) slider_->setValue(std::to_string(remain_));
    refreshNumbers();
  } else if (auto field = SkinParts::find<TextField>(skin_, "credits")) {
    ClipUtil::applyText(*field, ServiceText::plainNumber(std::floor(credits)));
  }
}

void PurchaseWindow::refreshNumbers() {
  // The slider may report a change while it is still being created, before slider_ is assigned;
  // buildConversion calls this again afterwards.
  if (!slider_) return;
  const bool rated = creditToGoldRatio() > 0;
  if (auto field = SkinParts::find<TextField>(skin_, "credit"))
    ClipUtil::applyText(*field, std::to_string(slider_->currentAmount()));
  for (const char* path : {"gold", "goldLabel"})
    if (auto part = SkinParts::findObject(skin_, path)) part->setVisible(rated);
  if (auto field = SkinParts::find<TextField>(skin_, "gold"); field && rated)
    ClipUtil::applyText(*field, slider_->value());
}

void PurchaseWindow::setPrice(int price) {
  price_ = price;
  if (auto field = SkinParts::find<TextField>(skin_, "description")) {
    // buildCredits hid the description, so it has to be made visible here once there is a price.
    field->setVisible(true);
    ClipUtil::applyText(
        *field, ServiceText::priceLine(params_ ? (*params_).value("service", std::string()) : "", price),
        ClipTextOptions{.bold = true, .multiline = true, .wordWrap = true});
  }
}

// Picks the action by mode. A credits window without parameters has nothing to confirm, so nothing
// happens there.
void PurchaseWindow::pressOk() {
  if (busy_) return;
  if (conversion()) return convertCredits();
  if (params_) buyInCredits();
}

// Sends the slider's gold for conversion. A failure shows a message and leaves the window open for
// another try, while a success updates the records, runs the caller's callback and closes the
// window.
void PurchaseWindow::convertCredits() {
  SoundManager::playSound(SoundAssets::GOLD);
  busy_ = true;
  auto progress = ProgressWindow::create();
  progress->doLayout();
  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  call_("market.convertCredits", Json{{"heroId", hero_->id}, {"gold", slider_->value()}},
        [weak, progress](bool success, const Json& reply) {
          progress->close();
          auto self = weak.lock();
          if (!self || self->destroyed()) return;
          self->busy_ = false;
          if (!success) {
            MsgManager::warn(
                ClipUtil::languageTextOr("purchase_window_conversion_error", "The conversion failed."));
            return;
          }
          // The hero and the user are updated before the callback runs, because it may go on to
          // spend the new gold.
          if (reply.is_object() && reply.contains("hero") && reply["hero"].is_object())
            self->hero_->setData(reply["hero"]);
          if (auto signedIn = self->user();
              signedIn && reply.is_object() && reply.contains("user") && reply["user"].is_object())
            signedIn->setData(reply["user"]);
          // Taken out of the field before the call, so it runs at most once, even if it leads back
          // into this window.
          if (auto convert = std::exchange(self->convert_, nullptr)) convert();
          self->close();
        });
}

void PurchaseWindow::buyInCredits() {
  UiContext::current().playClickSound();
  auto signedIn = user();
  // A check before the server is asked. A price that has not been set counts as 0, so the call
  // goes out and the reply decides.
  if (!signedIn || signedIn->credits < price_.value_or(0)) {
    MsgManager::warn(ClipUtil::languageTextOr("purchase_window_not_enough_credits_error",
                                              "You do not have enough credits."));
    return;
  }
  busy_ = true;
  auto progress = ProgressWindow::create();
  progress->doLayout();
  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  call_("market.purchaseInCredits", *params_, [weak, progress](bool success, const Json& reply) {
    progress->close();
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    self->busy_ = false;
    if (success) {
      // The reply is a list: the user's new record first, then the result of the purchase. If the
      // second entry is missing, the callback receives null.
      if (auto signedIn = self->user();
          signedIn && reply.is_array() && !reply.empty() && reply[0].is_object())
        signedIn->setData(reply[0]);
      const Json result = reply.is_array() && reply.size() > 1 ? reply[1] : Json();
      if (auto complete = std::exchange(self->complete_, nullptr)) complete(result);
    } else {
      MsgManager::warn(MarketCall::reasonText(reply));
    }
    // Unlike a conversion, this closes the window after a refusal as well.
    self->close();
  });
}

// Sends the typed code. busy_ is tested apart from voucherReady because that result does not
// include it.
void PurchaseWindow::redeemVoucher() {
  if (busy_ || !voucherReady()) return;
  busy_ = true;
  showPreloader(true);
  // Called again now that busy_ is set, to turn the redeem button off until the reply.
  voucherReady();
  std::weak_ptr<PurchaseWindow> weak = selfAs<PurchaseWindow>();
  call_("market.enterVoucher", Json{{"code", voucher_->value()}}, [weak](bool success, const Json& reply) {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    self->busy_ = false;
    if (success) {
      // The field is emptied only on success, so a refused code stays there to be corrected.
      self->voucher_->setValue("");
      if (auto signedIn = self->user();
          signedIn && reply.is_object() && reply.contains("user") && reply["user"].is_object())
        signedIn->setData(reply["user"]);
      self->refreshBalances();
    } else {
      MsgManager::warn(MarketCall::reasonText(reply));
    }
    self->showPreloader(false);
    // Runs after busy_ has been cleared, so the button comes back on if a code is still in the
    // field.
    self->voucherReady();
  });
}

void PurchaseWindow::goBack() {
  if (!closed()) close();
}

// A part that does not exist reads as empty text, and in partVisible as not visible.
std::string PurchaseWindow::text(const std::string& part) const {
  auto field = SkinParts::find<TextField>(skin_, part);
  return field ? field->text() : std::string();
}

bool PurchaseWindow::partVisible(const std::string& part) const {
  auto object = SkinParts::findObject(skin_, part);
  return object && object->visible();
}

// Takes the window apart from the outside in. The subscriptions go first, so nothing raised by the
// provider's clear reaches a half-dismantled window. Buttons and controls go before the skin they
// were placed on, and the base class comes last.
void PurchaseWindow::teardown() {
  subscriptions_.clear();
  if (provider_) provider_->clear();
  // Still set when the window goes while its opening calls are running.
  if (auto progress = std::exchange(progress_, nullptr); progress && !progress->destroyed())
    progress->dispose();
  packets_.clear();
  queue_.clear();
  currencyList_.clear();
  for (std::shared_ptr<Control> control :
       {std::static_pointer_cast<Control>(cardPayment_), std::static_pointer_cast<Control>(currencyCombo_),
        std::static_pointer_cast<Control>(voucher_), std::static_pointer_cast<Control>(slider_)})
    if (control && !control->destroyed()) control->dispose();
  slider_.reset();
  cardPayment_.reset();
  currencyCombo_.reset();
  voucher_.reset();
  sms_.reset();
  hero_.reset();
  provider_.reset();
  // The caller's callbacks are dropped too, so that whatever they captured is not held by a window
  // that has gone.
  complete_ = nullptr;
  convert_ = nullptr;
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
