/*
 * Plays a skin's movie clip as a panel graphic and fades it by its alpha. render starts the clip,
 * show and hide stop the fade in progress before starting their own, and hide ends in clean, after
 * which the next show renders again.
 */
#include "ui/effects/SmallPreloader.h"

#include "platform/display/MovieClip.h"
#include "platform/tween/TweenGroup.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<SmallPreloader> SmallPreloader::create() {
  return make<SmallPreloader>();
}

void SmallPreloader::configure(const Config& config) {
  setGraphic(UiSkins::clip(kSkin));
  Panel::configure(config);
}

SmallPreloader::~SmallPreloader() = default;

void SmallPreloader::render() {
  Panel::render();
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(graphic())) clip->play();
}

void SmallPreloader::doSize() {
  // A box of 100 by 60 puts the panel at (50, 30), the place for a clip drawn around its own
  // origin.
  setX(width() / 2);
  setY(height() / 2);
  Panel::doSize();
}

void SmallPreloader::show() {
  // A fade-out left running would clean the preloader that is now to be shown.
  if (tween_) tween_->stop();
  if (!rendered() || cleaned()) render();
  Panel::show();
  if (UiContext::current().allowUIAnimations())
    fadeTo(1, false);
  else if (graphic())
    graphic()->setAlpha(1);
}

void SmallPreloader::hide() {
  if (tween_) tween_->stop();
  if (UiContext::current().allowUIAnimations())
    fadeTo(0, true);
  else
    clean();
}

void SmallPreloader::fadeTo(double alpha, bool thenClean) {
  if (!graphic()) return;
  tween_ = TweenGroup::create();
  // The preloader owns the tween, so the callback holds it weakly to avoid a cycle.
  std::weak_ptr<SmallPreloader> weak = selfAs<SmallPreloader>();
  auto property =
      TweenProperty::accessor(graphic(), "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
  tween_->to({property.to(alpha)},
             {.duration = kFadeSeconds, .ease = Ease::sineIn, .onComplete = [weak, thenClean] {
                auto self = weak.lock();
                if (self && !self->destroyed() && thenClean) self->clean();
              }});
}

void SmallPreloader::teardown() {
  if (auto tween = std::exchange(tween_, nullptr)) tween->dispose();
  // The clip is stopped before the panel's own teardown, while graphic() can still be asked for
  // it.
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(graphic())) clip->stop();
  Panel::teardown();
}

}  // namespace qv
