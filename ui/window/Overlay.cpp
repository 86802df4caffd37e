/*
 * Covers the stage with a rectangle that starts at alpha 0 and coordinates with other overlays
 * through the registry in the current WindowStack. show renders the overlay if needed, then either
 * waits on a one-shot timer or, when the registry is not empty, goes straight to
 * onOverlayTimerComplete. There the overlay hides the newest registered one, joins the registry
 * and starts its show animation. teardown stops the timer, leaves the registry and makes the
 * newest remaining overlay visible again.
 */
#include "ui/window/Overlay.h"

#include "platform/display/Sprite.h"
#include "platform/lifetime/LiveList.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
LiveList<Overlay>& registry() {
  auto& overlays = WindowStack::current().overlays();
  return overlays;
}

// The newest registered overlay that is not destroyed.
std::shared_ptr<Overlay> newest() {
  auto last = registry().newest();
  // A destroyed newest entry gives null; older entries are not searched.
  return last && !last->destroyed() ? last : nullptr;
}
}  // namespace

std::shared_ptr<Overlay> Overlay::create() {
  return make<Overlay>();
}

void Overlay::built() {
  Window::built();
  // The fades below change the alpha of visual() itself, so no snapshot may stand in for it.
  setAllowBitmapCache(false);
  auto cover = Sprite::create();
  cover->setAlpha(0);
  setVisual(cover);
  drawCover();
}

Overlay::~Overlay() = default;

void Overlay::drawCover() {
  auto cover = std::dynamic_pointer_cast<Sprite>(visual());
  if (!cover) return;
  cover->graphics().clear();
  cover->graphics().beginFill(UiConfig::WINDOW_BACKGROUND_COLOR);
  cover->graphics().drawRect(0, 0, stageWidth() + 10, stageHeight() + 10);
  cover->graphics().endFill();
}

void Overlay::afterResize() {
  Window::afterResize();
  drawCover();  // a new stage size is covered again
}

bool Overlay::registered() const {
  return registry().contains(this);
}

std::vector<std::shared_ptr<Overlay>> Overlay::overlays() {
  return registry().items();
}

void Overlay::resetForTesting() {
  registry().clear();
}

void Overlay::show() {
  if (closed() || destroyed()) return;
  if (!rendered()) {
    Window::show();  // renders; render shows it again through here
    return;
  }
  if (!registry().empty()) {
    onOverlayTimerComplete();
    return;
  }
  if (overlayTimer_) return;  // already waiting
  overlayTimer_ = std::make_unique<Timer>(kWaitMs, 1);
  overlayTimerSubscription_ =
      overlayTimer_->on(TimerEvent::TIMER_COMPLETE, std::weak_ptr<Overlay>(selfAs<Overlay>()),
                        [](Overlay& self, TimerEvent&) { self.onOverlayTimerComplete(); });
  overlayTimer_->start();
}

void Overlay::onOverlayTimerComplete() {
  // A closed overlay never takes its place: it would hide the one below while it goes.
  if (closed() || destroyed()) return;
  if (!registered()) registerOverlay(selfAs<Overlay>());
  Window::show();
}

void Overlay::registerOverlay(const std::shared_ptr<Overlay>& overlay) {
  // Must run before add, or newest would return the overlay being added and hide it.
  if (auto previous = newest(); previous && previous->visual()) previous->visual()->setVisible(false);
  registry().add(overlay);
}

void Overlay::unregisterOverlay(const Overlay& overlay) {
  // An overlay closed during its wait was not registered, so the visibility of the others stays as
  // it is.
  if (!registry().remove(&overlay)) return;
  if (auto previous = newest(); previous && previous->visual()) previous->visual()->setVisible(true);
}

void Overlay::animateShow() {
  // Another registered overlay already does the dimming, so this one takes its final alpha without
  // a second fade.
  if (registry().size() > 1)
    onWindowShowComplete();
  else
    Window::animateShow();
}

std::shared_ptr<Animation> Overlay::createShowTimeline() {
  // Without a start value the fade goes on from the present alpha.
  return fadeAlpha(visual(), std::nullopt, kDimAlpha, kDimSeconds);
}

void Overlay::onWindowShowComplete() {
  if (destroyed()) return;
  if (visual()) visual()->setAlpha(kDimAlpha);
  Window::onWindowShowComplete();
}

void Overlay::animateHide() {
  // One still in its wait was never seen: a fade from nothing would only eat taps meanwhile.
  if (registry().size() > 1 || !registered())
    onWindowHideComplete();
  else
    Window::animateHide();
}

std::shared_ptr<Animation> Overlay::createHideTimeline() {
  return fadeAlpha(visual(), std::nullopt, 0.0, kLightenSeconds);
}

void Overlay::teardown() {
  overlayTimerSubscription_.cancel();
  if (overlayTimer_) overlayTimer_->stop();
  overlayTimer_.reset();
  unregisterOverlay(*this);
  Window::teardown();
}

}  // namespace qv
