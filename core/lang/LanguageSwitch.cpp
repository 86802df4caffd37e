/*
 * Offers the listed languages and switches between them: the chosen code goes to the language
 * manager, and the section is rebuilt from the callback, once the new texts can be read.
 */
#include "core/lang/LanguageSwitch.h"

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "core/section/SectionManager.h"

namespace qv {

bool LanguageSwitch::choose(const std::string& code) {
  auto lang = AppManager::managers().get<LangManager>();
  // curLang() changes as soon as setLang() is called, so choosing the same code again during its
  // download returns false.
  if (!lang || code.empty() || code == lang->curLang()) return false;
  lang->setLang(code, Callback([] { rebuildCurrentSection(); }));
  return true;
}

Json LanguageSwitch::options() {
  Json options = Json::array();
  auto lang = AppManager::managers().get<LangManager>();
  if (!lang) return options;
  for (const auto& language : lang->availableLanguages()) {
    std::string code = toPlainText(language.value("code", Json()));
    if (code.empty()) continue;
    std::string name = toPlainText(language.value("name", Json()));
    options.push_back({{"code", code}, {"name", name.empty() ? code : name}});
  }
  return options;
}

void LanguageSwitch::rebuildCurrentSection() {
  auto section = SectionManager::section();
  Params params;
  // Without a page name the section is entered with no openPage parameter.
  if (section && !section->pageName().empty()) params.set("openPage", section->pageName());
  SectionManager::moveToSection(SectionManager::sectionName(), params);
}

}  // namespace qv
