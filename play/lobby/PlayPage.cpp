/*
 * Builds the lobby page's parts before the window opens and starts their loading once it has. A
 * hero picked in the chooser goes through heroChanged() to the bonus panel, while each reply of
 * the polled store reaches onlineReceived(), which puts the number of players into the header.
 * Buttons and grid icons lead to other pages through LobbyPages or to a chat through ChatLink. The
 * chooser, store and request callbacks hold the page weakly and check destroyed(), since they can
 * fire after it has closed.
 */
#include "play/lobby/PlayPage.h"

#include "core/app/AppManager.h"
#include "core/app/DeviceProfile.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "core/store/RpcStore.h"
#include "core/store/StoreEvent.h"
#include "game/chat/ChatLink.h"
#include "game/finder/QuickGame.h"
#include "game/finder/TournamentFinder.h"
#include "game/hero/HeroChooser.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/manager/GameManager.h"
#include "game/records/User.h"
#include "platform/display/Sprite.h"
#include "play/common/UserCaharactersIconSet.h"
#include "play/lobby/DailyBonusPanel.h"
#include "ui/base/UiContext.h"
#include "ui/button/Button.h"
#include "ui/content/WindowHeader.h"
#include "ui/data/GridPanel.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/effects/ComponentTint.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"
#include "ui/tabs/TabPanel.h"

