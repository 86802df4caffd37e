#include "play/quick/QuickGamePage.h"

#include "game/finder/QuickGame.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "play/common/HeroPreviewOpponentPanel.h"
#include "ui/button/Button.h"
#include "ui/content/LoadingPanel.h"
#include "ui/layout/RegionLayout.h"

namespace qv {

QuickGamePage::QuickGamePage(const Config& config) : PlayPageBase(config) {
  auto quick = quickGame();
  auto manager = battle();
  if (!quick || !manager) return;
  // A search under way (counting down included) is the current finder already: making it current
  // again would clean the found battle's state.
  if (!quick->isSearching && !quick->found) manager->setFinder(quick);
  quick->startQuickGameSearch();
}

std::shared_ptr<Component> QuickGamePage::buildContent() {
  auto quick = quickGame();
  auto manager = battle();
  stop_ = button("stopSearchButton", "ranking_page_stop_btn", [] {
    if (auto finder = quickGame()) finder->stopQuickGameSearch();
  });
  if (quick && quick->found) stop_->setDisabled(true);
  LoadingPanel::Config holder;
  opponentHolder_ = LoadingPanel::create(holder);
  if (quick) {
    std::weak_ptr<BasePage> weak = weak_from_this();
    keep(quick->on(GameFinderEvent::ON_GAME_FOUND, [weak](GameFinderEvent&) {
      auto self = std::static_pointer_cast<QuickGamePage>(weak.lock());
      if (self && !self->destroyed() && self->stop_) self->stop_->setDisabled(true);
    }));
    // A dropped game starts a new search: back to the searching state, the stop button usable.
    keep(quick->on(GameFinderEvent::ON_START_QUICK_GAME_SEARCH, [weak](GameFinderEvent&) {
      auto self = std::static_pointer_cast<QuickGamePage>(weak.lock());
      if (self && !self->destroyed()) self->showSearching();
    }));
    keep(quick->on(GameFinderEvent::ON_QUICK_GAME_OPPONENT_LOADED, [weak](GameFinderEvent& event) {
      auto self = std::static_pointer_cast<QuickGamePage>(weak.lock());
      if (self && !self->destroyed()) self->showOpponent(event.hero);
    }));
    if (quick->opponentLoaded && manager) showOpponent(manager->opponent());
  }
  HeroPreviewOpponentPanel::Config own;
  own.hero = manager ? manager->hero() : nullptr;
  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions = {region("south", {}, 50, buttonRow({stop_})),
                    region("west", Size("50%"), {}, HeroPreviewOpponentPanel::create(own)),
                    region("center", {}, {}, opponentHolder_)};
  return RegionLayout::create(layout);
}

void QuickGamePage::showOpponent(const std::shared_ptr<Hero>& opponent) {
  if (!opponent || !opponentHolder_) return;
  opponent_ = opponent;
  opponentHolder_->removeItem();
  HeroPreviewOpponentPanel::Config config;
  config.hero = opponent;
  auto panel = HeroPreviewOpponentPanel::create(config);
  // The holder's box, as the layout gives the player's own panel its region: the opponent's
  // panel shrinks into it instead of spilling over the stop button.
  panel->setWidth(opponentHolder_->width());
  panel->setHeight(opponentHolder_->height());
  opponentHolder_->readyItem(panel);
}

void QuickGamePage::showSearching() {
  opponent_.reset();
  if (stop_) stop_->setDisabled(false);
  if (opponentHolder_ && opponentHolder_->item()) opponentHolder_->removeItemAndStart();
}

void QuickGamePage::destroy() {
  stop_.reset();
  opponentHolder_.reset();
  opponent_.reset();
  PlayPageBase::destroy();
}

}  // namespace qv
