#include "play/beast/SlayTheBeastPage.h"

#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/finder/GameStarts.h"
#include "ui/button/Button.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::string SlayTheBeastPage::title() const {
  return ClipUtil::languageText("play_page_slay_the_beast_btn");
}

std::vector<std::shared_ptr<Button>> SlayTheBeastPage::buildButtons() {
  fight_ = button("beastFightButton", "slay_the_beast_page_fight_btn", [this] {
    if (heroReady()) GameStarts::slayTheBeast();
  });
  auto back = button("beastBackButton", "slay_the_beast_page_back_btn",
                     [] { LobbyPages::open(PageNames::kPlayPage); });
  return {fight_, back};
}

void SlayTheBeastPage::destroy() {
  fight_.reset();
  HeroActionPage::destroy();
}

}  // namespace qv
