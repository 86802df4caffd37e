#include "core/section/LobbyPages.h"

#include "core/section/BasePage.h"
#include "core/section/NamedRegistry.h"
#include "core/section/SectionManager.h"

namespace qv {

bool LobbyPages::exists(const std::string& name) {
  return NamedRegistry<BasePage, BasePage::Config>::has(BasePage::kClassPrefix + name);
}

bool LobbyPages::open(const std::string& name, const Params& params) {
  if (!exists(name) || !SectionManager::section()) return false;
  SectionManager::moveToPage(name, params);
  return true;
}

}  // namespace qv
