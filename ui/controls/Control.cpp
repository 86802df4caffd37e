/*
 * Gives form controls their skin, label, size and listeners. configure() stores the construction
 * keys, then built() runs init() and after it the kept apply function, because label, value and
 * listeners need the parts that init() prepares. Position and visibility act on wrapper(), the
 * outermost clip, while the dimming of a disabled control acts on the inner skin. Subscriptions
 * made through the control are held by it, and teardown() releases them before the parts.
 */
#include "ui/controls/Control.h"

#include <cmath>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {

// The loaded language's font choice; embedded fonts before a language is loaded.
bool languageEmbedsFonts() {
  const UiContext& context = UiContext::current();
  return context.textSource() ? context.languageEmbedsFonts() : true;
}

}  // namespace

Control::~Control() = default;

void Control::configure(const Config& config) {
  Component::configure(config);
  // Only the last function kept is run, so a derived configure() has to call this one before
  // keeping its own.
  keepKeys([this, config] { applyConfig(config); });
  // A key left at its default is skipped, so it does not overwrite what the member already holds.
  if (config.renderLabel) renderLabel_ = true;
  if (config.labelColor) labelColor_ = config.labelColor;
  if (config.skin) skin_ = config.skin;
  if (!config.name.empty()) name_ = config.name;
  if (config.tabIndex) tabIndex_ = config.tabIndex;
  if (!config.toolTip.empty()) toolTip_ = config.toolTip;
}

void Control::takeSkin(const std::string& skinName) {
  if (skin_) return;
  // The cast gives null for a skin that is no container; the empty sprite then stands in, so skin_
  // is set from here on.
  skin_ = std::dynamic_pointer_cast<DisplayObjectContainer>(UiSkins::instantiate(skinName));
  if (!skin_) skin_ = Sprite::create();
}

void Control::built() {
  Component::built();
  init();
  // Taken out of the member first, so the keys are applied once and the captured config is freed
  // afterwards.
  if (auto apply = std::exchange(keptKeys_, nullptr)) apply();
}

void Control::init() {
  if (!skin_) skin_ = Sprite::create();
  ClipUtil::stopAll(*skin_);
  // Runs before the tool tip is added, because it may replace skin_ with the inner skin, which is
  // then the one that gets the tip.
  setUpLabel();
  if (!toolTip_.empty()) UiContext::current().addToolTip(skin_, toolTip_);
}

// Picks one of three labels, in this order: a field above the skin, a line drawn here when the
// config asks for it, or the skin's own `label`. With none of them label_ stays null and
// setLabel() only stores the text.
void Control::setUpLabel() {
  const int size = UiConfig::GENERAL_CONTROL_LABEL_SIZE();
  // Room for the label line above the skin: a size of 12 gives ceil(15.6) = 16.
  const double skinTop = std::ceil(size * 1.3);
  if (auto external = skin_->getChild<TextField>("externalLabel")) {
    label_ = external;
    if (auto inner = skin_->getChild<DisplayObjectContainer>("skin")) {
      // The outer clip is saved as the wrapper before skin_ is pointed at its child. An external
      // label without a `skin` child leaves the control unwrapped.
      wrapper_ = skin_;
      skin_ = inner;
      skin_->setY(skinTop);
    }
    formatText(*label_, size, true);
  } else if (renderLabel_) {
    label_ = TextField::create();
    label_->setSelectable(false);
    label_->setAutoSize(TextField::AutoSize::Left);
    TextFormat format;
    format.font = "Georgia";
    format.size = size;
    format.color = labelColor_ ? labelColor_ : UiConfig::CONTROL_LABEL_LIGHT;
    label_->setDefaultTextFormat(label_->defaultTextFormat().overriddenBy(format));
    label_->setEmbedFonts(languageEmbedsFonts());
    wrapper_ = Sprite::create();
    wrapper_->addChild(label_);
    wrapper_->addChild(skin_);
    skin_->setY(skinTop);
  } else if (auto own = skin_->getChild<TextField>("label")) {
    label_ = own;
    formatText(*label_, size);
  }
}

