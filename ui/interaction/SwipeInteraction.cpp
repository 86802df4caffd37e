#include "ui/interaction/SwipeInteraction.h"

#include <cmath>
#include <cstdlib>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<SwipeInteraction> SwipeInteraction::create(const Config& config) {
  return make<SwipeInteraction>(config);
}

SwipeInteraction::~SwipeInteraction() = default;

void SwipeInteraction::configure(const Config& config) {
  callbacks_.setCallbacks(config.callbacks);
  callbacks_.setEvents(config.events);
  bitmapCache_ = config.bitmapCache;
  holdReturn_ = config.holdVfRetrunAnimation;
  if (config.visualFeedbackClass) {
    feedbackObject_ = config.visualFeedbackClass();
    feedbackIsMade_ = feedbackObject_ != nullptr;
  } else {
    feedbackObject_ = config.visualFeedbackTarget;
  }
  if (feedbackObject_) animations_ = TweenGroup::create();
  target_ = config.target;
  if (target_)
    press_ =
        target_->on(MouseEvent::kMouseDown, weak_from_this(), [](SwipeInteraction& self, MouseEvent& event) {
          self.start({event.stageX(), event.stageY()});
        });
}

std::shared_ptr<DisplayObject> SwipeInteraction::feedback() const {
  if (snapshotShown_) return snapshot_;
  return feedbackObject_;
}

bool SwipeInteraction::returning() const {
  return returnAnimation_ && returnAnimation_->running();
}

bool SwipeInteraction::tracksHorizontal() const {
  return callbacks_.has("left") || callbacks_.has("right") || callbacks_.has("all");
}

bool SwipeInteraction::tracksVertical() const {
  return callbacks_.has("up") || callbacks_.has("down") || callbacks_.has("all");
}

std::shared_ptr<Stage> SwipeInteraction::trackingStage() const {
  if (target_ && target_->onStage()) return target_->stage();
  if (auto layer = UiContext::current().uiLayer()) return layer->stage();
  return nullptr;
}

void SwipeInteraction::start(Point devicePosition) {
  if (destroyed_) return;
  auto stage = trackingStage();
  if (!stage) return;  // nowhere to follow the pointer
  double scale = UiContext::current().scaleCoef();
  startPoint_ = Point{devicePosition.x / scale, devicePosition.y / scale};
  finished_ = false;
  if (swiped_ && returning()) {
    // The previous gesture's feedback must be home before this one takes the home position.
    auto animation = std::exchange(returnAnimation_, nullptr);
    animation->kill();
    completeReturn(false);
    if (destroyed_) return;
  }
  swiped_ = false;
  if (feedbackIsMade_) {
    if (auto layer = UiContext::current().uiLayer()) layer->addChild(feedbackObject_);
    feedbackObject_->setPosition(startPoint_->x, startPoint_->y);
    feedbackObject_->setVisible(false);
    feedbackObject_->setAlpha(1);
  }
  if (feedbackObject_) {
    vfx_ = static_cast<int>(feedbackObject_->x());
    vfy_ = static_cast<int>(feedbackObject_->y());
    homeTaken_ = true;
  }
  stage_ = stage;
  auto weak = weak_from_this();
  release_ = stage->on(MouseEvent::kMouseUp, weak, [](SwipeInteraction& self, MouseEvent&) {
    self.stopTracking();
    self.doReturnAnimation();
  });
  frame_ =
      stage->on(DisplayEvents::kEnterFrame, weak, [](SwipeInteraction& self, Event&) { self.onFrame(); });
}

void SwipeInteraction::onFrame() {
  auto stage = stage_.lock();
  if (!startPoint_ || !stage || destroyed_) return;
  auto keep = shared_from_this();
  double scale = UiContext::current().scaleCoef();
  Point pointer = stage->pointerPosition();
  int dx = static_cast<int>(pointer.x / scale - startPoint_->x);
  int dy = static_cast<int>(pointer.y / scale - startPoint_->y);
  bool horizontal = tracksHorizontal();
  bool vertical = tracksVertical();
  if (!swiping_) {
    if (bitmapCache_ && ((horizontal && std::abs(dx) > 1) || (vertical && std::abs(dy) > 1))) takeSnapshot();
    if (std::abs(dx) <= SWIPE_TOLERANCE && std::abs(dy) <= SWIPE_TOLERANCE) return;  // still a tap
    if ((std::abs(dx) > SWIPE_TOLERANCE && !horizontal) || (std::abs(dy) > SWIPE_TOLERANCE && !vertical)) {
      stopTracking();  // left to whatever scrolls along that axis
      return;
    }
    beginSwipe();
  }
  if (auto moving = feedback(); moving && moving->visible()) {
    if (horizontal) moving->setX(vfx_ + dx);
    if (vertical) moving->setY(vfy_ + dy);
  }
  if (report(dx, dy)) {
    if (destroyed_) return;
    stopTracking();
    if (!holdReturn_) doReturnAnimation();
  }
}

