/*
 * Turns pointer presses on a skinned track, bar and two arrows into a scroll percentage from 0 to
 * 100, and places the bar from a percentage handed in. A press starts a per-frame listener that
 * runs updateBar until the stage reports the release; updateBar moves the bar, derives the
 * percentage from its place and announces it. contentUpdate goes the other way and announces
 * nothing, so an owner may answer an announcement with it without starting a loop. The bar's
 * length and step come from contentUpdate, so it has to run before the arrows can move anything.
 */
#include "ui/scroll/ScrollBar.h"

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "ui/base/UiContext.h"
#include "ui/component/ComponentEvent.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<ScrollBar> ScrollBar::create(const Config& config) {
  return make<ScrollBar>(config);
}

// Falls back from the given clip to the named skin and then to an empty sprite, so skin_ is
// non-null from here on, while its four parts may each be null. It needs an owning shared_ptr to
// exist already, since weak_from_this() is empty inside a constructor.
void ScrollBar::configure(const Config& config) {
  horizontal_ = config.horizontal;
  skin_ = config.scrollClip;
  if (!skin_)
    skin_ = std::dynamic_pointer_cast<DisplayObjectContainer>(
        UiSkins::instantiate(horizontal_ ? "ScrollerHorizontal" : "ScrollerVertical"));
  if (!skin_) skin_ = Sprite::create();
  track_ = skin_->getChildByName("track");
  bar_ = skin_->getChildByName("bar");
  startArrow_ = skin_->getChildByName(horizontal_ ? "left" : "up");
  endArrow_ = skin_->getChildByName(horizontal_ ? "right" : "down");
  if (horizontal_)
    height = skin_->height();
  else
    width = skin_->width();
  if (bar_) setBarPos(trackPos());
  press_ = skin_->on(MouseEvent::kMouseDown, weak_from_this(),
                     [](ScrollBar& self, MouseEvent& event) { self.press(event); });
}

ScrollBar::~ScrollBar() {
  destroy();
}

double ScrollBar::trackPos() const {
  return track_ ? (horizontal_ ? track_->x() : track_->y()) : 0;
}
double ScrollBar::trackSize() const {
  return track_ ? (horizontal_ ? track_->width() : track_->height()) : 0;
}
double ScrollBar::barPos() const {
  return bar_ ? (horizontal_ ? bar_->x() : bar_->y()) : 0;
}
double ScrollBar::barSize() const {
  return bar_ ? (horizontal_ ? bar_->width() : bar_->height()) : 0;
}

// A size of 0 or less hides the track and gives it a length of 1; setBarSize treats the bar alike.
void ScrollBar::setTrackSize(double value) {
  if (!track_) return;
  track_->setVisible(value > 0);
  if (horizontal_)
    track_->setWidth(value > 0 ? value : 1);
  else
    track_->setHeight(value > 0 ? value : 1);
}

void ScrollBar::setBarSize(double value) {
  if (!bar_) return;
  bar_->setVisible(value > 0);
  if (horizontal_)
    bar_->setWidth(value > 0 ? value : 1);
  else
    bar_->setHeight(value > 0 ? value : 1);
}

void ScrollBar::setBarPos(double value) {
  if (!bar_) return;
  if (horizontal_)
    bar_->setX(value);
  else
    bar_->setY(value);
}

void ScrollBar::setScrollPercentage(double value) {
  scrollPercentage_ = std::clamp(value, 0.0, 100.0);
}

void ScrollBar::doSize() {
  if (startArrow_ && endArrow_) {
    if (horizontal_) {
      endArrow_->setX(width - endArrow_->width());
      setTrackSize(endArrow_->x() - startArrow_->width() - 2);
    } else {
      endArrow_->setY(height - endArrow_->height());
      // With a height of 200 and arrows 16 high, the end arrow goes to 184 and the track gets 184
      // - 16 - 2 = 166. The bar keeps its old length and place until the next contentUpdate.
      setTrackSize(endArrow_->y() - startArrow_->height() - 2);
    }
  }
  skin_->setPosition(x, y);
}

void ScrollBar::renderTo(const std::shared_ptr<DisplayObjectContainer>& container) {
  container->addChild(skin_);
}

void ScrollBar::cleanFrom(const std::shared_ptr<DisplayObjectContainer>& container) {
  if (skin_->parentObject() == container.get()) container->removeChild(skin_);
}

void ScrollBar::contentUpdate(const ContentParams& params) {
  setScrollPercentage(params.scrollPercentage);
  double window = horizontal_ ? params.width : params.height;
  double content = horizontal_ ? params.contentWidth : params.contentHeight;
  double track = trackSize();
  double length = content > 0 ? track * window / content : track;
  // The bar's travel relates to the content's travel as track to content, so this step moves the
  // content 5 units. Track 200, window 250, content 1000: the bar is 50 long and the step is 1; 1
  // of its 150 units of travel is 5 of the content's 750.
  clickOffset_ = content > 0 ? track / content * 5 : 0;
  setBarSize(std::min(length, track));
  contentFits_ = content <= window + kFitSlack;
  placeBarByPercentage();
  updateVisibility();
}

