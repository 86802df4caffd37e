#include "heroes/organizer/CollectCards.h"

#include "core/app/AppManager.h"
#include "core/section/BaseSection.h"
#include "game/manager/GameManager.h"
#include "platform/loop/Loop.h"

namespace qv {

CollectCards::CollectCards(const Config& config) : BasePage(config) {
  setRemoveFromHistory(true);
}

void CollectCards::displayPage() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  // After the section has finished showing this page.
  Loop::main().defer([weak] {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    auto section = self->section();
    auto manager = AppManager::managers().get<GameManager>();
    if (!section || !manager) return;
    const std::string page = manager->returnToPageName();
    if (!page.empty() && page != kName) section->moveToPage(page, self->params());
  });
}

}  // namespace qv
