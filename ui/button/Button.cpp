/*
 * Binds a skin clip to a button's state and input. configure sets the graphic first, since the
 * click, disabled and active setters act on it at once; built then writes the stored heading and
 * prepares the clip for the pointer. A click passes through onClick, which checks the state and
 * plays the sound before calling the handler. The setters also work without a graphic, but then
 * just record their values.
 */
#include "ui/button/Button.h"

#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

Button::~Button() = default;

void Button::setSkin(const std::string& skinName) {
  setGraphic(UiSkins::clip(skinName));
}

std::shared_ptr<MovieClip> Button::skin() const {
  return std::dynamic_pointer_cast<MovieClip>(graphic());
}

void Button::configure(const Config& config) {
  // The skin is the panel's graphic, which the panel's keys already act on.
  if (!config.skin.empty()) setSkin(config.skin);
  Panel::configure(config);
  if (!config.heading.empty())
    heading_ = config.heading;
  else if (!config.label.empty())
    heading_ = config.label;
  if (config.click) click(config.click);
  if (config.disabled) setDisabled(true);
  if (config.tabIndex) tabIndex_ = config.tabIndex;
  if (!config.toolTip.empty()) toolTip_ = config.toolTip;
  // The filter and colour have to be stored before setActive, which builds a glow from the colour
  // when no filter was given. A colour of 0 keeps the default.
  if (config.activeFilter) activeFilter_ = config.activeFilter;
  if (config.activeFilterColor) activeFilterColor_ = config.activeFilterColor;
  if (config.active) setActive(true);
}

void Button::built() {
  Panel::built();
  if (!heading_.empty()) setHeading(heading_);
  auto clip = skin();
  if (!clip) return;
  clip->gotoAndStop(1);
  clip->setButtonMode(true);
  clip->setUseHandCursor(true);
  if (tabIndex_) clip->setTabIndex(tabIndex_);
  if (!toolTip_.empty()) UiContext::current().addToolTip(clip, toolTip_);
  // Pointer events then target the clip itself rather than the heading field inside it.
  clip->setMouseChildren(false);
  std::weak_ptr<Button> weak = selfAs<Button>();
  rollOverSubscription_ =
      clip->on(MouseEvent::kRollOver, weak, [](Button& self, MouseEvent&) { self.rollOver(); });
  rollOutSubscription_ =
      clip->on(MouseEvent::kRollOut, weak, [](Button& self, MouseEvent&) { self.rollOut(); });
}

void Button::setHeading(const std::string& text) {
  heading_ = text;
  if (!graphic()) return;
  if (auto field = graphic()->getChild<TextField>("heading")) {
    ClipUtil::applyTextLabel(*field, text, ClipUtil::TextOptions{.text = text});
    // Fitting follows the write because it depends on the text now in the field.
    ClipUtil::fitToBox(*field);
  }
}

// Later calls replace the stored handler and keep the one subscription, so a click never runs two
// handlers. Without a graphic nothing is subscribed, and click must be called again once there is
// one.
void Button::click(ClickHandler handler) {
  handler_ = std::move(handler);
  if (clickSubscription_.active() || !graphic()) return;
  clickSubscription_ = graphic()->on(MouseEvent::kClick, std::weak_ptr<Button>(selfAs<Button>()),
                                     [](Button& self, MouseEvent&) { self.onClick(); });
}

void Button::onClick() {
  if (disabled_ || destroyed()) return;
  // The handler may release the button's last owner; this reference keeps it alive through the
  // call.
  auto keep = selfAs<Button>();
  UiContext::current().playClickSound();
  if (handler_) handler_(keep);
}

void Button::setDisabled(bool disabled) {
  disabled_ = disabled;
  if (!graphic()) return;
  graphic()->setAlpha(disabled ? kDisabledAlpha : 1);
  graphic()->setMouseEnabled(!disabled);
}

void Button::setActive(bool active) {
  active_ = active;
  if (!graphic()) return;
  // The glow is made once and reused on later activations.
  if (active && !activeFilter_) {
    double blur = UiContext::current().device().isLowRes() ? 10 : 5;
    activeFilter_ = GlowFilter::create(
        {.color = activeFilterColor_, .alpha = 1, .blurX = blur, .blurY = blur, .strength = 1});
  }
  // This replaces the graphic's whole filter list, so deactivating also removes filters set
  // elsewhere.
  graphic()->setFilters(active ? FilterList{activeFilter_} : FilterList{});
}

void Button::rollOver() {
  if (auto clip = skin()) clip->gotoAndStop(2);
}

void Button::rollOut() {
  if (auto clip = skin()) clip->gotoAndStop(1);
}

// A stored 0 means no width was set, so the graphic is measured instead; after setWidth(120) the
// result is 120.
double Button::width() const {
  if (width_ != 0) return width_;
  return graphic() ? graphic()->width() : 0;
}

void Button::setWidth(double value) {
  if (graphic()) graphic()->setWidth(value);
  width_ = value;
}

double Button::height() const {
  if (height_ != 0) return height_;
  return graphic() ? graphic()->height() : 0;
}

void Button::setHeight(double value) {
  if (graphic()) graphic()->setHeight(value);
  height_ = value;
}

void Button::teardown() {
  clickSubscription_.cancel();
  rollOverSubscription_.cancel();
  rollOutSubscription_.cancel();
  // Dropping the handler frees what it captured, which could otherwise form a reference cycle with
  // the button.
  handler_ = nullptr;
  activeFilter_.reset();
  Panel::teardown();
}

}  // namespace qv