void SwipeInteraction::beginSwipe() {
  if (bitmapCache_ && snapshot_ && !snapshotShown_ && feedbackObject_) {
    if (auto parent = feedbackObject_->parent()) {
      snapshot_->setPosition(feedbackObject_->x(), feedbackObject_->y());
      parent->addChildAt(snapshot_, parent->getChildIndex(*feedbackObject_) + 1);
      feedbackObject_->setVisible(false);
      snapshotShown_ = true;
    }
  }
  if (auto moving = feedback()) moving->setVisible(true);
  swiping_ = true;
  swiped_ = true;
}

bool SwipeInteraction::report(int dx, int dy) {
  const char* direction = nullptr;
  if (callbacks_.has("all")) {
    if (std::abs(dx) > SWIPE_LENGTH || std::abs(dy) > SWIPE_LENGTH) direction = "all";
  } else {
    if (tracksHorizontal()) {
      if (dx > SWIPE_LENGTH)
        direction = "right";
      else if (dx < -SWIPE_LENGTH)
        direction = "left";
    }
    if (!direction && tracksVertical()) {
      if (dy > SWIPE_LENGTH)
        direction = "down";
      else if (dy < -SWIPE_LENGTH)
        direction = "up";
    }
  }
  if (!direction) return false;
  finished_ = true;
  callbacks_.execute(direction);
  return true;
}

void SwipeInteraction::stopTracking() {
  release_.cancel();
  frame_.cancel();
  startPoint_.reset();
  swiping_ = false;
}

void SwipeInteraction::takeSnapshot() {
  if (snapshot_ || !feedbackObject_) return;
  double scale = UiContext::current().scaleCoef();
  // Unmasked for the picture, so the whole object moves even where a mask clips it at home.
  auto mask = feedbackObject_->mask();
  if (mask) feedbackObject_->setMask(nullptr);
  auto pixels = ClipUtil::getBitmapDataSnapshot(*feedbackObject_, Matrix::scaling(scale, scale));
  if (mask) feedbackObject_->setMask(mask);
  if (!pixels) return;
  snapshot_ = Bitmap::create(pixels, true);
  snapshot_->setScale(1 / scale);
}

void SwipeInteraction::doReturnAnimation() {
  if (destroyed_ || !swiped_ || !animations_) return;
  auto moving = feedback();
  if (!moving) return;
  if (returnAnimation_) returnAnimation_->kill();
  std::vector<TweenTrack> tracks;
  if (feedbackIsMade_) {
    tracks.push_back(
        TweenProperty::accessor(moving, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(0));
  } else {
    tracks.push_back(TweenProperty::accessor(moving, "x", &DisplayObject::x, &DisplayObject::setX).to(vfx_));
    tracks.push_back(TweenProperty::accessor(moving, "y", &DisplayObject::y, &DisplayObject::setY).to(vfy_));
  }
  std::weak_ptr<SwipeInteraction> weak = weak_from_this();
  returnAnimation_ = animations_->to(std::move(tracks), {.duration = kReturnSeconds, .onComplete = [weak] {
                                                           auto self = weak.lock();
                                                           if (!self || self->destroyed_) return;
                                                           self->returnAnimation_.reset();
                                                           self->completeReturn(false);
                                                         }});
}

void SwipeInteraction::completeReturn(bool quiet) {
  if (snapshotShown_) {
    snapshotShown_ = false;
    snapshot_->removeFromParent();
    if (auto pixels = snapshot_->bitmapData()) pixels->dispose();
    snapshot_.reset();
    if (feedbackObject_) feedbackObject_->setVisible(true);
  } else if (snapshot_) {
    // Taken but never shown: a later gesture draws a fresh one.
    if (auto pixels = snapshot_->bitmapData()) pixels->dispose();
    snapshot_.reset();
  }
  if (feedbackIsMade_)
    feedbackObject_->removeFromParent();
  else if (feedbackObject_ && homeTaken_)
    feedbackObject_->setPosition(vfx_, vfy_);
  if (!quiet) callbacks_.execute("swipeEnd");
}

void SwipeInteraction::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  auto keep = weak_from_this().lock();
  stopTracking();
  callbacks_.destroy();
  press_.cancel();
  if (returnAnimation_) std::exchange(returnAnimation_, nullptr)->kill();
  if (feedbackObject_) completeReturn(true);
  if (animations_) animations_->dispose();
  animations_.reset();
  feedbackObject_.reset();
  target_.reset();
}

}  // namespace qv
