/*
 * Shows a looping clip as a panel centred on its own origin. Rendering and showing start the clip,
 * hiding and teardown stop it, and shown_ follows the first three; a skin without the clip leaves
 * an empty panel that works the same way.
 */
#include "ui/data/SmallPreloader.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<SmallPreloader> SmallPreloader::create() {
  std::shared_ptr<SmallPreloader> preloader(new SmallPreloader);
  preloader->configure({});
  preloader->clip_ = UiSkins::clip("SmallCircularPreloader");
  if (preloader->clip_) {
    auto bounds = preloader->clip_->getBounds(*preloader->clip_);
    // Bounds starting at 2 and 20 wide give x = -2 - 10 = -12, which puts the clip's middle at 0.
    preloader->clip_->setPosition(-bounds.x - bounds.width / 2, -bounds.y - bounds.height / 2);
    preloader->graphic()->addChild(preloader->clip_);
  }
  return preloader;
}

void SmallPreloader::render() {
  Panel::render();
  if (clip_) clip_->play();
  shown_ = true;
}

void SmallPreloader::show() {
  if (!rendered() || cleaned()) render();
  Panel::show();
  if (clip_) clip_->play();
  shown_ = true;
}

// Hidden at once: the loading animation stops with it.
void SmallPreloader::hide() {
  Panel::hide();
  if (clip_) clip_->stop();
  shown_ = false;
}

void SmallPreloader::teardown() {
  if (clip_) clip_->stop();
  clip_.reset();
  Panel::teardown();
}

}  // namespace qv
