#include "play/beast/SlayTheBeastPage.h"

#include "core/events/GameEvent.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/finder/GameStarts.h"
#include "game/manager/GameManager.h"
#include "play/beast/SlayTheBeastService.h"
#include "ui/button/Button.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::string SlayTheBeastPage::title() const {
  return ClipUtil::languageText("play_page_slay_the_beast_btn");
}

std::vector<std::shared_ptr<Button>> SlayTheBeastPage::buildButtons() {
  fight_ = button("beastFightButton", "slay_the_beast_page_fight_btn", [this] {
    if (!dead_ && heroReady()) GameStarts::slayTheBeast();
  });
  auto back = button("beastBackButton", "slay_the_beast_page_back_btn",
                     [] { LobbyPages::open(PageNames::kPlayPage); });
  // The beast's status pushes: no fight while it is dead.
  if (auto manager = battle()) {
    std::weak_ptr<BasePage> weak = weak_from_this();
    keep(manager->on(GameEvent::ON_UPDATE_SLAY_THE_BEAST_STATUS, [weak](GameEvent& event) {
      auto self = std::static_pointer_cast<SlayTheBeastPage>(weak.lock());
      if (self && !self->destroyed()) self->statusUpdated(event);
    }));
  }
  if (!subscribed_) {
    SlayTheBeastService::subscribe();
    subscribed_ = true;
  }
  return {fight_, back};
}

void SlayTheBeastPage::statusUpdated(GameEvent& event) {
  auto status = BeastStatus::read(event.params ? event.params->toJson() : Json());
  if (!status) return;
  dead_ = status->dead;
  if (fight_) fight_->setDisabled(dead_);
}

void SlayTheBeastPage::destroy() {
  if (std::exchange(subscribed_, false)) SlayTheBeastService::unsubscribe();
  fight_.reset();
  HeroActionPage::destroy();
}

}  // namespace qv
