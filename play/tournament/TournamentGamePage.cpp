/*
 * Prepares a tournament match and waits for it to start, in steps that each begin when the one
 * before has ended. displayPage() sends two requests as one batch, batchEnded() checks the
 * opponent and loads the avatars, and only then does the base class display the page. opened()
 * starts the search, and gameFound() swaps the waiting panel for the opponent's tile. The
 * tournament finder carries the shared state: match, hero, category, chat name and whether a game
 * is found. Each later step first checks that the page still exists.
 */
#include "play/tournament/TournamentGamePage.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/RpcEvent.h"
#include "core/net/RpcPool.h"
#include "core/section/LobbyPages.h"
#include "core/util/BitmapUtil.h"
#include "game/chat/ChatLink.h"
#include "game/finder/GameFinderEvent.h"
#include "game/finder/TournamentFinder.h"
#include "game/hero/HeroAvatarTile.h"
#include "game/manager/GameManager.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "platform/display/MovieClip.h"
#include "play/tournament/TournamentMatchesPanel.h"
#include "play/tournament/TournamentNewsList.h"
#include "play/tournament/TournamentOpponentPreloader.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/Button.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/interaction/InteractivePanel.h"
#include "ui/layout/RegionLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"
#include "ui/tabs/TabPanel.h"

