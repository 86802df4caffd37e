/*
 * Collects the slides of a section's bars in one tween group and ties the next step to that
 * group's completion. The slide methods add tracks, with end points from offScreen; whenDone then
 * either runs the step at once or leaves it with the group. Slides therefore have to be added
 * before whenDone is called, or the step does not wait for them.
 */
#include "ui/effects/SectionSlides.h"

#include "core/section/BaseSection.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "ui/base/UiContext.h"
#include "ui/component/Component.h"

namespace qv {

namespace {
TweenProperty xOf(const std::shared_ptr<Component>& bar) {
  return TweenProperty::accessor(bar, "x", &Component::x, &Component::setX);
}
TweenProperty yOf(const std::shared_ptr<Component>& bar) {
  return TweenProperty::accessor(bar, "y", &Component::y, &Component::setY);
}
}  // namespace

SectionSlides::SectionSlides() : group_(TweenGroup::create()) {}
SectionSlides::~SectionSlides() {
  dispose();
}

bool SectionSlides::animated() {
  return UiContext::current().allowUIAnimations();
}

SectionSlides::Point SectionSlides::offScreen(const Component& bar, Place place) {
  const double stageWidth = UiContext::current().stageWidth(),
               stageHeight = UiContext::current().stageHeight();
  // On a stage 1000 wide, a bar 200 by 50 gets x 1200 for Right, a full bar width past the edge,
  // and (1200, -50) for TopRight. Left, Top, Bottom and Right change one coordinate and keep the
  // other.
  switch (place) {
    case Place::Left:
      return {-bar.width(), bar.y()};
    case Place::Top:
      return {bar.x(), -bar.height()};
    case Place::Bottom:
      return {bar.x(), stageHeight + bar.height()};
    case Place::TopRight:
      return {stageWidth + bar.width(), -bar.height()};
    case Place::Right:
      return {stageWidth + bar.width(), bar.y()};
  }
  return {bar.x(), bar.y()};
}

void SectionSlides::slideIn(const std::shared_ptr<Component>& bar, Place from) {
  if (!bar || !animated()) return;
  Point start = offScreen(*bar, from);
  // The bar's present position is the end of the slide, so it must be laid out before this call.
  group_->to({xOf(bar).fromTo(start.x, bar->x()), yOf(bar).fromTo(start.y, bar->y())});
}

void SectionSlides::slideOut(const std::shared_ptr<Component>& bar, Place to) {
  if (!bar || !animated()) return;
  Point end = offScreen(*bar, to);
  group_->to({xOf(bar).to(end.x), yOf(bar).to(end.y)}, {.duration = kOutSeconds, .ease = Ease::sineIn});
}

void SectionSlides::slideOutToY(const std::shared_ptr<Component>& bar, double y) {
  if (!bar || !animated()) return;
  group_->to({yOf(bar).to(y)}, {.duration = kOutSeconds, .ease = Ease::sineIn});
}

void SectionSlides::run(const std::shared_ptr<Animation>& animation) {
  if (animation) group_->run(animation);
}

void SectionSlides::whenDone(std::function<void()> next) {
  if (!next) return;
  if (!group_->running()) {
    // Clears an earlier callback before running the step, so that one the step itself installs is
    // not wiped.
    group_->setOnComplete(nullptr);
    next();
    return;
  }
  // std::function may be copied; the shared pointer makes all copies share one step.
  auto once = std::make_shared<std::function<void()>>(std::move(next));
  group_->setOnComplete([once] {
    // The step is taken out before it is called, so a further completion, even one during the
    // step, finds nothing to run.
    auto fn = std::move(*once);
    *once = nullptr;
    if (fn) fn();
  });
}

void SectionSlides::whenDone(const std::shared_ptr<BaseSection>& section, void (BaseSection::*step)()) {
  std::weak_ptr<BaseSection> weak = section;
  whenDone([weak, step] {
    if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*step)();
  });
}

void SectionSlides::dispose() {
  if (!group_) return;
  // Cleared first, so that disposing of the group cannot set off the next step.
  group_->setOnComplete(nullptr);
  group_->dispose();
}

}  // namespace qv
