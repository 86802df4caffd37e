/*
 * Carries a one-question box from configuration to answer. configure stores the texts and picks
 * the skin; built then wires the buttons, writes the texts and has createControl make the input,
 * which becomes the window's item. Each render lays that item into the skin again. The button
 * handlers end in fire, which reports the answer and then closes the box.
 */
#include "ui/boxes/PromptWindow.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/boxes/BoxSkin.h"
#include "ui/component/Make.h"
#include "ui/controls/TypeField.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<PromptWindow> PromptWindow::create(const Config& config) {
  return make<PromptWindow>(config);
}

PromptWindow::~PromptWindow() = default;

void PromptWindow::configure(const Config& config) {
  ModalWindow::configure(config);
  setVisual(UiSkins::clip(kSkin));
  // Empty config texts leave the members as they are, so a text set beforehand by a subclass
  // stays.
  if (!config.header.empty()) header_ = config.header;
  if (!config.message.empty()) message_ = config.message;
  if (!config.value.empty()) defaultValue_ = config.value;
}

int PromptWindow::baseZIndex() const {
  return ZOrder::PROMPT;
}

std::shared_ptr<MovieClip> PromptWindow::skin() const {
  return std::dynamic_pointer_cast<MovieClip>(visual());
}

std::shared_ptr<SimpleButton> PromptWindow::okButton() const {
  return BoxSkin::child<SimpleButton>(visual(), "ok");
}
std::shared_ptr<SimpleButton> PromptWindow::cancelButton() const {
  return BoxSkin::child<SimpleButton>(visual(), "cancel");
}
std::shared_ptr<SimpleButton> PromptWindow::closeButton() const {
  return BoxSkin::child<SimpleButton>(visual(), "cancel2");
}

// Null before built has run, or when an overridden createControl sets an item of another type;
// value then gives an empty string and setValue does nothing.
std::shared_ptr<TypeField> PromptWindow::input() const {
  return std::dynamic_pointer_cast<TypeField>(item());
}

void PromptWindow::built() {
  ModalWindow::built();
  auto clip = skin();
  // Without a skin clip nothing is wired and createControl is not called.
  if (!clip) return;
  std::weak_ptr<PromptWindow> weak = selfAs<PromptWindow>();
  if (auto ok = okButton()) {
    ClipUtil::applyButtonLabel(*ok, "message_ok_button");
    clicks_.push_back(ok->on(MouseEvent::kClick, weak, [](PromptWindow& self, MouseEvent&) { self.onOk(); }));
  }
  for (const auto& button : {cancelButton(), closeButton()}) {
    if (!button) continue;
    // Both buttons share the cancel handler, but only the Cancel button gets a label.
    if (button == cancelButton()) ClipUtil::applyButtonLabel(*button, "message_cancel_button");
    clicks_.push_back(
        button->on(MouseEvent::kClick, weak, [](PromptWindow& self, MouseEvent&) { self.onCancel(); }));
  }
  if (auto message = clip->getChild<TextField>("message")) BoxSkin::writeMessage(*message, message_);
  clip->stop();
  if (!header_.empty()) {
    // The switch comes before the lookup because the heading field is a child of frame 2.
    clip->gotoAndStop(2);
    if (auto heading = clip->getChild<TextField>("heading")) BoxSkin::writeHeading(*heading, header_);
  }
  createControl();
  alignCenter();
}

void PromptWindow::createControl() {
  auto region = skin() ? skin()->getChildByName("region") : nullptr;
  TypeField::Config config;
  config.region = region;
  config.value = defaultValue_;
  setItem(TypeField::create(config));
}

std::string PromptWindow::value() const {
  auto field = input();
  return field ? field->value() : std::string();
}

void PromptWindow::setValue(const std::string& value) {
  if (auto field = input()) field->setValue(value);
}

void PromptWindow::render() {
  if (destroyed()) return;
  createBackground();
  if (item() && skin()) item()->doLayoutTo(skin());
  ModalWindow::render();
}

void PromptWindow::createBackground() {
  if (visual()) BoxSkin::fillBackground(*visual(), kBackground);
}

void PromptWindow::onOk() {
  fire("ok");
}
void PromptWindow::onCancel() {
  fire("cancel");
}

void PromptWindow::fire(const std::string& name) {
  // A second click after the answer is ignored, so one box reports once.
  if (closed() || destroyed()) return;
  // A callback may drop the last outside reference; this one keeps the box alive until close
  // returns.
  auto keep = selfAs<PromptWindow>();
  UiContext::current().playClickSound();
  // Callbacks run before close, while the input can still be read through value.
  callbackManager().execute(name, {Value(keep)});
  close();
}

void PromptWindow::teardown() {
  clicks_.clear();
  ModalWindow::teardown();
}

}  // namespace qv