namespace qv {

// Looked up anew at each use and possibly null, so callers check it.
std::shared_ptr<TournamentFinder> TournamentGamePage::finder() {
  return AppManager::managers().get<TournamentFinder>();
}

// Overrides the base without calling it: batchEnded() does that later, so nothing of the page is
// built while the data is under way.
void TournamentGamePage::displayPage() {
  auto calls = finder();
  // Made current once: a reopened page leaves a found game's state alone.
  if (auto manager = battle(); manager && calls && manager->finder() != calls) manager->setFinder(calls);
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Gives the page or null. The batch belongs to the page and holds these callbacks, so they must
  // not own the page in turn.
  auto page = [weak] {
    auto self = std::static_pointer_cast<TournamentGamePage>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  // Without a finder the request still goes out, with zeros for both ids.
  const Json match = {{"tournamentMatchId", calls ? calls->tournamentMatchId : 0},
                      {"heroId", calls ? calls->heroId : 0}};
  RpcPool::Config batch;
  batch.rpcs = {{.action = "play.tournament:getHeroOpponent",
                 .params = match,
                 .success =
                     [page](RpcEvent& event) {
                       auto self = page();
                       const Json& data = event.data;
                       // A missing, empty or malformed opponent leaves opponent_ null, which
                       // batchEnded() reads as "no match".
                       const Json row = data.is_object() ? data.value("opponent", Json()) : Json();
                       if (self && row.is_object() && !row.empty())
                         self->opponent_ = std::make_shared<Hero>(row);
                     }},
                {.procedure = "profile.getHeroList", .success = [page](RpcEvent& event) {
                   auto self = page();
                   auto manager = battle();
                   if (!self || !manager || !event.data.is_array()) return;
                   // The list is updated before the hero is looked up, so the battle hero is taken
                   // from the fresh list. An id not in it leaves the battle hero as it was.
                   manager->updateHeroList(event.data, /*silent=*/true);
                   if (auto calls = finder())
                     if (auto hero = manager->getHeroById(calls->heroId)) manager->setBattleHero(hero);
                 }}};
  batch.complete = [page](RpcEvent&) {
    if (auto self = page()) self->batchEnded();
  };
  progress_ = ProgressWindow::create();
  progress_->doLayout();
  batch_ = RpcPool::create(std::move(batch));
  batch_->request();
}

// Runs when the whole batch is complete and goes by opponent_ alone: a missing hero list does not
// stop the page.
void TournamentGamePage::batchEnded() {
  if (!opponent_) {
    if (auto progress = std::exchange(progress_, nullptr)) progress->close();
    // No match to wait for: back to the tournament rather than an empty page.
    MsgManager::warn(ClipUtil::languageText("tournament_game_page_no_opponent"));
    // A finder that is searching or has found a game is ended through stop(), as by the leave
    // button; an idle or missing one has nothing to stop, so the tournament page is opened
    // directly.
    if (auto calls = finder(); calls && (calls->searching || calls->found))
      calls->stop();
    else
      LobbyPages::open(PageNames::kTournamentPage);
    return;
  }
  // Both avatars are fetched before the page is built. If no battle hero is set, only the
  // opponent's images are waited for.
  std::vector<std::string> paths = opponent_->heroAvatar->getImageUrls();
  if (auto manager = battle(); manager && manager->hero())
    for (const auto& path : manager->hero()->heroAvatar->getImageUrls()) paths.push_back(path);
  std::weak_ptr<BasePage> weak = weak_from_this();
  // May run at once or after the images arrive, so it checks the page again. The progress window
  // stays up until this moment.
  auto build = [weak] {
    auto self = std::static_pointer_cast<TournamentGamePage>(weak.lock());
    if (!self || self->destroyed()) return;
    if (auto progress = std::exchange(self->progress_, nullptr)) progress->close();
    self->PlayPageBase::displayPage();
  };
  if (auto library = AppManager::managers().get<ImageLibrary>())
    library->loadMore(paths, build);
  else
    build();
}

// Builds the left side with the waiting area above Leave, and the tabs beside it. Needs opponent_,
// which batchEnded() has made sure of.
std::shared_ptr<Component> TournamentGamePage::buildContent() {
  leave_ = button("tournamentLeaveButton", "tournament_leave_button", [] {
    if (auto calls = finder()) calls->stop();
  });
  TournamentOpponentPreloader::Config waiting;
  waiting.opponent = opponent_;
  preloader_ = TournamentOpponentPreloader::create(waiting);
  LoadingPanel::Config area;
  area.preloader = preloader_;
  waiting_ = LoadingPanel::create(area);
  RegionLayout::Config west;
  west.regions = {region("south", {}, 50, buttonRow({leave_})), region("center", {}, {}, waiting_)};

  auto calls = finder();
  // The chat comes from a hook that may be unset. Without it, or without a finder, the tab stays
  // and holds an empty component.
  auto& chat = ChatLink::hooks();
  auto chatPanel =
      chat.groupPanel && calls ? chat.groupPanel(calls->groupChatName, kChatHistoryLines) : nullptr;
  TournamentMatchesPanel::Config matches;
  matches.levelCategoryId = calls ? calls->levelCategoryId : 0;
  matches.interval = kMatchesPollSeconds;
  ScrollableLayout::Config matchScroll;
  matchScroll.item = TournamentMatchesPanel::create(matches);
  TabPanel::Config tabs;
  tabs.tabs = {
      {"tournament_chat", "play_page_lobby_chat_tab", chatPanel ? chatPanel : Component::create(), true},
      {"tournament_main", "tournament_page_header", ScrollableLayout::create(matchScroll), false},
      {"tournament_news", "tournament_tab_news", TournamentNewsList::create(), false}};
  tabs_ = TabPanel::create(tabs);
  // The names go on the tabs' graphics, so a tab without a trigger or graphic is passed over.
  if (auto tab = tabs_->getTrigger("tournament_main"); tab && tab->graphic())
    tab->graphic()->setName("tournamentMatchesTab");
  if (auto tab = tabs_->getTrigger("tournament_news"); tab && tab->graphic())
    tab->graphic()->setName("tournamentNewsTab");

  // Subscribed before opened() starts the search, so no event of that search is missed. An event
  // arriving before built_ is set is ignored here; opened() makes up for it by reading the found
  // flag.
  std::weak_ptr<BasePage> weak = weak_from_this();
  if (calls)
    keep(calls->on(GameFinderEvent::ON_GAME_FOUND, [weak](GameFinderEvent&) {
      auto self = std::static_pointer_cast<TournamentGamePage>(weak.lock());
      if (self && !self->destroyed() && self->built_) self->gameFound();
    }));
  RegionLayout::Config layout;
  layout.marginInside = 10;
  // The heading spans the page: beside the tabs, a narrow screen would cut it.
  layout.regions = {
      region("north", {}, 45, header(ClipUtil::languageText("tournament_game_page_opponent_label"), true)),
      region("west", Size("30%"), {}, RegionLayout::create(west)), region("center", {}, {}, tabs_)};
  return RegionLayout::create(layout);
}

void TournamentGamePage::opened() {
  // Must be set before find(), which could report a game during the call itself.
  built_ = true;
  if (const auto& cancel = ChatLink::hooks().cancelAllChallenges) cancel();
  auto calls = finder();
  if (!calls) return;
  calls->find();
  // Covers a game found earlier, as when the page is reopened and no new event comes. If the event
  // has already led to gameFound(), this second call returns at once.
  if (calls->found) gameFound();
}

// Runs once per page: the flag stops repeats, and a missing waiting area means the page is not
// built or is already destroyed. Leave is locked before the tile is made, so it stays locked even
// if the skin is missing.
void TournamentGamePage::gameFound() {
  if (showsOpponent_ || !waiting_) return;
  showsOpponent_ = true;
  if (leave_) leave_->setDisabled(true);
  auto tile = UiSkins::clip("HeroAvatarTile");
  if (!tile) return;
  tile->setName("tournamentOpponent");
  HeroAvatarTile::fill(opponent_, tile);
  // On a phone the tile stands taller than the room above Leave: it shrinks to that room.
  const double roomWidth = waiting_->width(), roomHeight = waiting_->height();
  // One side too large is enough: a tile of 160 by 200 in a room of 200 by 150 is fitted for its
  // height. A room measuring 0 has no usable size yet, and the tile keeps its own.
  if (roomWidth > 0 && roomHeight > 0 && (tile->width() > roomWidth || tile->height() > roomHeight))
    BitmapUtil::fitInside(*tile, roomWidth, roomHeight);
  // Measured after the fitting, so the panel takes the reduced size.
  InteractivePanel::Config config;
  config.width = tile->width();
  config.height = tile->height();
  waiting_->readyItem(InteractivePanel::create(config, tile));
}

// Can come at any step, so the progress window and batch may still be active and are ended first.
// The opponent is only let go here, and the base class is destroyed last.
void TournamentGamePage::destroy() {
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
  if (auto batch = std::exchange(batch_, nullptr)) batch->destroy();
  leave_.reset();
  waiting_.reset();
  preloader_.reset();
  tabs_.reset();
  opponent_.reset();
  PlayPageBase::destroy();
}

}  // namespace qv