// The order matters: htmlLabel wins when both labels are given, and the value is set before the
// listeners are added, so the configured change listener hears nothing that setting it might
// raise.
void Control::applyConfig(const Config& config) {
  if (config.disabled) setDisabled(true);
  if (config.label) setLabel(*config.label);
  if (config.htmlLabel) setHtmlLabel(*config.htmlLabel);
  if (config.value) setValue(*config.value);
  if (config.click) click(config.click);
  if (config.change) change(config.change);
  if (config.dblclick) dblclick(config.dblclick);
  if (config.keydown) keydown(config.keydown);
}

std::shared_ptr<DisplayObjectContainer> Control::wrapper() const {
  return wrapper_ ? wrapper_ : skin_;
}

bool Control::hasFrame() const {
  auto frame = bgr();
  // A bgr with no width counts as no frame, and doSize() then leaves it alone.
  return frame && frame->width() > 0;
}

bool Control::hasLabel() const {
  // Looks inside the skin itself, so a label above the skin, external or drawn here, does not
  // count.
  auto field = skin_ ? skin_->getChild<TextField>("label") : nullptr;
  return field != nullptr;
}

bool Control::hasExternalLabel() const {
  auto outer = wrapper();
  return outer && outer->getChild<TextField>("externalLabel") != nullptr;
}

bool Control::large() const {
  return !UiContext::current().device().isDesktop();
}

std::shared_ptr<MovieClip> Control::bgr() const {
  return skin_ ? skin_->getChild<MovieClip>("bgr") : nullptr;
}

std::shared_ptr<DisplayObject> Control::bgrFrame() const {
  auto clip = bgr();
  return clip ? clip->getChildByName("frame") : nullptr;
}

double Control::innerSkinX() const {
  // An unwrapped skin's x is the control's own place on the layer, not an inset, so it must not
  // enter the width sums.
  return wrapper_ && skin_ ? skin_->x() : 0;
}
double Control::innerSkinY() const {
  return wrapper_ && skin_ ? skin_->y() : 0;
}

void Control::setLabel(const std::string& text) {
  labelText_ = text;
  if (label_) label_->setText(text);
}

void Control::setHtmlLabel(const std::string& html) {
  labelText_ = html;
  if (!label_) return;
  label_->setHtmlText(html);
  // Subscribes once per control; a second subscription would run linkHandler() twice for each
  // link.
  if (linkSubscription_.active()) return;
  linkSubscription_ = label_->on(TextEvent::kLink, std::weak_ptr<Control>(selfAs<Control>()),
                                 [](Control& self, TextEvent& event) { self.linkHandler(event.text()); });
}

void Control::linkHandler(const std::string& link) {
  callbackManager().execute("htmlLink", {Value(selfAs<Control>()), Value(link)});
}

void Control::setDisabled(bool disabled) {
  disabled_ = disabled;
  showDisabled(disabled);
}

void Control::showDisabled(bool disabled) {
  if (skin_) skin_->setAlpha(disabled ? kDisabledAlpha : 1);
}

void Control::setX(double value) {
  Component::setX(value);
  if (auto box = wrapper()) box->setX(value);
}

void Control::setY(double value) {
  Component::setY(value);
  if (auto box = wrapper()) box->setY(value);
}

double Control::width() const {
  // Zero stands for unset, so setting a width of 0 also falls through to the parent or the
  // wrapper.
  if (width_ != 0) return width_;
  if (auto owner = parent()) return owner->innerWidth();
  auto box = wrapper();
  return box ? box->width() : 0;
}

double Control::height() const {
  if (height_ != 0) return height_;
  auto box = wrapper();
  return box ? box->height() : 0;
}

double Control::globalX() const {
  auto box = wrapper();
  // Stage pixels are divided by the UI scale: 300 at a scale of 1.5 gives 200.
  return box ? box->localToGlobal({0, 0}).x / UiContext::current().scaleCoef() : 0;
}

double Control::globalY() const {
  auto box = wrapper();
  return box ? box->localToGlobal({0, 0}).y / UiContext::current().scaleCoef() : 0;
}

void Control::removeFocus() {
  auto box = wrapper();
  if (auto stage = box ? box->stage() : nullptr) stage->setFocus(nullptr);
}

std::shared_ptr<DisplayObject> Control::defaultTarget() const {
  if (sensor_) return sensor_;
  return skin_;
}

