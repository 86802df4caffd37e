/*
 * Ties the splash window to the section's life: it is created with the section, rendered on
 * display, and closed before the section reports its content closed.
 */
#include "shell/sections/GameSplash.h"

#include "shell/splash/SplashWindow.h"

namespace qv {

GameSplash::GameSplash(const Config& config) : BaseSection(config), splash_(SplashWindow::create()) {}

void GameSplash::displaySection(Callback callback, Args params) {
  BaseSection::displaySection(std::move(callback), std::move(params));
  splash_->render();
  sectionDisplayed();
}

void GameSplash::closeContent() {
  if (background) background->fade();
  if (!splash_ || splash_->closed() || splash_->destroyed()) {
    contentClosed();
    return;
  }
  // The callback holds the section weakly, so a close that ends after the section is gone does
  // nothing.
  std::weak_ptr<BaseSection> weak = weak_from_this();
  splash_->close(Callback([weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->contentClosed();
  }));
}

void GameSplash::destroy() {
  if (destroyed()) return;
  if (auto old = std::exchange(background, nullptr)) old->dispose();
  splash_.reset();
  BaseSection::destroy();
}

}  // namespace qv
