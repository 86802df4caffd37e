/*
 * Draws one contact as a row with an online icon and a label, and turns gestures on it into the
 * callbacks given in its Config. A click selects, a swipe to the left starts a chat and one to the
 * right opens the details. The row does not carry out these actions itself; it passes itself to
 * the callback. State setters store the value and redraw the part of the skin that shows it.
 */
#include "shell/chat/ContactListContact.h"

#include "core/app/AppManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/interaction/SwipeInteraction.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
bool truthy(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  return false;
}
}  // namespace

std::shared_ptr<ContactListContact> ContactListContact::create(const Config& config) {
  return make<ContactListContact>(config);
}

ContactListContact::~ContactListContact() = default;

void ContactListContact::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  setGraphic(skin_);
  Panel::configure(config);
  calls_ = config;
  const Json& data = config.data;
  // A record that is not an object still gives a usable row, with id 0 and an empty name.
  id_ = data.is_object() ? data.value("id", 0) : 0;
  name_ = data.is_object() ? data.value("name", std::string()) : std::string();
  // Id and name are set above, so a row without a skin can still be looked up; it gets no
  // gestures.
  if (!skin_) return;
  skin_->setName(kNamePrefix + name_);
  // The label's drawn position is remembered once, as the base from which doSize() shifts it.
  if (auto user = SkinParts::findObject(skin_, "user")) labelX_ = user->x();
  setWidth(skin_->width());
  SkinParts::setPresent(skin_, "hover", false);
  setOnline(data.is_object() && truthy(data.value("online", Json())));
  std::weak_ptr<ContactListContact> weak = selfAs<ContactListContact>();
  // Takes a pointer to a Config member, so one lambda serves both swipe directions. The callback
  // is looked up in calls_ when the gesture happens, and an unset one is ignored.
  auto call = [weak](RowCall ContactListContact::Config::*which) {
    return Callback([weak, which] {
      auto self = weak.lock();
      if (self && !self->destroyed() && self->calls_.*which) (self->calls_.*which)(*self);
    });
  };
  auto sensor = SkinParts::findObject(skin_, "sensor");
  SwipeInteraction::Config gesture;
  gesture.target = sensor;
  gesture.visualFeedbackTarget = skin_;
  gesture.events = {{"left", {call(&Config::startChat)}}, {"right", {call(&Config::contactDetails)}}};
  swipe_ = SwipeInteraction::create(gesture);
  if (sensor)
    click_ = sensor->on(MouseEvent::kClick, [weak](MouseEvent&) {
      auto self = weak.lock();
      // The swipe interaction can veto the click, so that a gesture need not end in a selection as
      // well.
      if (!self || self->destroyed() || (self->swipe_ && !self->swipe_->allowClick())) return;
      UiContext::current().playClickSound();
      if (self->calls_.select) self->calls_.select(*self);
    });
}

void ContactListContact::setOnline(bool online) {
  online_ = online;
  // Frame 2 shows the online icon and frame 1 the offline one.
  if (auto icon = SkinParts::find<MovieClip>(skin_, "icon")) icon->gotoAndStop(online ? 2 : 1);
  // An offline contact plays nothing, so its game is cleared before the label is written.
  if (!online) gameType_.clear();
  showLabel();
}

void ContactListContact::setGameType(const std::string& gameType) {
  gameType_ = gameType;
  showLabel();
}

void ContactListContact::showLabel() {
  std::string text = name_;
  if (!gameType_.empty()) {
    // A game without a language text is shown by its raw value: "Ann" with game type "x" then
    // reads "Ann (x)", and just "Ann" when no game is set.
    std::string status = ClipUtil::languageText(kGameStatusKey, gameType_);
    text += " (" + (status.empty() ? gameType_ : status) + ")";
  }
  if (auto field = SkinParts::find<TextField>(skin_, "user")) field->setText(text);
}

std::string ContactListContact::label() const {
  auto field = SkinParts::find<TextField>(skin_, "user");
  return field ? field->text() : std::string();
}

void ContactListContact::setSelected(bool selected) {
  selected_ = selected;
  SkinParts::setPresent(skin_, "hover", selected);
}

void ContactListContact::doSize() {
  const bool mobile = UiContext::current().device().isMobile();
  setHeight(mobile ? MOBILE_SIZE : kDesktopSize);
  if (skin_) {
    if (auto icon = SkinParts::findObject(skin_, "icon")) {
      // The scale is set before the height is used for centring: in a row 60 high, an icon
      // measuring 20 is placed at y = 20.
      icon->setScaleX(mobile ? 2 : 1);
      icon->setScaleY(mobile ? 2 : 1);
      icon->setY((height() - icon->height()) / 2);
    }
    if (auto user = SkinParts::findObject(skin_, "user")) {
      // Counted from labelX_ and not from the current x, so repeated layouts do not add up the
      // mobile shift.
      user->setX(labelX_ + (mobile ? kMobileLabelShift : 0));
      user->setY((height() - user->height()) / 2);
    }
    for (const char* path : {"sensor", "hover"})
      if (auto area = SkinParts::findObject(skin_, path)) {
        area->setWidth(width());
        area->setHeight(height());
      }
  }
  // Each layout pass clears the selection and hides the highlight, so a selection does not outlast
  // a resize.
  setSelected(false);
  Panel::doSize();
}

void ContactListContact::teardown() {
  click_ = {};
  // The member is emptied before destroy() runs, so code reached from there finds no
  // half-destroyed gesture in swipe_.
  if (auto gesture = std::exchange(swipe_, nullptr)) gesture->destroy();
  skin_.reset();
  Panel::teardown();
}

}  // namespace qv
