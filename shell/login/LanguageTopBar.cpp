/*
 * Lays a combo box over the region drawn in the skin and passes each picked code to
 * LanguageSwitch, which does the loading and rebuilding. The field exists from built() to
 * teardown(), and only if the manager, the container and the region were all found; otherwise
 * language() returns null.
 */
#include "shell/login/LanguageTopBar.h"

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "core/lang/LanguageSwitch.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "ui/component/Make.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/ControlEvent.h"

namespace qv {

namespace {
// The skin's drawn clips stand still behind the chooser.
void stopAnimations(const std::shared_ptr<DisplayObject>& object) {
  // The two casts are independent: a clip that is also a container is stopped and then searched
  // for nested clips.
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(object)) clip->stop();
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object))
    for (int i = 0; i < container->numChildren(); ++i) stopAnimations(container->getChildAt(i));
}
}  // namespace

std::shared_ptr<LanguageTopBar> LanguageTopBar::create() {
  return make<LanguageTopBar>({.skin = kSkin});
}

void LanguageTopBar::built() {
  ShellBar::built();
  alignTop();
  // Runs before the combo box is added, so the box's own clips are not stopped.
  stopAnimations(visual());
  auto lang = AppManager::managers().get<LangManager>();
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
  auto region = part("region");
  if (!lang || !container || !region) return;
  ComboField::Config config;
  config.mapping = ComboField::Mapping{.value = "code", .label = "name"};
  config.options = LanguageSwitch::options();
  language_ = ComboField::create(config);
  // Set before the change handler is attached, so showing the current language cannot count as a
  // choice.
  language_->setValue(lang->curLang());
  // Measured in the container's coordinates because the field is rendered into that container. A
  // field 24 high in a region 40 high is moved down by 8.
  const Rect box = region->getBounds(*container);
  language_->setWidth(box.width);
  language_->setX(box.x);
  language_->setY(box.y + (box.height - language_->height()) / 2);
  language_->renderTo(container);
  language_->doLayout();
  std::weak_ptr<LanguageTopBar> weak = selfAs<LanguageTopBar>();
  language_->change([weak](ControlEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed() && self->language_)
      self->choose(self->language_->value());
  });
}

void LanguageTopBar::choose(const std::string& code) {
  LanguageSwitch::choose(code);
}

void LanguageTopBar::rebuildCurrentSection() {
  LanguageSwitch::rebuildCurrentSection();
}

void LanguageTopBar::teardown() {
  if (language_) language_->dispose();
  language_.reset();
  ShellBar::teardown();
}

}  // namespace qv
