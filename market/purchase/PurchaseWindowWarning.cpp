/*
 * Builds the warning from its skin, fills in the message and the two button labels, and routes
 * each click to a private handler. Both handlers end by closing the window, one after opening the
 * conversion, the other after calling back. What they pass on was copied from the config, and
 * teardown lets go of the hero and the callbacks.
 */
#include "market/purchase/PurchaseWindowWarning.h"

#include "game/records/Hero.h"
#include "market/purchase/PurchaseWindow.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<PurchaseWindowWarning> PurchaseWindowWarning::create(const Config& config) {
  return make<PurchaseWindowWarning>(config);
}

void PurchaseWindowWarning::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  // The config is const, so the skin goes to the base as its visual through a copy.
  Config own = config;
  own.visual = skin_;
  ModalWindow::configure(own);
  ClipUtil::stopAll(*skin_);
  skin_->gotoAndStop(1);
  remain_ = config.remain;
  serviceCode_ = config.serviceCode;
  hero_ = config.hero;
  convert_ = config.convertCallback;
  cancelParams_ = config.cancelParams;
  cancel_ = config.cancel;
  if (auto field = SkinParts::find<TextField>(skin_, "message"))
    ClipUtil::applyText(
        *field, config.message,
        ClipTextOptions{
            .size = double(UiConfig::GENERAL_TEXT_HEADER_SIZE()), .multiline = true, .wordWrap = true});
  SkinParts::labelButton(skin_, "getMore", "purchase_window_get_more_gold", "Get more gold");
  SkinParts::labelButton(skin_, "cancel", "message_cancel_button", "Cancel");
  // The click handlers hold the window weakly, since a strong reference stored with its own clicks
  // could keep it alive.
  std::weak_ptr<PurchaseWindowWarning> weak = selfAs<PurchaseWindowWarning>();
  auto bind = [&](const char* path, void (PurchaseWindowWarning::*act)()) {
    clicks_.push_back(SkinParts::onClick(skin_, path, [weak, act] {
      if (auto self = weak.lock(); self && !self->closed() && !self->destroyed()) ((*self).*act)();
    }));
  };
  bind("getMore", &PurchaseWindowWarning::getMore);
  bind("cancel", &PurchaseWindowWarning::cancel);
}

std::string PurchaseWindowWarning::message() const {
  auto field = SkinParts::find<TextField>(skin_, "message");
  return field ? field->text() : std::string();
}

void PurchaseWindowWarning::render() {
  if (destroyed()) return;
  alignCenter();
  ModalWindow::render();
}

void PurchaseWindowWarning::getMore() {
  // This runs before close because teardown empties hero_ and convert_. The cancel callback is not
  // called on this way.
  PurchaseWindow::openConversion(hero_, remain_, serviceCode_, convert_);
  close();
}

void PurchaseWindowWarning::cancel() {
  // The callback is taken out first, so a cancel reached again from inside it finds nothing to
  // call.
  auto callback = std::exchange(cancel_, nullptr);
  if (callback) callback(cancelParams_);
  close();
}

void PurchaseWindowWarning::teardown() {
  clicks_.clear();
  skin_.reset();
  hero_.reset();
  convert_ = nullptr;
  cancel_ = nullptr;
  ModalWindow::teardown();
}

}  // namespace qv
