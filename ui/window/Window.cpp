/*
 * Runs a window's life from first render to disposal, with delayed fades for showing and hiding.
 * render hands the window to the WindowStack and, if showOnRender_ is set, calls show; show and
 * hide pass through runFade, which starts a timeline whose end calls the matching completion
 * method. close sets closed_ and lets the hide run, after which onWindowHideComplete goes on to
 * onWindowCloseComplete, which fires onClose and disposes the window. Derived windows change
 * single steps by overriding the virtual methods that runFade reaches through member pointers.
 */
#include "ui/window/Window.h"

#include "platform/display/DisplayObject.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/window/WindowStack.h"

namespace qv {

std::shared_ptr<Window> Window::create(const Config& config) {
  return make<Window>(config);
}

Window::Window() : windowTween_(TweenGroup::create()) {}

Window::~Window() = default;

void Window::configure(const Config& config) {
  Widget::configure(config);
  if (config.onClose) callbackManager().one("onClose", config.onClose);
  if (config.onOpen) callbackManager().one("onOpen", config.onOpen);
  if (!config.params.empty()) params_ = config.params;
  textSource_ = UiContext::current().textSource();
  allowUIAnimations_ = UiContext::current().allowUIAnimations();
}

void Window::stretchWindow() {
  // The closure calls the virtual method, so a replay runs the derived class's whole
  // stretchWindow, not just this recording step.
  registerCall("stretchWindow", [this] { stretchWindow(); });
}

void Window::render() {
  if (destroyed()) return;
  if (!keptAlive_) {
    WindowStack::current().hold(selfAs<Window>());
    keptAlive_ = true;
  }
  Widget::render();
  if (showOnRender_) show();
}

void Window::show() {
  if (closed_ || destroyed()) return;
  if (!rendered()) {
    Widget::show();  // renders, and a window that shows on render has shown itself
    if (showOnRender_) return;
  } else {
    Widget::show();
  }
  animateShow();
}

void Window::hide() {
  Widget::hide();
  animateHide();
}

void Window::animateShow() {
  runFade(showTimeline_, &Window::killHideAnimation, &Window::onWindowShowStart, &Window::createShowTimeline,
          &Window::onWindowShowComplete);
}

void Window::runFade(std::shared_ptr<Animation>& fade, void (Window::*killOther)(), void (Window::*onStart)(),
                     std::shared_ptr<Animation> (Window::*create)(), void (Window::*onEnd)()) {
  if (!allowUIAnimations_) {
    (this->*onStart)();
    (this->*onEnd)();
    return;
  }
  // A finished fade stays in its slot, so a repeated show starts no new one until a hide empties
  // the slot through killShowAnimation; the same holds the other way round.
  if (fade) return;  // running, or finished and not replaced yet
  (this->*killOther)();
  (this->*onStart)();
  fade = startDelayed((this->*create)(), onEnd);
}

void Window::killHideAnimation() {
  if (auto animation = std::exchange(hideTimeline_, nullptr)) animation->kill();
}

std::shared_ptr<Animation> Window::createShowTimeline() {
  if (allowBitmapCache_) swapWithBitmapSnapshot();
  return fadeAlpha(zOrderVisual(), 0.0, 1.0, kFadeDuration);
}

void Window::onWindowShowStart() {
  if (visual()) visual()->setVisible(true);
}

void Window::onWindowShowComplete() {
  if (destroyed()) return;
  if (allowBitmapCache_) disposeBitmapSnapshot(true);
  // Shown, even when a re-layout during the fade took the snapshot away early.
  if (visual()) visual()->setVisible(true);
  open_ = true;
  callbackManager().execute("onOpen");
}

void Window::animateHide() {
  runFade(hideTimeline_, &Window::killShowAnimation, &Window::onWindowHideStart, &Window::createHideTimeline,
          &Window::onWindowHideComplete);
}

void Window::killShowAnimation() {
  if (auto animation = std::exchange(showTimeline_, nullptr)) animation->kill();
}

std::shared_ptr<Animation> Window::createHideTimeline() {
  if (allowBitmapCache_) {
    // The fresh snapshot goes on from where the fading picture stood.
    double present = zOrderVisual() ? zOrderVisual()->alpha() : 1;
    swapWithBitmapSnapshot();
    if (auto shown = zOrderVisual()) shown->setAlpha(present);
  }
  // A window closed when its show fade stood at 0.4 thus fades from 0.4 to 0, not from 1.
  return fadeAlpha(zOrderVisual(), std::nullopt, 0.0, kFadeDuration);
}

void Window::onWindowHideComplete() {
  if (destroyed()) return;
  if (visual()) visual()->setVisible(false);
  if (allowBitmapCache_) disposeBitmapSnapshot(false);
  if (closed_) onWindowCloseComplete();
}

void Window::close(Callback onClose) {
  if (closed_ || destroyed()) return;
  auto keep = selfAs<Window>();
  // Set before any callback runs, so a close made from onStartClose returns at once. keep holds
  // the object in case a callback drops the last outside reference.
  closed_ = true;
  callbackManager().execute("onStartClose");
  if (destroyed()) return;
  if (onClose) callbackManager().one("onClose", onClose);
  // A hide already under way is left to finish: runFade sees its timeline and returns, and the
  // completion finds closed_ set. A hidden window with no hide running has no completion to wait
  // for, so it closes directly.
  bool hideRunning = hideTimeline_ && hideTimeline_->running();
  if (!rendered() || cleaned() || (hidden() && !hideRunning))
    onWindowCloseComplete();
  else
    animateHide();
}

void Window::onWindowCloseComplete() {
  if (destroyed()) return;
  auto keep = selfAs<Window>();
  callbackManager().execute("onClose");
  dispose();
}

void Window::toggle(std::optional<bool> state) {
  // Without a state this flips, since an empty optional differs from both true and false.
  // toggle(true) on a shown window and toggle(false) on an unrendered one do nothing.
  if (isRendered()) {
    if (hidden() && state != false)
      show();
    else if (state != true)
      hide();
  } else if (state != false) {
    doLayout();
  }
}

void Window::togglePresence() {
  if (isRendered()) {
    if (hidden())
      show();
    else
      hide();
  } else {
    doLayout();
  }
}

std::shared_ptr<Animation> Window::fadeAlpha(const std::shared_ptr<DisplayObject>& target,
                                             std::optional<double> from, double to, double seconds) {
  if (!target) return nullptr;
  auto alpha = TweenProperty::accessor(target, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
  // Applied at once and not left to the tween: startDelayed puts a delay before it, during which
  // the target would still show its old alpha.
  if (from) target->setAlpha(*from);
  return Tween::create({from ? alpha.fromTo(*from, to) : alpha.to(to)},
                       {.duration = seconds, .ease = Ease::linear});
}

std::shared_ptr<Timeline> Window::startDelayed(std::shared_ptr<Animation> animation,
                                               void (Window::*onEnd)()) {
  // A weak reference, because the window holds the timeline and a strong one would form a cycle.
  std::weak_ptr<Window> weak = selfAs<Window>();
  auto timeline = Timeline::create({.delay = kFadeDelay, .onComplete = [weak, onEnd] {
                                      auto self = weak.lock();
                                      if (self && !self->destroyed()) ((*self).*onEnd)();
                                    }});
  if (animation) timeline->add(std::move(animation));
  windowTween_->run(timeline);
  return timeline;
}

void Window::takeWindowIndex(int base, int step) {
  windowIndex_ = ZOrder::getNextWindowIndex(base, step);
  windowIndex_.setOnRenumber([weak = std::weak_ptr<Window>(selfAs<Window>())](int value) {
    if (auto self = weak.lock()) self->applyWindowIndex(value, true);
  });
  // The first value is only stored; a later renumbering also re-sorts the layer.
  applyWindowIndex(windowIndex_.value(), false);
}

void Window::applyWindowIndex(int value, bool reorder) {
  setZOrder(value);
  if (reorder) ZOrder::order(layer());
}

void Window::teardown() {
  windowIndex_.release();
  // The WindowStack may hold the last reference, so keep carries the object through the rest of
  // teardown.
  auto keep = selfAs<Window>();
  if (std::exchange(keptAlive_, false)) WindowStack::current().release(*this);
  textSource_.reset();
  params_ = {};
  windowTween_->dispose();
  killShowAnimation();
  killHideAnimation();
  Widget::teardown();
}

}  // namespace qv
