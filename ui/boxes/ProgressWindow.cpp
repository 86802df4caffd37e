/*
 * Shows a bar that pulses while the amount is unknown and fills to a percentage once it is
 * measured. The percentage comes from a countdown, a followed download pool or a direct
 * setProgress() call, which stores it and scales the fill. setProgressMode() picks the bar's frame
 * and starts or stops the pulse. configure() sets all this up in an order its steps depend on, and
 * teardown() cuts the sources off before the base class takes the window apart.
 */
#include "ui/boxes/ProgressWindow.h"

#include <algorithm>
#include <cmath>

#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Timer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/boxes/BoxSkin.h"
#include "ui/boxes/DownloadProgress.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
constexpr int kMeasuredFrame = 1;
constexpr int kBusyFrame = 2;
constexpr double kBusyPulseSeconds = 1.2;
constexpr double kBusyPulseAlpha = 0.55;
constexpr double kBusyPulseSteps = 6;

// Each step of the pulse redraws the bar and presents the whole frame, which software GL pays for
// in full, so the pulse moves five times a second instead of every frame.
double steppedPulse(double t) {
  // Rounds t to the nearest sixth before easing: 0.4 becomes 2/6 and stays there until t reaches
  // 2.5/6.
  return Ease::sineInOut(std::round(t * kBusyPulseSteps) / kBusyPulseSteps);
}
}  // namespace

std::shared_ptr<ProgressWindow> ProgressWindow::create(const Config& config) {
  return make<ProgressWindow>(config);
}

ProgressWindow::ProgressWindow() : busyPulse_(TweenGroup::create()) {}
ProgressWindow::~ProgressWindow() = default;

int ProgressWindow::baseZIndex() const {
  return band_ > 0 ? band_ : ModalWindow::baseZIndex();
}

void ProgressWindow::configure(const Config& config) {
  // Stored before the base class configures, so baseZIndex() already answers with the requested
  // band.
  band_ = config.band;
  ModalWindow::configure(config);
  setVisual(UiSkins::clip(kSkin));
  // The heading's place is recorded before any setHeading() call, since writing a heading resizes
  // the field.
  if (auto field = BoxSkin::child<TextField>(visual(), "heading"))
    headingBox_ = {field->x(), field->y(), field->width(), field->height()};
  if (!config.heading.empty()) setHeading(config.heading);
  if (!config.loaderHeading.empty()) loaderHeading_ = config.loaderHeading;
  if (config.timeout > 0) {
    timeout_ = config.timeout;
    // The timeout is a number of ticks of kTickMs each. When they run out the "timeout" callback
    // is executed; the window is not closed here.
    countdown_ = std::make_unique<Timer>(kTickMs, timeout_);
    std::weak_ptr<ProgressWindow> weak = selfAs<ProgressWindow>();
    countdownSubscriptions_.push_back(
        countdown_->on(TimerEvent::TIMER, weak, [](ProgressWindow& self, TimerEvent&) { self.tick(); }));
    countdownSubscriptions_.push_back(
        countdown_->on(TimerEvent::TIMER_COMPLETE, weak,
                       [](ProgressWindow& self, TimerEvent&) { self.callbackManager().execute("timeout"); }));
  }
  if (config.loaderPool) follow(config.loaderPool);
  if (config.progress) progress_ = *config.progress;

  // With no language loaded the heading falls back to the built-in text, and an unset loader
  // heading stays empty, so measured mode leaves the heading alone.
  const bool languageLoaded = UiContext::current().textSource() != nullptr;
  if (loaderHeading_.empty() && languageLoaded)
    loaderHeading_ = ClipUtil::languageText("progress_window_downloading");
  if (heading_.empty())
    setHeading(languageLoaded ? ClipUtil::languageText("progress_window_loading") : kDefaultHeading);

  if (auto clip = std::dynamic_pointer_cast<MovieClip>(visual())) clip->stop();
  // Runs after both headings are settled, because entering measured mode replaces the heading with
  // the loader heading. A window with a timeout therefore starts out measured.
  setProgressMode(timeout_ > 0);
  showFill();
  if (countdown_) countdown_->start();
  alignCenter();
  if (config.closeOnDisconnect)
    if (auto connection = ServerLink::connection())
      disconnectSubscription_ = connection->on(ConnectionEvent::ON_DISCONNECT,
                                               std::weak_ptr<ProgressWindow>(selfAs<ProgressWindow>()),
                                               [](ProgressWindow& self, ConnectionEvent&) { self.close(); });
}

