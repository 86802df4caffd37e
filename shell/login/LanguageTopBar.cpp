#include "shell/login/LanguageTopBar.h"

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "core/section/SectionManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<LanguageTopBar> LanguageTopBar::create() {
  return make<LanguageTopBar>({.skin = kSkin});
}

void LanguageTopBar::built() {
  ShellBar::built();
  alignTop();
  auto lang = AppManager::managers().get<LangManager>();
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
  auto region = part("region");
  if (!lang || !container || !region) return;
  const Json& languages = lang->availableLanguages();
  for (const auto& language : languages) {
    if (codes_.size() == kMaxChoices) break;
    std::string code = toPlainText(language.value("code", Json()));
    if (code.empty()) continue;
    codes_.push_back(code);
  }
  if (codes_.empty()) return;
  const double slot = region->width() / static_cast<double>(codes_.size());
  for (std::size_t i = 0; i < codes_.size(); ++i) {
    auto button = std::dynamic_pointer_cast<SimpleButton>(UiSkins::instantiate(kChoiceSkin));
    if (!button) continue;
    const Json& language = languages[i];
    std::string name = toPlainText(language.value("name", Json()));
    ClipUtil::applyButtonLabel(*button, "", {.text = name.empty() ? codes_[i] : name});
    button->setName("language_" + codes_[i]);
    button->setPosition(region->x() + i * slot + (slot - button->width()) / 2, region->y());
    if (codes_[i] == lang->curLang())
      button->setFilters({std::make_shared<GlowFilter>(
          GlowFilter::Config{.color = 0xF3D283, .alpha = 0.8, .blurX = 8, .blurY = 8, .strength = 1.6})});
    container->addChild(button);
    std::weak_ptr<LanguageTopBar> weak = selfAs<LanguageTopBar>();
    keep(button->on(MouseEvent::kClick, [weak, code = codes_[i]](MouseEvent&) {
      UiContext::current().playClickSound();
      if (auto self = weak.lock(); self && !self->destroyed()) self->choose(code);
    }));
  }
}

void LanguageTopBar::choose(const std::string& code) {
  auto lang = AppManager::managers().get<LangManager>();
  if (!lang || code == lang->curLang()) return;
  lang->setLang(code, Callback([] { rebuildCurrentSection(); }));
}

void LanguageTopBar::rebuildCurrentSection() {
  auto section = SectionManager::section();
  Params params;
  if (section && !section->pageName().empty()) params.set("openPage", section->pageName());
  SectionManager::moveToSection(SectionManager::sectionName(), params);
}

}  // namespace qv
