/*
 * Drives the play button's clip: it switches frames, writes texts, turns the spinner and pulses
 * the heading. Parts are looked up by name when needed and skipped if not found, so a skin may
 * lack some of them. startBlink and stopBlink share one tween group, and each disposes of the
 * previous group before building its own, so two blinks never work on the heading at once.
 */
#include "shell/lobby/PlayButtonDisplay.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenGroup.h"
#include "ui/base/UiContext.h"
#include "ui/skin/SkinParts.h"

namespace qv {

PlayButtonDisplay::PlayButtonDisplay(std::shared_ptr<MovieClip> button) : button_(std::move(button)) {
  // The texts lie on the button, so they are kept from taking the mouse themselves.
  for (const char* text : {"message", "countdown"})
    if (auto field = SkinParts::find<TextField>(button_, text)) field->setMouseEnabled(false);
}

PlayButtonDisplay::~PlayButtonDisplay() {
  // The clip is shared and may outlive this object, so running tweens are ended here.
  if (blink_) blink_->dispose();
}

void PlayButtonDisplay::show(Frame frame) {
  if (!button_) return;
  // The clip moves first, so the lookups below see the parts of the new frame.
  button_->gotoAndStop(frame);
  // The spinner belongs to the search frames.
  if (auto circle = SkinParts::findObject(button_, "circle"))
    circle->setVisible(frame == kSearching || frame == kExpanded);
  if (frame == kIdle)
    if (auto shine = glow()) shine->setVisible(false);
}

// Starts or stops the circle's animation; whether it can be seen is up to show. The flag is
// recorded even when the skin has no circle.
void PlayButtonDisplay::spin(bool running) {
  spinning_ = running;
  auto circle = SkinParts::find<MovieClip>(button_, "circle");
  if (!circle) return;
  running ? circle->play() : circle->stop();
}

void PlayButtonDisplay::setMessage(const std::string& text) {
  if (auto field = SkinParts::find<TextField>(button_, "message")) field->setText(text);
}

void PlayButtonDisplay::setCountdown(int value) {
  if (auto field = SkinParts::find<TextField>(button_, "countdown")) field->setText(std::to_string(value));
}

int PlayButtonDisplay::frame() const {
  // 0 means there is no clip, as the frames count from 1.
  return button_ ? button_->currentFrame() : 0;
}

std::string PlayButtonDisplay::textOf(const char* part) const {
  auto field = SkinParts::find<TextField>(button_, part);
  return field ? field->text() : "";
}

std::string PlayButtonDisplay::message() const {
  return textOf("message");
}

std::string PlayButtonDisplay::countdown() const {
  return textOf("countdown");
}

std::shared_ptr<DisplayObject> PlayButtonDisplay::heading() const {
  return SkinParts::findObject(button_, "heading");
}

std::shared_ptr<DisplayObject> PlayButtonDisplay::glow() const {
  return SkinParts::findObject(button_, "blinkGlow");
}

namespace {
// The heading's red, green and blue offsets, as one value.
TweenProperty colourOffset(const std::shared_ptr<DisplayObject>& heading) {
  // The getter reads red alone because the setter writes the same value to all three channels.
  // Both lambdas hold the heading weakly, so a tween does not keep it alive; once it is gone the
  // getter gives 0 and the setter does nothing.
  return TweenProperty(
      std::weak_ptr<const void>(heading), heading.get(), "colourOffset",
      [weak = std::weak_ptr<DisplayObject>(heading)] {
        auto target = weak.lock();
        return target ? target->colorTransform().redOffset : 0.0;
      },
      [weak = std::weak_ptr<DisplayObject>(heading)](double offset) {
        if (auto target = weak.lock()) {
          ColorTransform lit = target->colorTransform();
          lit.redOffset = lit.greenOffset = lit.blueOffset = offset;
          target->setColorTransform(lit);
        }
      });
}

TweenProperty opacity(const std::shared_ptr<DisplayObject>& glow) {
  return TweenProperty::accessor(glow, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
}
}  // namespace

void PlayButtonDisplay::startBlink() {
  auto title = heading();
  auto shine = glow();
  // A start during a blink is ignored; going on would store the already emptied filter list over
  // the saved one.
  if (blinking_ || !title) return;
  if (shine) {
    shine->setVisible(true);
    shine->setCacheAsBitmap(true);
  }
  headingFilters_ = title->filters();
  title->setFilters({});
  blinking_ = true;
  if (blink_) blink_->dispose();
  blink_ = TweenGroup::create();
  Tween::Config config{.duration = kBlinkSeconds};
  // With animations the offset runs from 0 to 220 and back, one second each way, until stopped.
  // Without them it runs once and the heading stays lit at 220 until stopBlink.
  if (UiContext::current().allowUIAnimations()) {
    config.repeat = Animation::kEndless;
    config.yoyo = true;
  }
  blink_->to({colourOffset(title).fromTo(0, kBlinkColourOffset)}, config);
  if (shine) blink_->to({opacity(shine).fromTo(0, kBlinkGlowAlpha)}, config);
}

void PlayButtonDisplay::stopBlink() {
  auto title = heading();
  if (!blinking_ || !title) return;
  blinking_ = false;
  if (blink_) blink_->dispose();
  blink_ = TweenGroup::create();
  auto shine = glow();
  std::weak_ptr<DisplayObject> weakTitle = title, weakShine = shine;
  // Runs when the fade has ended, so the glow is not hidden while still visible. It holds weak
  // pointers and its own copy of the filters, and so needs nothing from this object.
  blink_->setOnComplete([weakTitle, weakShine, filters = headingFilters_] {
    if (auto shown = weakShine.lock()) shown->setVisible(false);
    if (auto kept = weakTitle.lock()) kept->setFilters(filters);
  });
  const Tween::Config config{.duration = kBlinkSeconds};
  // The fade starts from the current offset: a heading caught at 110 goes from 110 to 0 without a
  // jump.
  blink_->to({colourOffset(title).to(0)}, config);
  if (shine) blink_->to({opacity(shine).to(0)}, config);
}

}  // namespace qv