namespace qv {

// The order matters: the buttons must exist before their effects are set, bonus_ before
// buildChatTab() reads it, and the tabs before a tip can point at a trigger. The tips asked for
// here wait in the base class until the window is open.
std::shared_ptr<Component> PlayPage::buildContent() {
  const auto& device = UiContext::current().device();
  // Capturing this is enough here, because button() runs the action only while the page lives.
  ranked_ = button("rankedButton", "play_page_ranking_btn", [this] { openQuickGame(); });
  auto beast = button("beastButton", "play_page_slay_the_beast_btn",
                      [] { LobbyPages::open(PageNames::kSlayTheBeastPage); });
  tournament_ = button("tournamentButton", "play_page_tournament_btn",
                       [] { LobbyPages::open(PageNames::kTournamentPage); });
  auto single = button("singlePlayButton", "play_page_single_play_btn", [this] { openSinglePlay(); });
  auto user = User::signedIn();
  // A guest sees the tournament button but can't use it; with nobody signed in it stays enabled.
  if (user && user->guest) tournament_->setDisabled(true);
  blinkOnQuickGameAvailable(ranked_);
  // The position in this list is the effect's number: 0 blinks for a waiting tournament match, 1
  // tints when opened() learns of an open tournament. Changing the order would swap the two
  // signals.
  tournament_->setEffects(
      {ComponentBlink::create(), ComponentTint::create({.redOffset = 50, .greenOffset = 27})});

  header_ = header(ClipUtil::languageText("play_page_header_text"), true);
  // The header starts with a count of 0, which onlineReceived() replaces at the first reply.
  header_->setDescription(ClipUtil::languageText("play_page_header_description", 0, {0}));
  std::weak_ptr<BasePage> weak = weak_from_this();
  // The page owns the chooser, so a strong pointer to the page in its callback would form a cycle
  // and neither would be freed.
  heroChooser_ = HeroChooser::create({.heroChange = [weak](const std::shared_ptr<Hero>& hero) {
    auto self = std::static_pointer_cast<PlayPage>(weak.lock());
    if (self && !self->destroyed()) self->heroChanged(hero);
  }});

  // On a low-resolution device bonus_ stays null: the chat tab then leaves out the bonus strip and
  // heroChanged() does nothing.
  if (!device.isLowRes()) bonus_ = DailyBonusPanel::create();
  TabPanel::Config tabs;
  tabs.tabs = {{"lobby_chat", "play_page_lobby_chat_tab", buildChatTab(), true},
               {"players_online", "play_page_online_palyers_tab", buildOnlineGrid(), false}};
  tabs_ = TabPanel::create(tabs);
  auto onlineTab = tabs_->getTrigger("players_online");
  if (onlineTab && onlineTab->graphic()) onlineTab->graphic()->setName("playersOnlineTab");
  // A player who comes to challenge somebody lands on the list of players with a single tip,
  // instead of on the chat with the three general ones.
  if (params().truthy("challengeMode")) {
    tabs_->setSelectedTab("players_online");
    tip("play_page_challenge_opponent", onlineTab);
  } else {
    tip("play_page_ranking", ranked_);
    tip("play_page_slay_the_beast", beast);
    tip("play_page_online_list", onlineTab);
  }

  // A pending tournament call blinks its button; only without one does the ranked button blink.
  auto tournamentFinder = AppManager::managers().get<TournamentFinder>();
  // The listeners set by blinkOnQuickGameAvailable() hear only of changes, so a game that is
  // already available is read from its flag here.
  auto quick = quickGame();
  if (tournamentFinder && tournamentFinder->tournamentMatchId > 0)
    tournament_->startEffect(0);
  else if (quick && quick->gameAvailable)
    ranked_->startEffect(0);

  RegionLayout::Config west;
  west.regions = {region("north", {}, 45, header_),
                  region("center", {}, {}, heroChooser_ ? heroChooser_->view() : nullptr)};
  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions = {region("south", {}, 50, buttonRow({ranked_, beast, tournament_, single})),
                    region("west", HeroChooser::kRegionWidth, {}, RegionLayout::create(west)),
                    region("center", {}, {}, tabs_)};
  return RegionLayout::create(layout);
}

// The chat panel comes from a hook that may be unset or return null; an empty component then fills
// the centre, so the tab still has content.
std::shared_ptr<Component> PlayPage::buildChatTab() {
  RegionLayout::Config layout;
  if (bonus_) layout.regions.push_back(region("east", kBonusStripWidth, {}, bonus_));
  auto& chat = ChatLink::hooks();
  auto panel = chat.groupPanel ? chat.groupPanel(kLobbyChat, kChatHistoryLines) : nullptr;
  layout.regions.push_back(region("center", {}, {}, panel ? panel : Component::create()));
  return RegionLayout::create(layout);
}

// Creates the store and the grid on top of it but requests nothing yet: the first load is left to
// opened().
std::shared_ptr<Component> PlayPage::buildOnlineGrid() {
  const auto& device = UiContext::current().device();
  RpcStore::Config store;
  store.rpc = "stats.getOnlineList";
  store.params = Json::object();
  store.interval = kPollSeconds;
  store_ = std::make_shared<RpcStore>(store);
  std::weak_ptr<BasePage> weak = weak_from_this();
  // The subscription is handed to keep(), so the header stops following the store once the page
  // closes, even before destroy() ends the store itself.
  keep(store_->on(StoreEvent::ON_DATA_RECEIVE, [weak](StoreEvent& event) {
    auto self = std::static_pointer_cast<PlayPage>(weak.lock());
    // A reply without a data list counts as 0 players.
    const Json& rows = event.params.contains("data") ? event.params["data"] : Json::array();
    if (self && !self->destroyed()) self->onlineReceived(rows.is_array() ? static_cast<int>(rows.size()) : 0);
  }));

  // The grid shows a column's header as given, so the texts are looked up here.
  std::vector<Column::Config> columns;
  columns.push_back({.dataIndex = "user_name",
                     .header = ClipUtil::languageText("grid_column_user_name"),
                     .link = ColumnLink{"user_id", [](const std::string& id) {
                                          // The link passes the id as text; one that is no whole
                                          // number becomes user id 0.
                                          LobbyPages::open(
                                              PageNames::kPlayerProfile,
                                              Params{{"userId", wholeNumberOf(Json(id)).value_or(0)}});
                                        }}});
  columns.push_back({.width = Size(150),
                     .dataIndex = "heroes",
                     .header = ClipUtil::languageText("play_page_heroes_column"),
                     .icon = ColumnIcon{.symbol = [](const Json& row,
                                                     const Column& column) -> std::shared_ptr<DisplayObject> {
                       TextFormat format{.font = column.textFormat().font};
                       // The size is passed on only when the column has one; left unset, the
                       // default of 11 in render() stays.
                       if (column.textFormat().size > 0) format.size = column.textFormat().size;
                       // For a row that is no object both sides become row.end(), so the
                       // comparison below yields an empty list and no icons.
                       auto heroes = row.is_object() ? row.find("heroes") : row.end();
                       return UserCaharactersIconSet::render(
                           {.heroes = heroes != row.end() ? *heroes : Json::array(), .textFormat = format});
                     }}});
  columns.push_back({.width = Size(60),
                     .dataIndex = "ping",
                     .header = ClipUtil::languageText("play_page_ping_column"),
                     .drop = device.isLowRes()});
  // Narrow screens lose columns in steps: ping is dropped on low-resolution devices, the time
  // online on mobile ones.
  columns.push_back({.width = Size("25%"),
                     .dataIndex = "online_time",
                     .header = ClipUtil::languageText("play_page_time_online_column"),
                     .onPutValue =
                         [](const Json& row, const Column&) {
                           // The minutes fill the placeholder of a language text; a row without
                           // the field shows 0.
                           return ClipUtil::languageText("hero_option_list_minute", 0,
                                                         {row.value("online_time", 0)});
                         },
                     .drop = device.isMobile()});
  columns.push_back(
      {.width = Size(30),
       .icon = ColumnIcon{
           .symbol = [](const Json&, const Column&) { return UiSkins::instantiate("GridChatIcon"); },
           .callback =
               [](const Json& row) {
                 // The hook may be unset, and then a click on the icon does nothing.
                 if (auto& start = ChatLink::hooks().startChat) start(row.value("user_name", std::string()));
               },
           .tip = "tip_icon_chat_to_player"}});
  columns.push_back(
      {.width = Size(30),
       .icon = ColumnIcon{.symbol =
                              [](const Json& row, const Column&) {
                                // Named after the player, so a script can challenge a chosen one.
                                auto icon = UiSkins::instantiate("GridChallengeIcon");
                                if (icon)
                                  icon->setName("challenge" + std::to_string(row.value("user_id", 0)));
                                return icon;
                              },
                          .callback =
                              [](const Json& row) {
                                // The challenge page receives both id and name from the row, so it
                                // has the opponent's name at hand without asking for it.
                                LobbyPages::open(
                                    PageNames::kChallengeGamePage,
                                    Params{{"opponentUserId", row.value("user_id", 0)},
                                           {"opponentUserName", row.value("user_name", std::string())}});
                              },
                          .tip = "tip_icon_challenge_player"}});
  GridPanel::Config grid;
  grid.store = store_;
  // With autoload on, the grid could ask for the list before the window is open; opened() makes
  // that first call instead.
  grid.autoload = false;
  grid.numbering = device.isDesktop();
  grid.gridColumns = std::move(columns);
  grid_ = GridPanel::create(grid);
  ScrollableLayout::Config scroll;
  scroll.item = grid_;
  return ScrollableLayout::create(scroll);
}

// Runs once the window is open, so the requests and the survey don't compete with its opening.
// Each part is checked for null, as a page may lack any of them.
void PlayPage::opened() {
  if (auto owner = BattleWindowOwner::find("survey")) owner->openSurveyWhenDue();
  if (store_) store_->load();
  if (heroChooser_) heroChooser_->load();
  std::weak_ptr<BasePage> weak = weak_from_this();
  // The reply's data is not read: success alone starts the tint, and a failure leaves the button
  // as it is. The tint is effect 1, so it can run beside the blink started in buildContent().
  Rpc::execute({.action = "play.tournament:hasOpenTournament", .success = [weak](RpcEvent&) {
                  auto self = std::static_pointer_cast<PlayPage>(weak.lock());
                  if (self && !self->destroyed() && self->tournament_) self->tournament_->startEffect(1);
                }});
}

// Called for each store reply, so with 12 rows the description is rebuilt from its language text
// with 12 in it, not patched.
void PlayPage::onlineReceived(int count) {
  if (header_) header_->setDescription(ClipUtil::languageText("play_page_header_description", 0, {count}));
}

void PlayPage::heroChanged(const std::shared_ptr<Hero>& hero) {
  if (bonus_) bonus_->calculateForHero(hero);
}

// The chooser has the last word: without it, or when checkSelectedHero() returns false, the page
// is not opened.
void PlayPage::openQuickGame() {
  if (heroChooser_ && heroChooser_->checkSelectedHero()) LobbyPages::open(PageNames::kQuickGamePage);
}

// The page name is noted before the change of page; without a GameManager only the note is skipped
// and the page opens all the same.
void PlayPage::openSinglePlay() {
  if (auto manager = battle()) manager->lastPageUsed = PageNames::kSinglePlayPage;
  LobbyPages::open(PageNames::kSinglePlayPage);
}

// store_ is emptied before the store is destroyed, so a second call, or one made from within the
// first, finds null and goes straight on to the base class.
void PlayPage::destroy() {
  // The grid owns the store: its end ends the polling.
  if (auto store = std::exchange(store_, nullptr)) store->destroy();
  PlayPageBase::destroy();
}

}  // namespace qv
