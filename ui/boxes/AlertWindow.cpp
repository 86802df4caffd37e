/*
 * Fills a message-box skin with its texts, wires the buttons and reports the user's answer through
 * a named callback. configure() merges the keys, built() writes the texts, places the buttons and
 * subscribes to their clicks, and render() draws the background and centres the box the first
 * time. The buttons, the cross and the back key lead to fire(), which runs the callback and then
 * closes the window.
 */
#include "ui/boxes/AlertWindow.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/boxes/BoxSkin.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<AlertWindow> AlertWindow::create(const Config& config) {
  return make<AlertWindow>(config);
}

AlertWindow::~AlertWindow() = default;

void AlertWindow::configure(const Config& config) {
  // The default skin is used only when neither the config nor an earlier call supplies a visual,
  // and it goes in first so that ModalWindow configures with it in place.
  if (!config.visual && !visual()) setVisual(UiSkins::clip(ownSkin()));
  ModalWindow::configure(config);
  // The keys only add: an empty text or a false flag keeps the present value, so values set before
  // this call survive and a config cannot switch a flag off.
  if (!config.header.empty()) header_ = config.header;
  if (!config.message.empty()) message_ = config.message;
  if (config.options.okOnly) options_.okOnly = true;
  if (config.options.noClose2) options_.noClose2 = true;
  if (config.options.error) options_.error = true;
  if (!config.buttonLabels.ok.empty()) buttonLabels_.ok = config.buttonLabels.ok;
  if (!config.buttonLabels.cancel.empty()) buttonLabels_.cancel = config.buttonLabels.cancel;
  if (config.okOnly) okOnly_ = true;
  if (config.noButtons) noButtons_ = true;
  if (config.cancelOnBack) cancelOnBack_ = true;
}

int AlertWindow::baseZIndex() const {
  return ZOrder::PROMPT;
}

std::shared_ptr<MovieClip> AlertWindow::skin() const {
  return std::dynamic_pointer_cast<MovieClip>(visual());
}

// The part getters search the skin on each call and return null for a missing part, which is why
// their callers test the result.
std::shared_ptr<TextField> AlertWindow::headingField() const {
  return BoxSkin::child<TextField>(visual(), "heading");
}
std::shared_ptr<TextField> AlertWindow::messageField() const {
  return BoxSkin::child<TextField>(visual(), "message");
}
std::shared_ptr<SimpleButton> AlertWindow::okButton() const {
  return BoxSkin::child<SimpleButton>(visual(), "ok");
}
std::shared_ptr<SimpleButton> AlertWindow::cancelButton() const {
  return BoxSkin::child<SimpleButton>(visual(), "cancel");
}
std::shared_ptr<SimpleButton> AlertWindow::closeButton() const {
  return BoxSkin::child<SimpleButton>(visual(), "cancel2");
}

void AlertWindow::built() {
  ModalWindow::built();
  auto clip = skin();
  // Without a MovieClip skin no text is written and no button is wired.
  if (!clip) return;
  if (auto field = messageField()) {
    if (!message_.empty())
      BoxSkin::writeMessage(*field, message_);
    else
      field->setVisible(false);
  }
  auto ok = okButton();
  auto cancel = cancelButton();
  if (ok) BoxSkin::labelButton(*ok, buttonLabels_.ok, "message_ok_button", "Ok");
  if (cancel) BoxSkin::labelButton(*cancel, buttonLabels_.cancel, "message_cancel_button", "Cancel");
  clip->gotoAndStop(1);
  if (auto heading = headingField(); heading && !header_.empty()) {
    BoxSkin::writeHeading(*heading, header_);
    if (auto band = clip->getChildByName("headerBgr")) {
      // The band follows the heading after its text has set its size, 7 units above and 3 below: a
      // heading at y 20 and 30 high gets a band at y 13, 40 high.
      band->setY(heading->y() - 7);
      band->setHeight(heading->height() + 10);
    }
  }
  placeButtons(clip->width());
  // The listeners hold the window weakly; a strong pointer would tie window, skin and button into
  // an ownership cycle.
  std::weak_ptr<AlertWindow> weak = selfAs<AlertWindow>();
  auto onClick = [&](const std::shared_ptr<SimpleButton>& button, void (AlertWindow::*handler)(bool)) {
    if (!button) return;
    clicks_.push_back(button->on(MouseEvent::kClick, weak,
                                 [handler](AlertWindow& self, MouseEvent&) { (self.*handler)(true); }));
  };
  // Wired before the noButtons return, so the cross still cancels a box that has neither OK nor
  // Cancel.
  onClick(closeButton(), &AlertWindow::onCancel);
  if (noButtons_) {
    BoxSkin::setShown(ok, false);
    BoxSkin::setShown(cancel, false);
    return;
  }
  if (ok)
    clicks_.push_back(ok->on(MouseEvent::kClick, weak, [](AlertWindow& self, MouseEvent&) { self.onOk(); }));
  onClick(cancel, &AlertWindow::onCancel);
}

void AlertWindow::placeButtons(double centreWidth) {
  auto ok = okButton();
  auto cancel = cancelButton();
  if (okOnly()) {
    BoxSkin::setShown(cancel, false);
    BoxSkin::setShown(closeButton(), false);
    if (ok) ok->setX(centreWidth / 2 - ok->width() / 2);
    return;
  }
  if (ok && cancel) {
    // With a width of 380, OK 100 wide and Cancel 120, the row takes 230: OK goes to 75 and Cancel
    // to 185, leaving 75 on each side.
    ok->setX(centreWidth / 2 - (ok->width() + cancel->width() + kButtonSpacing) / 2);
    cancel->setX(ok->x() + ok->width() + kButtonSpacing);
  }
  if (options_.noClose2) BoxSkin::setShown(closeButton(), false);
}

void AlertWindow::render() {
  if (destroyed()) return;
  // Centred on the first render only, so later renders leave the window where it is.
  if (!centred_) {
    centred_ = true;
    alignCenter();
  }
  createBackground();
  ModalWindow::render();
}

void AlertWindow::createBackground() {
  if (visual()) BoxSkin::fillBackground(*visual(), kBackground);
}

void AlertWindow::onOk() {
  fire("ok", true);
}

void AlertWindow::onCancel(bool clicked) {
  fire("cancel", clicked);
}

void AlertWindow::goBack() {
  if (cancelOnBack_) onCancel(false);
}

Args AlertWindow::callbackArgs() {
  // The callback gets a copy of the params, so replacing entries in it does not alter the window's
  // own map.
  if (params().empty()) return {};
  return {Value(std::make_shared<Params>(params()))};
}

void AlertWindow::fire(const std::string& name, bool clickSound) {
  // A box that is closing already has answered.
  if (closed() || destroyed()) return;
  // The callback may drop the last outside reference to the window; this one keeps it alive until
  // close() has returned.
  auto keep = selfAs<AlertWindow>();
  if (clickSound) UiContext::current().playClickSound();
  callbackManager().execute(name, callbackArgs());
  close();
}

void AlertWindow::teardown() {
  clicks_.clear();
  ModalWindow::teardown();
}

}  // namespace qv
