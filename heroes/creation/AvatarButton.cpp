/*
 * Composes avatar layers into one bitmap and cross-fades it over the previous one. Changes reach
 * the avatar at once, but recompose runs only while no load is pending, so a change made during a
 * load appears when the last load ends. Layers passed to addImages before the first render wait in
 * a queue that render empties. Fades and the indicator belong to the button and end with its
 * teardown.
 */
#include "heroes/creation/AvatarButton.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/effects/SmallPreloader.h"

namespace qv {

namespace {

TweenProperty alphaOf(const std::shared_ptr<Bitmap>& picture) {
  return TweenProperty::accessor(picture, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
}

// Layers without an image path are skipped, so the result can be shorter than the input or empty.
std::vector<std::string> paths(const std::vector<AvatarLayer>& layers) {
  std::vector<std::string> out;
  for (const auto& layer : layers)
    if (!layer.image.empty()) out.push_back(layer.image);
  return out;
}

}  // namespace

std::shared_ptr<AvatarButton> AvatarButton::create(const Config& config) {
  return make<AvatarButton>(config);
}

AvatarButton::~AvatarButton() = default;

void AvatarButton::configure(const Config& config) {
  Config filled = config;
  // Fitting is forced on in both directions, whatever the caller asked for.
  filled.fitWidth = filled.fitHeight = true;
  ImagePanel::configure(filled);
  preloading_ = config.preloading;
}

void AvatarButton::setSize(int width, int height) {
  // Each side falls back on its own: setSize(300, 0) gives a canvas of 300 by 400. The picture on
  // show is not recomposed here.
  avatar_->width = width > 0 ? width : 400;
  avatar_->height = height > 0 ? height : 400;
}

void AvatarButton::addImages(const std::vector<AvatarLayer>& layers) {
  if (layers.empty()) return;
  if (!firstRendered_) {
    heldBack_.insert(heldBack_.end(), layers.begin(), layers.end());
    return;
  }
  applyImages(layers);
}

void AvatarButton::applyImages(const std::vector<AvatarLayer>& layers, const std::vector<AvatarLayer>& old) {
  // Old layers go first, so a layer named in both lists is added back rather than lost.
  if (!old.empty()) avatar_->removeImages(old);
  if (layers.empty()) {
    // With layers only taken out there is nothing to load, so the picture is rebuilt now unless a
    // running load will do it at its end.
    if (!loading()) recompose();
    return;
  }
  showIndicator();
  // Counted before the load starts because the completion may run at once, as it does without a
  // library. Two overlapping loads raise the count to 2; the first to end leaves 1 and composes
  // nothing, the second reaches 0 and composes once with both sets of layers.
  ++pendingLoads_;
  avatar_->addImages(layers);
  auto library = AppManager::managers().get<ImageLibrary>();
  std::weak_ptr<AvatarButton> weak = selfAs<AvatarButton>();
  auto loaded = [weak] {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    if (self->pendingLoads_ > 0) --self->pendingLoads_;
    if (!self->loading()) self->recompose();
  };
  if (!library) {
    loaded();
    return;
  }
  library->loadMore(paths(layers), loaded);
}

void AvatarButton::applyFilp(bool flip) {
  avatar_->setFlip(flip);
  if (!loading()) recompose();
}

void AvatarButton::removeAllImages() {
  // Layers still waiting for the first render are dropped too, or that render would bring them
  // back.
  heldBack_.clear();
  avatar_->removeAllImages();
  if (!loading()) recompose();
}

void AvatarButton::render() {
  ImagePanel::render();
  if (firstRendered_) return;
  // Set before the calls below, because showIndicator does nothing until this flag is on. The base
  // has rendered by then, as the indicator also needs the graphic.
  firstRendered_ = true;
  if (preloading_) showIndicator();
  if (!heldBack_.empty()) applyImages(std::exchange(heldBack_, {}));
}

bool AvatarButton::indicatorShown() const {
  return indicator_ && indicator_->rendered() && !indicator_->cleaned();
}

void AvatarButton::showIndicator() {
  if (!firstRendered_ || !graphic()) return;
  if (!indicator_) indicator_ = SmallPreloader::create();
  indicator_->setX(width() / 2);
  indicator_->setY(height() / 2);
  // Read before renderTo, which changes the answer. A new indicator is only rendered, while one
  // used earlier also gets show(), since hideIndicator may have hidden it.
  const bool shownBefore = indicator_->rendered() || indicator_->cleaned();
  if (!indicator_->rendered() || indicator_->cleaned()) indicator_->renderTo(graphic());
  if (shownBefore) indicator_->show();
}

void AvatarButton::hideIndicator() {
  // Preloading lasts until there is something to show.
  if (avatar_->hasImages()) preloading_ = false;
  if (preloading_ || !indicator_) return;
  if (indicator_->rendered() && !indicator_->cleaned()) indicator_->hide();
}

void AvatarButton::fadeOut(std::shared_ptr<Bitmap> picture) {
  if (!picture) return;
  if (!UiContext::current().allowUIAnimations()) {
    picture->removeFromParent();
    return;
  }
  std::weak_ptr<Bitmap> weak = picture;
  // The outgoing picture is no longer held in picture_, so the end of its fade is what takes it
  // off the display. The weak pointer copes with a picture that is already gone.
  fades_.push_back(Tween::run({alphaOf(picture).to(0)}, {.duration = kFadeSeconds, .onComplete = [weak] {
                                                           if (auto held = weak.lock())
                                                             held->removeFromParent();
                                                         }}));
}

void AvatarButton::recompose() {
  if (destroyed()) return;
  hideIndicator();
  // Finished fades are dropped here so the list does not grow with each composition; those still
  // running stay reachable for teardown to kill.
  std::erase_if(fades_, [](const auto& fade) { return !fade || fade->ended(); });
  // Clearing picture_ first means an avatar without images ends with a null picture while the old
  // one fades out.
  fadeOut(std::exchange(picture_, nullptr));
  ++compositions_;
  if (avatar_->hasImages()) picture_ = avatar_->getBitmap();
  if (!picture_ || !interactionClip()) return;
  picture_->setName("avatarPicture");
  interactionClip()->addChild(picture_);
  placePicture();
  if (UiContext::current().allowUIAnimations())
    fades_.push_back(Tween::run({alphaOf(picture_).fromTo(0, 1)}, {.duration = kFadeSeconds}));
}

void AvatarButton::placePicture() {
  if (!picture_ || !picture_->bitmapData()) return;
  const auto& data = picture_->bitmapData();
  // An empty picture or a panel without height is left alone, which also keeps the divisions below
  // from dividing by zero.
  if (data->width() <= 0 || data->height() <= 0 || height() <= 0) return;
  // Scaled to the panel's height, centred across it; a panel narrower than the picture takes it
  // whole by its width instead, so no layer at the picture's edge is cut away.
  double scale = height() / data->height();
  // A 400 by 400 picture in a panel 200 wide and 300 high would first scale by 0.75 to a width of
  // 300; that is too wide, so the scale becomes 0.5 and the 200 by 200 result sits at x 0, y 50.
  if (width() > 0 && data->width() * scale > width()) scale = width() / data->width();
  picture_->setScaleX(scale);
  picture_->setScaleY(scale);
  picture_->setX((width() - data->width() * scale) / 2);
  picture_->setY((height() - data->height() * scale) / 2);
}

void AvatarButton::doSize() {
  ImagePanel::doSize();
  // A resize only rescales the existing bitmap; nothing is composed again.
  placePicture();
  if (indicator_) {
    indicator_->setX(width() / 2);
    indicator_->setY(height() / 2);
  }
}

void AvatarButton::teardown() {
  // Fades are stopped before the pictures they animate are released.
  for (auto& fade : fades_)
    if (fade) fade->kill();
  fades_.clear();
  if (picture_) picture_->removeFromParent();
  picture_.reset();
  if (auto spinner = std::exchange(indicator_, nullptr)) spinner->destroy();
  if (avatar_) avatar_->destroy();
  heldBack_.clear();
  ImagePanel::teardown();
}

}  // namespace qv
