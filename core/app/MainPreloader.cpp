/*
 * Shows a white screen with the logo while the main program loads, then fades it away and hands
 * over. The constructor builds the picture and waits for a frame; load() then runs the loader and
 * starts the hold timer, hideLogo() plays the fade, and finish() drops the picture and calls
 * handOver. A loader error ends this chain: the launcher stays up with the message and never hands
 * over.
 */
#include "core/app/MainPreloader.h"

#include <algorithm>

#include "core/app/LauncherLogo.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"

namespace qv {

namespace {
TweenTrack fadeOut(const std::shared_ptr<DisplayObject>& object) {
  return TweenProperty::accessor(object, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(0);
}
}  // namespace

MainPreloader::MainPreloader(Config config) : config_(std::move(config)) {
  const auto& screen = config_.screen;
  if (screen.osName == "Windows 7") {
    width_ = 800;
    height_ = 480;
  } else {
    // The longer side becomes the width, so a screen reported as 1080 by 1920 is laid out as 1920
    // by 1080.
    width_ = std::max(screen.resolutionX, screen.resolutionY);
    height_ = std::min(screen.resolutionX, screen.resolutionY);
  }
  container_ = Sprite::create();
  container_->setName("launcher");
  auto white = Shape::create();
  white->graphics().beginFill(0xFFFFFF);
  white->graphics().drawRect(0, 0, width_, height_);
  white->graphics().endFill();
  container_->addChild(white);
  logo_ = LauncherLogo::create(height_ * 0.42);
  logo_->setX((width_ - logo_->width()) / 2);
  logo_->setY((height_ - logo_->height()) / 2);
  container_->addChild(logo_);
  cover_ =
      std::make_shared<Cover>(Cover{.setLayerOpacity = config_.setLayerOpacity, .container = container_});
  if (config_.stage) config_.stage->addChild(container_);
  // Cancelled on its first call, so load() runs once, and not from inside the constructor, whose
  // caller has yet to store the launcher.
  firstFrame_ = Loop::main().onFrame([this] {
    firstFrame_.cancel();
    load();
  });
}

MainPreloader::~MainPreloader() {
  lifetime_.end();
  holdTimer_.cancel();
  if (fade_) fade_->kill();
}

void MainPreloader::load() {
  // A missing loader counts as success, as does an empty error text.
  std::string error = config_.loadMainProgram ? config_.loadMainProgram() : std::string();
  if (!error.empty()) {
    showFailure(error);
    if (config_.fail) config_.fail(error);
    return;
  }
  doneLoading_ = true;
  holdTimer_ = Loop::main().after(kHoldMs, [this, alive = lifetime_.watch()] {
    if (!alive) return;
    holdTimer_.cancel();
    doneTimer_ = true;
    hideLogo();
  });
}

void MainPreloader::showFailure(const std::string& message) {
  auto text = TextField::create();
  text->setName("failure");
  TextFormat format;
  // One 36th of the height but at least 14: 1080 gives 30, while 480 would give 13.3 and is raised
  // to 14.
  format.size = std::max(14.0, height_ / 36);
  format.color = 0x8A1C10;
  format.align = TextAlign::Center;
  text->setDefaultTextFormat(format);
  text->setWidth(width_);
  text->setText("The game could not start: " + message);
  text->setY(logo_->y() + logo_->height() + format.size.value_or(14));
  container_->addChild(text);
}

void MainPreloader::hideLogo() {
  if (!doneTimer_ || !doneLoading_) return;
  // The logo goes first, then the cover, half a second each.
  fade_ = Timeline::sequence(
      {Tween::create({fadeOut(logo_)}, {.duration = 0.5}),
       Tween::create({TweenProperty::accessor(cover_, "opacity", &Cover::get, &Cover::set).to(0)},
                     {.duration = 0.5})},
      {.onComplete = [this, alive = lifetime_.watch()] {
        if (alive) finish();
      }});
  fade_->start();
}

void MainPreloader::Cover::set(double value) {
  opacity = value;
  if (setLayerOpacity)
    setLayerOpacity(value);
  else if (container)
    container->setAlpha(value);
}

// Called from the timeline's own completion, so fade_ is moved into a deferred call that keeps it
// alive until this one has returned.
void MainPreloader::finish() {
  // Released after the timeline has finished calling back.
  Loop::main().defer([finished = std::move(fade_)] {});
  container_->removeChild(logo_);
  container_->removeFromParent();
  // The white screen's drawn cache is a full screen of pixels: nothing is kept once it is gone.
  cover_->container.reset();
  container_.reset();
  logo_.reset();
  // Set before the callback, so handOver already sees the launcher as handed over.
  handedOver_ = true;
  if (config_.handOver) config_.handOver();
}

}  // namespace qv
