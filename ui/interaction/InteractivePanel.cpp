/*
 * Gives a panel clicks, hover, swipes, dimming and a fit to its container, with the mouse input
 * taken by the interaction clip. configure only stores the settings; built runs init and then
 * applies them. Setting a handler binds it under a name, and the overload without arguments
 * executes that name. Swipe handlers live in a gesture object made on first use, which also has a
 * say in whether a click counts.
 */
#include "ui/interaction/InteractivePanel.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/interaction/SwipeInteraction.h"
#include "ui/skin/ClipUtil.h"

#include <utility>

namespace qv {

namespace {
// A panel over a graphic given by its caller.
class PlainInteractivePanel : public InteractivePanel {
 public:
  struct Config : InteractivePanel::Config {
    std::shared_ptr<DisplayObjectContainer> graphic;
    std::shared_ptr<Sprite> interactionClip;  // else the graphic, when it is a sprite
  };

 protected:
  void configure(const Config& config) {
    setGraphic(config.graphic);
    InteractivePanel::configure(config);
    // This can be null when the graphic is not a sprite; the button setup and the listeners are
    // then skipped.
    setInteractionClip(config.interactionClip ? config.interactionClip
                                              : std::dynamic_pointer_cast<Sprite>(config.graphic));
  }
};
}  // namespace

std::shared_ptr<InteractivePanel> InteractivePanel::create(const Config& config,
                                                           std::shared_ptr<DisplayObjectContainer> graphic,
                                                           std::shared_ptr<Sprite> interactionClip) {
  PlainInteractivePanel::Config own;
  // Copies just the base part of the settings; the graphic and the clip are filled in separately.
  static_cast<InteractivePanel::Config&>(own) = config;
  own.graphic = std::move(graphic);
  own.interactionClip = std::move(interactionClip);
  return make<PlainInteractivePanel>(own);
}

void InteractivePanel::configure(const Config& config) {
  Panel::configure(config);
  // The settings are copied because they are applied later. The bare this is enough, as the
  // function is kept in a member of the same object.
  keptKeys_ = [this, config] { applyConfig(config); };
}

void InteractivePanel::built() {
  Panel::built();
  init();
  // Emptied as it is taken, so the settings are applied once, and after init.
  if (auto apply = std::exchange(keptKeys_, nullptr)) apply();
}

InteractivePanel::~InteractivePanel() = default;

void InteractivePanel::applyConfig(const Config& config) {
  // Active comes before disabled: when clip and graphic are one object both set its opacity, and
  // the dimming of a disabled panel must stand.
  if (config.active) setActive(*config.active);
  if (config.disabled) setDisabled(true);
  if (config.fitContainer) fitContainer_ = true;
  if (config.swipe) swipe(config.swipe);
  if (config.swipeEnd) swipeEnd(config.swipeEnd);
  if (config.click) click(config.click);
  if (config.hover) hover(config.hover);
}

void InteractivePanel::makeButton() {
  // button_ is set only once there is a clip, so a call made too early does not block a later one.
  if (button_ || !interactionClip_) return;
  button_ = true;
  // Follows the current state, so adding a handler does not enable a disabled panel.
  interactionClip_->setMouseEnabled(!disabled_);
  interactionClip_->setMouseChildren(false);
  interactionClip_->setUseHandCursor(true);
  interactionClip_->setButtonMode(true);
}

void InteractivePanel::addListeners() {
  // Both click and hover come through here; the flag keeps a second set of listeners from firing
  // each handler twice.
  if (registeredListeners_ || !interactionClip_) return;
  registeredListeners_ = true;
  std::weak_ptr<InteractivePanel> weak = selfAs<InteractivePanel>();
  clickSubscription_ = interactionClip_->on(MouseEvent::kClick, weak,
                                            [](InteractivePanel& self, MouseEvent&) { self.onClick(); });
  rollOverSubscription_ = interactionClip_->on(
      MouseEvent::kRollOver, weak, [](InteractivePanel& self, MouseEvent&) { self.onRoll(true); });
  rollOutSubscription_ = interactionClip_->on(
      MouseEvent::kRollOut, weak, [](InteractivePanel& self, MouseEvent&) { self.onRoll(false); });
}

void InteractivePanel::click(Callback fn) {
  makeButton();
  addListeners();
  callbackManager().bind("click", fn);
}

void InteractivePanel::click() {
  if (destroyed()) return;
  callbackManager().execute("click", {Value(selfAs<InteractivePanel>())});
}

void InteractivePanel::hover(Callback fn) {
  // Hover alone does not make the clip a button, so it brings no hand cursor.
  addListeners();
  callbackManager().bind("hover", fn);
}

void InteractivePanel::hover() {
  if (destroyed()) return;
  callbackManager().execute("hover", {Value(selfAs<InteractivePanel>())});
}

SwipeInteraction& InteractivePanel::swipeGesture() {
  if (!swipeManager_)
    swipeManager_ = SwipeInteraction::create({.target = interactionClip_, .visualFeedbackTarget = graphic()});
  return *swipeManager_;
}

Callback InteractivePanel::withSelf(Callback fn) {
  // The panel owns the gesture that stores this callback, so a strong pointer would keep the panel
  // alive through itself.
  std::weak_ptr<InteractivePanel> weak = selfAs<InteractivePanel>();
  return Callback([weak, fn](const Args& args) {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    // The panel goes in front of the gesture's own arguments: (a, b) reaches the handler as
    // (panel, a, b).
    Args all{Value(self)};
    all.insert(all.end(), args.begin(), args.end());
    fn(all);
  });
}

void InteractivePanel::swipe(Callback fn) {
  makeButton();
  auto bound = withSelf(std::move(fn));
  swipeGesture().callbackManager().bind("left", bound);
  swipeGesture().callbackManager().bind("right", bound);
}

void InteractivePanel::swipe() {
  // Both directions are bound to the same handler, so executing "left" is enough.
  if (swipeManager_) swipeManager_->callbackManager().execute("left");
}

void InteractivePanel::swipeEnd(Callback fn) {
  makeButton();
  swipeGesture().callbackManager().bind("swipeEnd", withSelf(std::move(fn)));
}

void InteractivePanel::swipeEnd() {
  if (swipeManager_) swipeManager_->callbackManager().execute("swipeEnd");
}

void InteractivePanel::setActive(bool active) {
  active_ = active;
  if (interactionClip_) interactionClip_->setAlpha(active ? 1 : kDimmedAlpha);
}

void InteractivePanel::setDisabled(bool disabled) {
  // Kept even without a clip, since makeButton and the event handlers read it later.
  disabled_ = disabled;
  if (interactionClip_) interactionClip_->setMouseEnabled(!disabled);
  if (graphic()) graphic()->setAlpha(disabled ? kDimmedAlpha : 1);
}

void InteractivePanel::onClick() {
  if (disabled_ || destroyed()) return;
  // The sound and the handler may run code that drops the last other reference; keep holds the
  // panel until the end, and destroyed is asked again after the sound.
  auto keep = selfAs<InteractivePanel>();
  UiContext::current().playClickSound();
  if (destroyed()) return;
  if (!swipeManager_ || swipeManager_->allowClick()) click();
}

void InteractivePanel::onRoll(bool over) {
  if (disabled_ || destroyed()) return;
  // Set before the handler runs, which is called for entering and leaving alike and gets only the
  // panel.
  hovering_ = over;
  hover();
}

double InteractivePanel::width() const {
  // A fitted panel reports the size from its last fit, or the component's before one. Otherwise a
  // width of 0 means unset and the graphic's own width is used.
  if (fitContainer_) return fittedWidth_ ? *fittedWidth_ : Component::width();
  if (width_ != 0) return width_;
  return graphic() ? graphic()->width() : 0;
}

double InteractivePanel::height() const {
  if (fitContainer_) return fittedHeight_ ? *fittedHeight_ : Component::height();
  if (height_ != 0) return height_;
  return graphic() ? graphic()->height() : 0;
}

void InteractivePanel::clearSize() {
  fittedWidth_.reset();
  fittedHeight_.reset();
  Panel::clearSize();
}

void InteractivePanel::doSize() {
  // Fitting comes first, so the base pass already sees the new position and size.
  if (fitContainer_) fitGraphic();
  Panel::doSize();
}

void InteractivePanel::fitGraphic() {
  auto& art = graphic();
  if (!art) return;
  auto drawn = [&art] {
    Rect bounds = ClipUtil::getVisibleBounds(*art);
    return Point{bounds.width * art->scaleX(), bounds.height * art->scaleY()};
  };
  // The box is the component rule's, not a size an earlier pass fitted, so repeated passes centre
  // the graphic again.
  fittedWidth_.reset();
  fittedHeight_.reset();
  double boxWidth = Component::width();
  double boxHeight = Component::height();
  Point size = drawn();
  // Only too great a height shrinks the graphic. Visible art of 200 by 100 in a box of 150 by 50
  // becomes 100 by 50, and x is then the left padding plus 25.
  if (size.y > boxHeight && size.y > 0) {
    // Taken before setHeight changes the graphic; likewise size.x is computed while size.y still
    // has its old value.
    double ratio = art->width() / art->height();
    size.x = size.x / size.y * boxHeight;
    size.y = boxHeight;
    art->setHeight(boxHeight);
    art->setWidth(ratio * boxHeight);
  }
  double left = 0, top = 0;
  if (auto owner = parent()) {
    left = owner->padding().left;
    top = owner->padding().top;
  }
  setX(left + (boxWidth - size.x) / 2);
  setY(top + (boxHeight - size.y) / 2);
  // Measured again after the scaling, so width() and height() report what is really drawn.
  Point fitted = drawn();
  fittedWidth_ = fitted.x;
  fittedHeight_ = fitted.y;
}

void InteractivePanel::teardown() {
  // The gesture works on the clip, so it goes before the listeners and the clip are let go.
  if (auto gesture = std::exchange(swipeManager_, nullptr)) gesture->destroy();
  clickSubscription_.cancel();
  rollOverSubscription_.cancel();
  rollOutSubscription_.cancel();
  interactionClip_.reset();
  Panel::teardown();
}

}  // namespace qv