void ScrollBar::placeBarByPercentage() {
  // Track at 18, 166 long, bar 46 long, 50 percent: 18 + 120 * 50 / 100 = 78.
  setBarPos(trackPos() + (trackSize() - barSize()) * scrollPercentage_ / 100);
  constrainBar();
}

void ScrollBar::constrainBar() {
  double lowest = trackPos();
  double highest = trackPos() + trackSize() - barSize();
  // A bar longer than the track would put highest below lowest, which std::clamp does not allow;
  // the bar then rests at the track's start.
  setBarPos(std::clamp(barPos(), lowest, std::max(lowest, highest)));
}

// The bar disappears when all the content fits. The sizes decide, not the bar's length against the
// track's: scaling the bar's skin leaves it a rounding error short of a track it should fill.
void ScrollBar::updateVisibility() {
  skin_->setVisible(!contentFits_);
}

void ScrollBar::scrollTo(double percentage) {
  setScrollPercentage(percentage);
  placeBarByPercentage();
  updateVisibility();
  announce();
}

void ScrollBar::offsetTo(double step, int count) {
  updateBar(step > 0 ? clickOffset_ * count : -clickOffset_ * count);
}

// A held arrow replaces the offset passed in. A drag is placed from the values saved at the press,
// not from the bar's present place, so a contentUpdate between two frames cannot make it drift.
// With neither a drag nor an offset it returns before announcing.
void ScrollBar::updateBar(double offset) {
  if (destroyed_) return;
  if (scrollForward_) offset = -clickOffset_;
  if (scrollBackward_) offset = clickOffset_;
  if (drag_) setBarPos(startPointBar_ + curPoint_ - startPoint_);
  if (offset != 0) setBarPos(barPos() + offset);
  if (!drag_ && offset == 0) return;
  constrainBar();
  double travel = trackSize() - barSize();
  // Inverse of placeBarByPercentage; a bar that fills its track has no travel and reports 0
  // instead of dividing by zero.
  setScrollPercentage(travel > 0 ? (barPos() - trackPos()) / travel * 100 : 0);
  announce();
}

void ScrollBar::announce() {
  ComponentEvent notice(ComponentEvent::ON_SCROLL_BAR_CHANGE,
                        Params{{"scrollPercentage", scrollPercentage_}});
  dispatchEvent(notice);
}

double ScrollBar::pointerAlong() const {
  auto stage = skin_->stage();
  if (!stage) return 0;
  Point p = stage->pointerPosition();
  double scale = UiContext::current().scaleCoef();
  // Stage coordinates are divided by the UI scale to match the units of the bar's position: at
  // scale 2, a pointer move of 30 moves the bar 15.
  return (horizontal_ ? p.x : p.y) / scale;
}

// Arrows are tested first, by event target, then the bar by its area; a press elsewhere on the
// skin starts nothing. An arrow calls updateBar at once, so even a press shorter than a frame
// makes one step.
void ScrollBar::press(MouseEvent& event) {
  if (destroyed_) return;
  auto* target = DisplayObject::targetOf(event);
  auto within = [target](const std::shared_ptr<DisplayObject>& part) {
    return part && target && (target == part.get() || target->isDescendantOf(*part));
  };
  startPointBar_ = barPos();
  if (within(startArrow_)) {
    scrollForward_ = true;
    startListening();
    updateBar(0);
  } else if (within(endArrow_)) {
    scrollBackward_ = true;
    startListening();
    updateBar(0);
  } else if (bar_ && bar_->visible() && bar_->hitTestPoint(event.stageX(), event.stageY())) {
    drag_ = true;
    startPoint_ = curPoint_ = pointerAlong();
    startListening();
  }
}

void ScrollBar::startListening() {
  frames_ = Loop::main().onFrame([weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    if (self->drag_) self->curPoint_ = self->pointerAlong();
    self->updateBar(0);
  });
  // The release is heard on the stage because the pointer may have left the skin by then.
  if (auto stage = skin_->stage())
    stageRelease_ = stage->on(MouseEvent::kMouseUp, weak_from_this(),
                              [](ScrollBar& self, MouseEvent&) { self.release(); });
}

void ScrollBar::release() {
  frames_.cancel();
  stageRelease_.cancel();
  drag_ = scrollForward_ = scrollBackward_ = false;
}

// The flag makes a second call, such as the destructor's, do nothing. skin_ is kept, so cleanFrom
// still works afterwards, and the position and size getters return 0 once the parts are gone.
void ScrollBar::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  release();
  press_.cancel();
  track_.reset();
  bar_.reset();
  startArrow_.reset();
  endArrow_.reset();
}

}  // namespace qv
