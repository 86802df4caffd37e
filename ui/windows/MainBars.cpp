/*
 * Finds the lobby through the current section and hooks its bars to two callbacks of a window, one
 * to hide them and one to show them.
 */
#include "ui/windows/MainBars.h"

#include "core/callbacks/CallbackManager.h"
#include "core/section/BaseSection.h"
#include "core/section/SectionManager.h"

namespace qv {

std::weak_ptr<MainBars> MainBars::ofCurrentLobby() {
  if (SectionManager::sectionName() != kLobbySection) return {};
  return std::dynamic_pointer_cast<MainBars>(SectionManager::section());
}

std::weak_ptr<MainBars> MainBars::coverWhileOpen(CallbackManager& window, const std::string& showOn) {
  auto lobby = ofCurrentLobby();
  if (lobby.expired()) return lobby;
  // Both callbacks hold the lobby weakly, so a window that outlives the section does nothing to
  // the bars.
  window.bind("onOpen", Callback([lobby] {
                if (auto bars = lobby.lock()) bars->hideMainBars();
              }));
  window.bind(showOn, Callback([lobby] {
                if (auto bars = lobby.lock()) bars->showMainBars();
              }));
  return lobby;
}

}  // namespace qv
