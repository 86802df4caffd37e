/*
 * Plays a movie clip above a card by timer instead of letting the clip run itself. render() puts
 * the clip on the target's parent, fits it to the card, shows frame 1 and starts a chain in which
 * each tick() sets the next timeout. One timer is pending at a time, and its id in timer_ lets
 * destroy() and the destructor cancel it. After the last frame the chain ends in dispose().
 */
#include "threeD/effects/ClipCardEffect.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "platform/display/DisplayObjectContainer.h"

namespace qv {

ClipCardEffect::FramePace ClipCardEffect::FramePace::application() {
  // Both values are asked for at every tick, so a change in the application's frame timing takes
  // effect while a clip is playing.
  return {[] { return AppManager::instance().frameTargetTime(); },
          [] { return AppManager::instance().nextFrameOffset(); }};
}

ClipCardEffect::ClipCardEffect(std::string className, Config config, std::shared_ptr<MovieClip> clip,
                               FramePace pace)
    : CardEffectBase(std::move(className), std::move(config)),
      clip_(std::move(clip)),
      pace_(std::move(pace)),
      loop_(Loop::main()) {
  if (clip_) effectObject_ = std::dynamic_pointer_cast<MovieClip>(clip_->getChildByName("effectObject"));
}

ClipCardEffect::~ClipCardEffect() {
  // The pending callback holds a bare this and must not outlive the effect.
  loop_.clearTimeout(timer_);
}

// With 10 frames and offset 1, frame 8 leads to 9, but 9 leads to none: the last frame is left to
// tick(), which shows it and then ends the effect. An offset below 1 counts as 1.
std::optional<int> ClipCardEffect::nextFrame(int current, int totalFrames, int offset) {
  const int next = current + std::max(offset, 1);
  if (next < totalFrames) return next;
  return std::nullopt;
}

void ClipCardEffect::render() {
  // A clip that already has a parent is on show, so a second call does not start a second timer
  // chain.
  if (!clip_ || destroyed() || !target() || clip_->parent()) return;
  auto parent = target()->parent();
  if (!parent) return;
  clip_->setMouseEnabled(false);
  clip_->setMouseChildren(false);
  parent->addChildAt(clip_, parent->getChildIndex(*target()) + 1);
  place();
  showFrame(1);
  schedule(pace_.targetMs());
}

void ClipCardEffect::place() {
  auto face = std::dynamic_pointer_cast<DisplayObjectContainer>(target());
  auto card = face ? face->getChildByName("card") : nullptr;
  if (!card) {
    // Without a child named "card" the clip simply fills the effect's area.
    const Rect area = effectRect();
    clip_->setPosition(area.x, area.y);
    clip_->setWidth(area.width);
    clip_->setHeight(area.height);
    return;
  }
  // A drawn face: the clip covers its card, centred over the target.
  const double width = card->width() * target()->scaleX(), height = card->height() * target()->scaleY();
  clip_->setWidth(width);
  clip_->setHeight(height);
  clip_->setPosition(target()->x() + (target()->width() - width) / 2,
                     target()->y() + (target()->height() - height) / 2);
}

void ClipCardEffect::schedule(int delayMs) {
  timer_ = loop_.setTimeout(delayMs, [this] { tick(); });
}

void ClipCardEffect::tick() {
  timer_ = 0;
  if (destroyed() || !clip_) return;
  const int offset = std::max(pace_.offset(), 1);
  if (auto next = nextFrame(clip_->currentFrame(), clip_->totalFrames(), offset)) {
    showFrame(*next);
    // The wait grows with the step: at 16 ms a frame and offset 3, the clip moves three frames and
    // then waits 48 ms.
    schedule(pace_.targetMs() * offset);
    return;
  }
  showFrame(clip_->totalFrames());
  // Gone on the next frame, once the last one has been seen.
  timer_ = loop_.setTimeout(pace_.targetMs(), [this] {
    timer_ = 0;
    dispose();
  });
}

void ClipCardEffect::showFrame(int frame) {
  clip_->gotoAndStop(frame);
  // The child may have fewer frames than the clip; it then rests on its last one.
  if (effectObject_) effectObject_->gotoAndStop(std::min(frame, effectObject_->totalFrames()));
}

void ClipCardEffect::clean() {
  if (clip_) clip_->removeFromParent();
}

void ClipCardEffect::destroy() {
  loop_.clearTimeout(timer_);
  timer_ = 0;
  clip_.reset();
  effectObject_.reset();
  CardEffectBase::destroy();
}

}  // namespace qv
