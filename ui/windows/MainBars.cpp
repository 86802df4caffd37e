#include "ui/windows/MainBars.h"

#include "core/section/BaseSection.h"
#include "core/section/SectionManager.h"

namespace qv {

std::weak_ptr<MainBars> MainBars::ofCurrentLobby() {
  if (SectionManager::sectionName() != kLobbySection) return {};
  return std::dynamic_pointer_cast<MainBars>(SectionManager::section());
}

}  // namespace qv
