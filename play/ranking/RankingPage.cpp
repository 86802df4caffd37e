/*
 * Supplies the four ranking tabs as data for the base page to build, and adds a fifth tab that
 * shows heroes as paged tiles. The tile rows pass through a filter that the store and the page
 * share: the filter makes the Hero records, and avatarTile later finds them there by id.
 */
#include "play/ranking/RankingPage.h"

#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/store/RpcStore.h"
#include "game/hero/ProfileHeroTile.h"
#include "game/records/Hero.h"
#include "platform/display/DisplayObjectContainer.h"
#include "play/ranking/HeroListStoreFilter.h"
#include "ui/base/UiContext.h"
#include "ui/layout/ColumnLayout.h"
#include "ui/paging/PagingPanel.h"

namespace qv {

std::vector<RankingTab> RankingPage::rankingTabs() const {
  // An id also ends the name of the remote call, so "Score" asks for "ranking.getRankingByScore".
  // Renaming an id changes the call as well as the tab.
  return {{.id = "Score",
           .label = "ranklist_by_score_tab",
           .columns = RankingColumns::score(),
           .procedure = kRankingBy,
           .selected = true},
          {.id = "Wins",
           .label = "ranklist_by_win_tab",
           .columns = RankingColumns::wins(),
           .procedure = kRankingBy},
          {.id = "Experience",
           .label = "ranklist_by_exp_tab",
           .columns = RankingColumns::experience(),
           .procedure = kRankingBy},
          {.id = "GoldEarned",
           .label = "ranklist_by_gold_tab",
           .columns = RankingColumns::gold(),
           .procedure = kRankingBy}};
}

void RankingPage::addOtherTabs() {
  filter_ = std::make_shared<HeroListStoreFilter>();
  RpcStore::Config store;
  store.rpc = kByAvatars;
  store.filter = filter_;
  ColumnLayout::Config tiles;
  // One column for each tile of a page, so the layout and the page size must change together.
  tiles.columns.resize(kTilesPerPage);
  tiles.columnSpacing = kTileSpacing;
  tiles.constrainHeight = true;
  PagingPanel::Config paging;
  paging.store = std::make_shared<RpcStore>(store);
  paging.pageSize = kTilesPerPage;
  paging.noScroller = true;
  paging.lightTheme = true;
  paging.itemLayout = ColumnLayout::create(tiles);
  // The page owns the panel and the panel keeps this constructor, so a strong pointer here would
  // keep both alive.
  std::weak_ptr<BasePage> weak = weak_from_this();
  paging.items.itemConstructor = [weak](const Params& row) -> std::shared_ptr<Component> {
    auto self = std::static_pointer_cast<RankingPage>(weak.lock());
    return self && !self->destroyed() ? self->avatarTile(row) : nullptr;
  };
  avatars_ = PagingPanel::create(paging);
  if (avatars_->graphic()) avatars_->graphic()->setName("avatarsList");
  std::shared_ptr<Component> content = avatars_;
  if (UiContext::current().device().isDesktop()) content = withHeader("ranklist_by_avatars_tab", content);
  addTab(kAvatarsTab, "ranklist_by_avatars_tab", content);
}

// The tile borrows the filter's record of the row's hero; a tap opens the hero's profile with it.
std::shared_ptr<Component> RankingPage::avatarTile(const Params& row) const {
  // An id that gives no whole number becomes 0. When no record matches, the tile is created with a
  // null hero and its graphic is not named.
  auto hero = filter_ ? filter_->record(wholeNumberOf(row.getJson("id")).value_or(0)) : nullptr;
  auto tile = ProfileHeroTile::create(hero, [](const std::shared_ptr<Hero>& tapped) {
    LobbyPages::open(PageNames::kHeroProfile, Params{{"hero", tapped}});
  });
  if (tile && hero)
    if (auto panel = std::dynamic_pointer_cast<Panel>(tile); panel && panel->graphic())
      panel->graphic()->setName("avatarTile" + std::to_string(hero->id));
  return tile;
}

void RankingPage::destroy() {
  avatars_.reset();
  filter_.reset();
  RankingTabsPage::destroy();
}

}  // namespace qv