void Control::click(MouseListener listener, std::shared_ptr<DisplayObject> target) {
  if (!target) target = defaultTarget();
  if (!target || !listener) return;
  registerListener(MouseEvent::kClick, target->on(MouseEvent::kClick, std::move(listener)));
}

void Control::dblclick(MouseListener listener, std::shared_ptr<DisplayObject> target) {
  // There is no fallback to the skin as in click(): with neither a target nor a sensor the
  // listener is dropped.
  if (!target) target = sensor_;
  if (!target || !listener) return;
  if (auto interactive = std::dynamic_pointer_cast<InteractiveObject>(target))
    interactive->setDoubleClickEnabled(true);
  registerListener(MouseEvent::kDoubleClick, target->on(MouseEvent::kDoubleClick, std::move(listener)));
}

void Control::keydown(KeyListener listener, std::shared_ptr<DisplayObject> target) {
  if (!target) target = defaultTarget();
  if (!target || !listener) return;
  registerListener(KeyboardEvent::kKeyDown, target->on(KeyboardEvent::kKeyDown, std::move(listener)));
}

void Control::change(ChangeListener listener) {
  if (!listener) return;
  registerListener(ControlEvent::CHANGE, on(ControlEvent::CHANGE, std::move(listener)));
}

void Control::change() {
  if (destroyed()) return;
  // Holds the control until the dispatch ends, even if a listener lets go of the last outside
  // reference.
  auto keep = selfAs<Control>();
  ControlEvent event(ControlEvent::CHANGE, keep);
  dispatchEvent(event);
}

void Control::registerListener(const std::string& type, Subscription subscription) {
  listeners_[type].push_back(std::move(subscription));
}

std::size_t Control::listenerCount(const std::string& type) const {
  auto it = listeners_.find(type);
  return it == listeners_.end() ? 0 : it->second.size();
}

void Control::doSize() {
  if (auto box = wrapper()) box->setX(x());
  if (hasFrame()) {
    auto clip = bgr();
    // Chosen before bgrFrame() is read, since the `frame` child is looked up on the current frame.
    clip->gotoAndStop(large() ? 2 : 1);
    // With width 200, no wrapper and bgr at x 2, the frame becomes 198 wide and ends at the
    // control's right edge.
    if (auto frame = bgrFrame()) frame->setWidth(width() - innerSkinX() - clip->x());
  }
  if (label_) label_->setWidth(width() - label_->x());
  if (hasLabel() && hasFrame())
    if (auto frame = bgrFrame()) label_->setHeight(frame->height());
  Component::doSize();
}

void Control::render() {
  if (destroyed()) return;
  if (auto box = wrapper()) {
    box->setPosition(x(), y());
    // Added only when its parent is another container or none, so rendering again does not lift
    // the control above its neighbours.
    if (layer() && box->parentObject() != layer().get()) layer()->addChild(box);
  }
  Component::render();
}

void Control::show() {
  if (auto box = wrapper()) box->setVisible(true);
  Component::show();
}

void Control::hide() {
  if (auto box = wrapper()) box->setVisible(false);
  Component::hide();
}

void Control::clean() {
  auto box = wrapper();
  // A wrapper that has since moved to another parent is left there.
  if (box && layer() && box->parentObject() == layer().get()) layer()->removeChild(box);
  Component::clean();
}

void Control::formatText(TextField& field, double size, bool autoSize) {
  TextFormat format;
  // Only the size is filled in, so the field keeps its own font and colour.
  format.size = size;
  field.setDefaultTextFormat(field.defaultTextFormat().overriddenBy(format));
  // The default format reaches only text set later, so text already in the field is formatted
  // separately.
  if (!field.text().empty()) field.setTextFormat(format);
  if (autoSize) field.setAutoSize(TextField::AutoSize::Left);
}

void Control::teardown() {
  // Listeners go while their targets still exist. Once the skin and the wrapper are gone,
  // wrapper() gives null and later calls to move, show or hide skip the drawing.
  listeners_.clear();
  linkSubscription_.cancel();
  sensor_.reset();
  skin_.reset();
  wrapper_.reset();
  label_.reset();
  Component::teardown();
}

}  // namespace qv