std::shared_ptr<MovieClip> ProgressWindow::progressBar() const {
  return BoxSkin::child<MovieClip>(visual(), "progressBar");
}

void ProgressWindow::setHeading(const std::string& text) {
  heading_ = text;
  // An empty text is remembered, but the field keeps what it shows.
  if (text.empty()) return;
  if (auto field = BoxSkin::child<TextField>(visual(), "heading")) {
    // Each heading fits the skin's place for it, not the one before it.
    field->setAutoSize(TextField::AutoSize::None);
    field->setX(headingBox_.x);
    field->setWidth(headingBox_.width);
    BoxSkin::writeHeading(*field, text);
  }
}

void ProgressWindow::setProgress(double percent) {
  progress_ = percent;
  showFill();
}

void ProgressWindow::showFill() {
  auto bar = progressBar();
  // Only the drawn scale is limited: 37 gives 0.37, 140 gives 1 and -5 gives 0, while progress_
  // keeps the value as passed.
  if (auto fill = bar ? bar->getChildByName("fill") : nullptr)
    fill->setScaleX(std::clamp(progress_ / 100, 0.0, 1.0));
}

void ProgressWindow::setProgressMode(bool measured) {
  // Only the change from busy to measured swaps the heading, so repeated pool notices do not
  // overwrite one set later.
  bool switched = measured && !progressMode_;
  progressMode_ = measured;
  if (auto bar = progressBar()) {
    bar->gotoAndStop(measured ? kMeasuredFrame : kBusyFrame);
    // The fill is looked up and scaled again because the new frame can carry a fill of its own.
    showFill();
  }
  if (switched && !loaderHeading_.empty()) setHeading(loaderHeading_);
  if (measured)
    busyPulse_->stop();
  else
    pulseBusyBar();
}

void ProgressWindow::pulseBusyBar() {
  auto bar = progressBar();
  auto fill = bar ? bar->getChildByName("fill") : nullptr;
  // With animations off the bar simply rests on its busy frame.
  if (!fill || !UiContext::current().allowUIAnimations()) return;
  auto alpha = TweenProperty::accessor(fill, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
  // The alpha runs from 1 to 0.55 and back, 2.4 seconds for the round trip, until the group is
  // stopped or disposed.
  busyPulse_->to(
      {alpha.fromTo(1, kBusyPulseAlpha)},
      {.duration = kBusyPulseSeconds, .ease = steppedPulse, .repeat = Animation::kEndless, .yoyo = true});
}

void ProgressWindow::follow(const std::shared_ptr<DownloadProgress>& pool) {
  followingPool_ = true;
  std::weak_ptr<ProgressWindow> weak = selfAs<ProgressWindow>();
  // A destroyed window can still be held by someone, so a successful lock alone is not enough.
  auto alive = [weak]() -> std::shared_ptr<ProgressWindow> {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
  };
  poolSubscriptions_.push_back(pool->onProgress([alive](double percent) {
    auto self = alive();
    if (!self || !self->followingPool_) return;
    self->setProgressMode(true);
    self->setProgress(percent);
  }));
  poolSubscriptions_.push_back(pool->onAllLoaded([alive, weak] {
    auto self = alive();
    if (!self || !self->followingPool_) return;
    self->setProgress(100);
    // Notices that arrive before the deferred clear are ignored through this flag. Clearing the
    // subscriptions right here would drop the one whose listener is still running.
    self->followingPool_ = false;
    // Not from inside the pool's own notice.
    Loop::main().defer([weak] {
      if (auto later = weak.lock()) later->poolSubscriptions_.clear();
    });
  }));
}

void ProgressWindow::tick() {
  if (!countdown_ || timeout_ <= 0) return;
  // After 3 of 12 ticks this shows 25 percent; the guard above also rules out a division by zero.
  setProgress(100.0 * countdown_->currentCount() / timeout_);
}

void ProgressWindow::render() {
  if (destroyed()) return;
  createBackground();
  ModalWindow::render();
}

void ProgressWindow::createBackground() {
  if (visual()) BoxSkin::fillBackground(*visual(), kBackground);
}

void ProgressWindow::teardown() {
  // Subscriptions go first, so no pool notice or tick reaches the window while the rest is taken
  // down.
  poolSubscriptions_.clear();
  countdownSubscriptions_.clear();
  if (countdown_) countdown_->stop();
  disconnectSubscription_.cancel();
  busyPulse_->dispose();
  ModalWindow::teardown();
}

}  // namespace qv
