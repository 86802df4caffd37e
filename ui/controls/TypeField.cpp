/*
 * Wraps an input text field of the skin, which itself holds the value, so there is no second copy
 * to keep in step. init finds and sets up the input, and edits reach change() through the skin's
 * change event. Enter goes from the input's key listener through enterKey to the named callback.
 * Without an input the value reads as empty and the setters do nothing.
 */
#include "ui/controls/TypeField.h"

#include "core/app/AppManager.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/controls/SoftKeyboardPan.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<TypeField> TypeField::create(const Config& config) {
  return make<TypeField>(config);
}

TypeField::TypeField() = default;
TypeField::~TypeField() = default;

std::shared_ptr<TypeField> TypeField::inForm(const std::shared_ptr<DisplayObject>& form,
                                             const std::string& path, Config config) {
  config.skin = SkinParts::find<DisplayObjectContainer>(form, path);
  config.maxChars = 256;
  config.drawnFormat = true;
  return create(config);
}

void TypeField::configure(const Config& config) {
  Control::configure(config);
  maxChars_ = config.maxChars;
  drawnFormat_ = config.drawnFormat;
  // The config is captured by copy, so the closure doesn't depend on the caller's object.
  keepKeys([this, config] { applyConfig(config); });
  // Only switches the mode on: false leaves pass_ as it was.
  if (config.pass) pass_ = true;
}

void TypeField::init() {
  takeSkin(ownSkin());
  Control::init();
  valueField_ = skin()->getChild<TextField>("valueField");
  if (!valueField_) return;
  // Measured before this class resizes the input, because doSize keeps this gap: in a skin 200
  // wide, an input at 10 that is 180 wide leaves 10.
  rightGap_ = skin()->width() - valueField_->x() - valueField_->width();
  valueField_->setType(TextField::Type::Input);
  valueField_->setText("");
  if (tabIndex()) valueField_->setTabIndex(tabIndex());
  if (pass_) valueField_->setDisplayAsPassword(true);
  if (maxChars_) valueField_->setMaxChars(maxChars_);
  if (!drawnFormat_) formatText(*valueField_, UiConfig::GENERAL_CONTROL_INPUT_SIZE());
  // The input's edits bubble to the skin.
  editSubscription_ = skin()->on(DisplayEvents::kChange, std::weak_ptr<TypeField>(selfAs<TypeField>()),
                                 [](TypeField& self, Event&) { self.change(); });
  if (SoftKeyboardPan::applies()) pan_ = std::make_unique<SoftKeyboardPan>(valueField_);
}

void TypeField::applyConfig(const Config& config) {
  Control::applyConfig(config);
  // onenter() ignores a listener while there is no input, so this takes effect only once init has
  // found one.
  if (config.onenter) onenter(config.onenter);
}

std::string TypeField::value() const {
  return valueField_ ? valueField_->text() : std::string();
}

void TypeField::setValue(const std::string& value) {
  if (valueField_) valueField_->setText(value);
}

void TypeField::setFocus() {
  // An input that isn't on a stage can't take the focus, so the call does nothing then.
  auto stage = valueField_ ? valueField_->stage() : nullptr;
  if (!stage) return;
  stage->setFocus(valueField_);
  std::size_t end = valueField_->length();
  // Equal ends select nothing and just place the caret.
  valueField_->setSelection(end, end);
}

void TypeField::removeFocus() {
  Control::removeFocus();
  AppManager::instance().removeUiPan();
}

void TypeField::onenter(EnterListener listener) {
  if (!listener || !valueField_) return;
  callbackManager().bind("onenter", Callback([listener](const Args& args) {
                           auto event = args.empty() ? nullptr : args.front().object<KeyboardEvent>();
                           if (event) listener(*event);
                         }));
  // One key listener serves all later bindings; a second would run the callback twice for each
  // press.
  if (listensForEnter_) return;
  listensForEnter_ = true;
  registerListener(KeyboardEvent::kKeyDown,
                   valueField_->on(KeyboardEvent::kKeyDown, std::weak_ptr<TypeField>(selfAs<TypeField>()),
                                   [](TypeField& self, KeyboardEvent& event) { self.enterKey(event); }));
}

void TypeField::enterKey(KeyboardEvent& event) {
  if (event.keyCode() != KeyCode::kEnter && event.keyCode() != KeyCode::kLineFeed) return;
  event.preventDefault();
  // The callback gets the event itself for the length of the call.
  std::shared_ptr<KeyboardEvent> borrowed(std::shared_ptr<void>(), &event);
  // The pointer owns nothing, so a copy doesn't keep the event alive and a listener must not store
  // it.
  callbackManager().execute("onenter", {Value(borrowed)});
}

void TypeField::keydown(KeyListener listener, std::shared_ptr<DisplayObject> target) {
  Control::keydown(std::move(listener), target ? target : valueField_);
}

void TypeField::doSize() {
  // With an inner skin at 0, an input at 10 and a gap of 10, a width of 300 gives the input 280.
  if (valueField_) valueField_->setWidth(width() - innerSkinX() - valueField_->x() - rightGap_);
  Control::doSize();
  if (valueField_ && bgr()) valueField_->setHeight(bgr()->height());
}

void TypeField::teardown() {
  editSubscription_.cancel();
  // Destroying the pan helper also ends a pan in progress. It goes before this class drops its
  // reference to the input.
  pan_.reset();
  valueField_.reset();
  Control::teardown();
}

}  // namespace qv
