/*
 * Draws an entry whose picture may still have to load: render either builds the picture part at
 * once or shows a spinner and asks for the load, and doneLoading finishes the job.
 */
#include "ui/content/CatalogEntry.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/effects/SmallPreloader.h"

namespace qv {

void CatalogEntry::configure(const Config& config) {
  Panel::configure(config);
  imageLibrary_ = AppManager::managers().get<ImageLibrary>();
}

void CatalogEntry::init() {
  preloader_ = SmallPreloader::create();
}

void CatalogEntry::render() {
  Panel::render();
  if (imageAvailable()) {
    renderImage();
    return;
  }
  if (preloader_ && graphic()) {
    double height = Component::height();
    // If a parent 20 high has padding 10 above and below, the inherited height is 0; its full 20
    // then puts the spinner at y = 10.
    if (height <= 0)
      if (auto parent = this->parent()) height = parent->height();
    preloader_->setX(imageWidth_ / 2);
    preloader_->setY(height / 2);
    preloader_->renderTo(graphic());
  }
  // Asked for after the spinner is up, so a load that answers at once finds it rendered and can
  // hide it.
  loadImage();
}

void CatalogEntry::doneLoading() {
  if (destroyed()) return;
  if (preloader_ && preloader_->rendered() && !preloader_->cleaned()) preloader_->hide();
  if (!item()) renderImage();
}

void CatalogEntry::teardown() {
  if (auto spinner = std::exchange(preloader_, nullptr)) spinner->dispose();
  imageLibrary_.reset();
  Panel::teardown();
}

}  // namespace qv
