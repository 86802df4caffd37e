/*
 * Switches a panel between a loading animation and its content. When render finds no item and auto
 * start is on, it calls start, which shows the animation. readyItem stops the animation and sets
 * the item, and on a rendered panel also lays it out and fades it in. removeItemAndStart takes the
 * panel back to loading.
 */
#include "ui/content/LoadingPanel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/TweenGroup.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/effects/SmallPreloader.h"

namespace qv {

std::shared_ptr<LoadingPanel> LoadingPanel::create(const Config& config) {
  return make<LoadingPanel>(config);
}

LoadingPanel::~LoadingPanel() = default;

void LoadingPanel::configure(const Config& config) {
  Panel::configure(config);
  // A preloader from the configuration wins over the virtual createPreloader, which then is not
  // called.
  preloader_ = config.preloader ? config.preloader : createPreloader();
  if (config.autoStart) autoStart_ = *config.autoStart;
}

std::shared_ptr<Component> LoadingPanel::createPreloader() {
  return SmallPreloader::create();
}

void LoadingPanel::start() {
  // Calling start while loading already runs does nothing.
  if (preloading_ || !preloader_) return;
  // The first start parents, sizes and lays out the preloader. Later ones only show it again,
  // since stop merely hides it.
  if (!preloaderRendered_) {
    preloaderRendered_ = true;
    preloader_->setParent(selfAs<Component>());
    preloader_->setWidth(width());
    preloader_->setHeight(height());
    preloader_->doLayoutTo(graphic());
  } else {
    preloader_->show();
  }
  preloading_ = true;
}

void LoadingPanel::stop() {
  if (preloader_) preloader_->hide();
  preloading_ = false;
}

void LoadingPanel::readyItem(const std::shared_ptr<Component>& component) {
  stop();
  setItem(component);
  // Before the panel is rendered the item is only set here, and render draws it later.
  if (!component || !rendered() || cleaned()) return;
  component->doLayoutTo(graphic());
  // Without animations the completion hook runs inside this call and alpha is left as it is.
  if (!UiContext::current().allowUIAnimations()) {
    onShowComplete();
    return;
  }
  graphic()->setAlpha(0);
  tween_ = TweenGroup::create();
  // The panel owns the tween, so a strong reference in the tween's callback would keep the panel
  // alive through itself.
  std::weak_ptr<LoadingPanel> weak = selfAs<LoadingPanel>();
  auto alpha = TweenProperty::accessor(graphic(), "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
  tween_->to({alpha.to(1)}, {.duration = 0.5, .onComplete = [weak] {
                               auto self = weak.lock();
                               if (self && !self->destroyed()) self->onShowComplete();
                             }});
}

void LoadingPanel::removeItem() {
  if (auto content = item()) {
    // The local reference keeps the content alive while it is detached, so that it can be disposed
    // afterwards.
    setItem(nullptr);
    content->dispose();
  }
}

void LoadingPanel::removeItemAndStart() {
  removeItem();
  start();
}

void LoadingPanel::doSize() {
  if (preloader_) {
    preloader_->setWidth(width());
    preloader_->setHeight(height());
    preloader_->doSize();
  }
  Panel::doSize();
}

void LoadingPanel::render() {
  if (item()) {
    if (item()->renderDirty()) item()->renderTo(graphic());
  } else if (autoStart_) {
    start();
  }
  Panel::render();
}

void LoadingPanel::teardown() {
  if (auto tween = std::exchange(tween_, nullptr)) tween->dispose();
  // The member is emptied before the preloader is destroyed, so a start call from here on returns
  // at once.
  if (auto spinner = std::exchange(preloader_, nullptr)) spinner->destroy();
  Panel::teardown();
}

}  // namespace qv
