/*
 * Runs the profile page of the signed-in player or of another one. The constructor settles whose
 * page it is; displayPage() then loads the user, the heroes and the slot price, and only
 * afterwards lets the base page display itself. makeWindow() builds the tabs from what was loaded:
 * hero tiles, friends and challenges. own_ decides between removing and adding heroes on one side
 * and the friend, message, challenge and block buttons on the other. Server replies reach the page
 * through weak pointers and are dropped once it is destroyed.
 */
#include "heroes/profile/PlayerProfile.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/net/RpcEvent.h"
#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/store/RpcStore.h"
#include "game/chat/ChatLink.h"
#include "game/finder/QuickGame.h"
#include "game/hero/PurchaseHooks.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "heroes/profile/AddHeroButton.h"
#include "heroes/profile/PlayerProfileHero.h"
#include "heroes/profile/ProfileFrames.h"
#include "heroes/profile/ProfileLinks.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiContext.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/Button.h"
#include "ui/content/WindowHeader.h"
#include "ui/data/GridPanel.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/MatrixLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {

// One table tab, described by makeWindow() and completed by buildGridTab(). id names the tab and
// label is a language key, not finished text. store and grid stay null until the tab is built, and
// destroy() has to shut the store down.
struct PlayerProfile::Grid {
  std::string id;
  std::string label;
  const char* procedure = nullptr;
  bool numbering = false;
  std::vector<Column::Config> columns;
  std::shared_ptr<RpcStore> store;
  std::shared_ptr<GridPanel> grid;
};

namespace {
// The top and bottom bars, the window's frame and the tab's header around the tiles, and the
// button row of another player's profile.
constexpr double kTileChrome = 215;
constexpr double kButtonRowChrome = 55;
// The lower limit for a tile's height. On a stage 400 high the own profile leaves 400 - 215 = 185;
// another player's leaves 400 - 270 = 130, which is raised to 150.
constexpr double kShortestTile = 150;

// A right-aligned column. header is a language key and is looked up when the column is made.
Column::Config right(const char* key, const char* header) {
  return {.dataIndex = key, .header = ClipUtil::languageText(header), .align = "right"};
}
}  // namespace

// Accepts a userId, a User record, both or neither. Neither means the signed-in player, and a
// userId that is no whole number counts as 0.
PlayerProfile::PlayerProfile(const Config& config) : WindowPage(config) {
  auto signedIn = User::signedIn();
  const auto& given = params();
  if (given.has("userId")) userId_ = wholeNumberOf(given.get("userId").json()).value_or(0);
  if (auto record = given.getObject<User>("user")) {
    user_ = record;
    // For another player's record the record's id replaces a userId given beside it, so the calls
    // ask about the same player the page shows.
    if (record != signedIn) userId_ = static_cast<int>(record->id);
  }
  if (!given.has("userId") && !given.has("user")) user_ = signedIn;
  // The page is the player's own either by the same record or by the same id: userId 7 while
  // signed in as 7 is enough. A userId of 0 never matches.
  own_ =
      (user_ && user_ == signedIn) || (signedIn && userId_ > 0 && userId_ == static_cast<int>(signedIn->id));
  // The signed-in record takes the place of a copy that merely has the same id. With user_ set,
  // loadingCalls() also leaves out the public data call.
  if (own_) user_ = signedIn;
}

PlayerProfile::~PlayerProfile() = default;

// Lists the requests the page needs before it can be built. The replies store their results in
// user_, heroes_ and slotPrice_, which the build functions read later.
std::vector<Rpc::Config> PlayerProfile::loadingCalls() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Shared by the handlers below: gives the page, or null once it is gone or destroyed.
  auto page = [weak]() -> std::shared_ptr<PlayerProfile> {
    auto self = std::static_pointer_cast<PlayerProfile>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  std::vector<Rpc::Config> calls;
  const Json id = {{"userId", userId_}};
  // Asked only when the page knows an id but has no record yet.
  if (userId_ > 0 && !user_)
    calls.push_back(
        {.procedure = "profile.getUserPublicData", .params = id, .success = [page](RpcEvent& event) {
           if (auto self = page(); self && event.data.is_object())
             self->user_ = std::make_shared<User>(event.data);
         }});
  calls.push_back({.procedure = "profile.getHeroList", .params = id, .success = [page](RpcEvent& event) {
                     if (auto self = page()) self->heroListArrived(event.data);
                   }});
  calls.push_back(
      {.procedure = "market.getPrice", .params = {{"code", "hero_slot"}}, .success = [page](RpcEvent& event) {
         // A missing, unreadable or negative price becomes 0.
         if (auto self = page(); self && event.data.is_object())
           self->slotPrice_ = std::max(0, wholeNumberOf(event.data.value("price", Json(0))).value_or(0));
       }});
  return calls;
}

// Entries that are no objects are dropped first, so neither the manager nor Hero gets to see them.
void PlayerProfile::heroListArrived(const Json& rows) {
  const Json list = rows.is_array() ? rows : Json::array();
  Json kept = Json::array();
  for (const auto& row : list)
    if (row.is_object()) kept.push_back(row);
  heroes_.clear();
  auto manager = AppManager::managers().get<GameManager>();
  // The own heroes go through the GameManager and come back from its list, so the page shows the
  // manager's records instead of making separate ones. Another player's heroes are built for this
  // page alone.
  if (own_ && manager) {
    manager->updateHeroList(kept, true);
    heroes_ = manager->heroList();
    return;
  }
  for (const auto& row : kept) heroes_.push_back(std::make_shared<Hero>(row));
}

// Heroes without an avatar add nothing here.
std::vector<std::string> PlayerProfile::pictures() const {
  std::vector<std::string> paths;
  for (const auto& hero : heroes_)
    if (hero && hero->heroAvatar)
      for (const auto& path : hero->heroAvatar->getImageUrls()) paths.push_back(path);
  return paths;
}

void PlayerProfile::displayPage() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  loading_.start(
      loadingCalls(),
      [weak] {
        auto self = std::static_pointer_cast<PlayerProfile>(weak.lock());
        return self ? self->pictures() : std::vector<std::string>{};
      },
      [weak] {
        auto self = std::static_pointer_cast<PlayerProfile>(weak.lock());
        // The qualified name calls the base version. A plain displayPage() would come back to this
        // override and start the loading again.
        if (self && !self->destroyed()) self->WindowPage::displayPage();
      });
}

// Needs the loaded data: the player tab is built here from user_, heroes_ and slotPrice_.
std::shared_ptr<Window> PlayerProfile::makeWindow() {
  tabs_ = TabbedWindow::create({});
  tabs_->keepClearOfLobbyBar();
  // Makes a new column on each call, so the width set for the friends table does not carry over to
  // the challenges table.
  auto userLink = [] { return ProfileLinks::player("user_name", "user_id", "grid_column_user_name"); };
  auto friends = std::make_shared<Grid>();
  friends->id = kFriendsTab;
  friends->label = "player_profile_friends_tab";
  friends->procedure = "profile.getFriendsHeroList";
  friends->numbering = true;
  auto userColumn = userLink();
  userColumn.width = Size("17%");
  auto heroColumn = ProfileLinks::hero("hero_name", "hero_id", "grid_column_hero_name");
  heroColumn.width = Size("17%");
  friends->columns = {userColumn,
                      heroColumn,
                      {.dataIndex = "race_name", .header = ClipUtil::languageText("grid_column_race")},
                      {.dataIndex = "class_name", .header = ClipUtil::languageText("grid_column_class")},
                      right("wins", "grid_column_wins"),
                      right("losses", "grid_column_losses"),
                      right("level", "grid_column_level"),
                      right("exp", "grid_column_exp"),
                      right("gold_earned", "grid_column_gold")};
  auto challenges = std::make_shared<Grid>();
  challenges->id = kChallengesTab;
  challenges->label = "player_profile_challenges_tab";
  challenges->procedure = "profile.getChallengesList";
  challenges->columns = {
      {.width = Size("21%"), .dataIndex = "date", .header = ClipUtil::languageText("grid_column_date")},
      userLink()};
  grids_ = {friends, challenges};
  tabs_->addTab(kPlayerTab, ClipUtil::languageText("player_profile_player_tab"), true);
  tabs_->addContent(kPlayerTab, buildPlayerTab());
  for (const auto& grid : grids_) {
    tabs_->addTab(grid->id, ClipUtil::languageText(grid->label));
    tabs_->addContent(grid->id, buildGridTab(*grid));
  }
  // Names the tab clips after their ids with "Tab" added; a trigger without a graphic is passed
  // over.
  for (const char* id : {kPlayerTab, kFriendsTab, kChallengesTab})
    if (auto trigger = tabs_->cards()->getTrigger(id); trigger && trigger->graphic())
      trigger->graphic()->setName(std::string(id) + "Tab");
  return tabs_;
}

// Without a user record the header stays empty, but the tiles are still built. The button row is
// for other players' profiles only.
std::shared_ptr<Component> PlayerProfile::buildPlayerTab() {
  const std::string name = user_ ? user_->name : std::string();
  const std::string full = user_ ? "(" + user_->playerFullName() + ")" : std::string();
  return ProfileFrames::tab(ProfileFrames::header(name, full), buildHeroTiles(),
                            own_ ? nullptr : buildButtons());
}

std::shared_ptr<Component> PlayerProfile::buildHeroTiles() {
  // The button row takes height only where it is shown, so tiles on another player's profile have
  // 55 less to fill.
  const double chrome = kTileChrome + (own_ ? 0 : kButtonRowChrome);
  const double height = std::clamp(UiContext::current().stageHeight() - chrome, kShortestTile, kTileHeight);
  std::weak_ptr<BasePage> weak = weak_from_this();
  MatrixLayout::Config matrix;
  matrix.autoColumns = true;
  matrix.marginInside = static_cast<int>(kTileGap);
  // The tile handlers hold this copy of the pointer and not the page, so they do not depend on the
  // page's user_, which destroy() clears.
  const std::shared_ptr<User> owner = user_;
  for (const auto& hero : heroes_) {
    PlayerProfileHero::Config tile;
    tile.hero = hero;
    tile.width = kTileWidth;
    tile.height = height;
    tile.maxheight = kTileHeight;
    tile.canRemove = own_;
    tile.onClick = [owner](PlayerProfileHero& tapped) {
      Params next{{"hero", tapped.hero()}};
      if (owner) next.set("user", owner);
      LobbyPages::open(PageNames::kHeroProfile, next);
    };
    tile.removeHero = [] { SectionManager::moveToPage(kName); };
    tiles_.push_back(PlayerProfileHero::create(tile));
    matrix.items.push_back(tiles_.back());
  }
  if (own_) {
    AddHeroButton::Config add;
    const auto signedIn = User::signedIn();
    const Json limit = signedIn ? signedIn->params().value("max_hero_count", Json()) : Json();
    const auto most = wholeNumberOf(limit);
    // The next slot costs credits once the limit is reached: with a limit of 4, three heroes leave
    // it free and four make it paid. A limit that is missing or no number never makes it paid.
    add.paid = limit.is_number() && most && static_cast<int>(heroes_.size()) >= *most;
    add.price = slotPrice_;
    add.width = kTileWidth;
    add.height = height;
    add.maxheight = kTileHeight;
    add.onClick = [weak](AddHeroButton& tile) {
      if (auto self = std::static_pointer_cast<PlayerProfile>(weak.lock()); self && !self->destroyed())
        self->addHeroClicked(tile);
    };
    addHero_ = AddHeroButton::create(add);
    // Added after the loop, so it follows the last hero.
    matrix.items.push_back(addHero_);
  }
  ScrollableLayout::Config scroll;
  scroll.item = MatrixLayout::create(matrix);
  return ScrollableLayout::create(scroll);
}

// Builds the row and records each button under a name in buttons_, which button() searches later.
// The order of the entries is the order on screen.
std::shared_ptr<Component> PlayerProfile::buildButtons() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Wraps a member function as a click handler that does nothing once the page is gone or
  // destroyed.
  auto act = [weak](void (PlayerProfile::*press)()) {
    return [weak, press] {
      auto self = std::static_pointer_cast<PlayerProfile>(weak.lock());
      if (self && !self->destroyed()) ((*self).*press)();
    };
  };
  // A friend gets no such button, so button("addFriend") is null on a friend's profile.
  if (!(user_ && user_->isFriend))
    buttons_.emplace_back("addFriend", ProfileFrames::button("addFriend", "player_profile_add_friend_btn",
                                                             act(&PlayerProfile::addFriend)));
  buttons_.emplace_back("sendMessage", ProfileFrames::button("sendMessage", "player_profile_send_message_btn",
                                                             act(&PlayerProfile::sendMessage)));
  auto challengeButton =
      ProfileFrames::button("challenge", "player_profile_challenge_btn", act(&PlayerProfile::challenge));
  auto quick = AppManager::managers().get<QuickGame>();
  // Checked once, while the row is built: a quick game search under way at that moment disables
  // the challenge.
  if (quick && quick->isSearching) challengeButton->setDisabled(true);
  buttons_.emplace_back("challenge", challengeButton);
  buttons_.emplace_back("block",
                        ProfileFrames::button("block", blockLabel(), act(&PlayerProfile::toggleBlock), true));
  std::vector<std::shared_ptr<Button>> row;
  for (const auto& [name, button] : buttons_) row.push_back(button);
  return ProfileFrames::buttonRow(row);
}

std::shared_ptr<Component> PlayerProfile::buildGridTab(Grid& grid) {
  RpcStore::Config store;
  store.rpc = grid.procedure;
  store.params = {{"userId", userId_}};
  // The tab entry keeps the store as well as the grid, because destroy() has to reach it.
  grid.store = std::make_shared<RpcStore>(store);
  GridPanel::Config config;
  config.store = grid.store;
  config.numbering = grid.numbering;
  config.gridColumns = grid.columns;
  grid.grid = GridPanel::create(config);
  if (grid.grid->graphic()) grid.grid->graphic()->setName(grid.id + "Grid");
  ScrollableLayout::Config scroll;
  scroll.item = grid.grid;
  return ProfileFrames::tab(ProfileFrames::header(ClipUtil::languageText(grid.label)),
                            ProfileFrames::framed(ScrollableLayout::create(scroll), {}, true));
}

// Gives null for a name that was not built, for example on the own profile, so callers check the
// result.
std::shared_ptr<Button> PlayerProfile::button(const std::string& name) const {
  for (const auto& [each, button] : buttons_)
    if (each == name) return button;
  return nullptr;
}

// Null for an unknown id, and for any id before makeWindow() has run or after destroy().
std::shared_ptr<GridPanel> PlayerProfile::grid(const std::string& tab) const {
  for (const auto& each : grids_)
    if (each->id == tab) return each->grid;
  return nullptr;
}

std::string PlayerProfile::blockLabel() const {
  const auto& chat = ChatLink::hooks();
  // Without a user, or with the isBlocked hook unset, the player counts as not blocked.
  const bool blocked = user_ && chat.isBlocked && chat.isBlocked(static_cast<int>(user_->id));
  return blocked ? "player_profile_unblock" : "player_profile_block";
}

void PlayerProfile::addFriend() {
  // Disabled before the contact is added and not enabled again by this page, so one visit sends
  // one request.
  if (auto add = button("addFriend")) add->setDisabled(true);
  if (user_ && ChatLink::hooks().addContact) ChatLink::hooks().addContact(user_->name);
}

void PlayerProfile::sendMessage() {
  if (user_ && ChatLink::hooks().startChat) ChatLink::hooks().startChat(user_->name);
}

// Unblocking takes effect at once, while blocking asks for confirmation first. The direction is
// read from the chat hook at each press and not remembered by the page.
void PlayerProfile::toggleBlock() {
  if (!user_) return;
  const auto& chat = ChatLink::hooks();
  const int id = static_cast<int>(user_->id);
  auto relabel = [this] {
    if (auto block = button("block")) block->setHeading(blockLabel());
  };
  if (chat.isBlocked && chat.isBlocked(id)) {
    if (chat.unblockUser) chat.unblockUser(id);
    relabel();
    return;
  }
  std::weak_ptr<BasePage> weak = weak_from_this();
  MsgManager::confirm(ClipUtil::languageText("player_profile_confirmation"),
                      ClipUtil::languageText("player_profile_block"),
                      {{"ok", {Callback([weak, id] {
                          auto self = std::static_pointer_cast<PlayerProfile>(weak.lock());
                          if (!self || self->destroyed()) return;
                          if (auto& block = ChatLink::hooks().blockUser) block(id);
                          if (auto button = self->button("block")) button->setHeading(self->blockLabel());
                        })}}});
}

// The call asks whether the player is there to be challenged; the challenge itself goes out once,
// from the challenge page.
void PlayerProfile::challenge() {
  if (!user_) return;
  auto challengeButton = button("challenge");
  // Disabled until the answer comes, so a second press cannot send another call meanwhile.
  if (challengeButton) challengeButton->setDisabled(true);
  challengeBox_ = ProgressWindow::create();
  challengeBox_->render();
  std::weak_ptr<BasePage> weak = weak_from_this();
  // One handler for both outcomes, so the progress box is closed in either case; event.success
  // tells them apart.
  auto answered = [weak](RpcEvent& event) {
    auto self = std::static_pointer_cast<PlayerProfile>(weak.lock());
    if (self && !self->destroyed()) self->challengeAnswered(event.success, event.data, event.errors);
  };
  Rpc::execute({.procedure = kChallengeProcedure,
                .params = {{"userId", static_cast<int>(user_->id)}, {"userName", user_->name}},
                .success = answered,
                .fail = answered});
}

// Closes the box, then warns, opens the challenge page or reports the player as offline.
void PlayerProfile::challengeAnswered(bool success, const Json& data, const Json& errors) {
  if (auto box = std::exchange(challengeBox_, nullptr)) box->close();
  if (!success) {
    // A refused call challenged nobody: the player may try again.
    if (auto challengeButton = button("challenge")) challengeButton->setDisabled(false);
    // Only the first error is used, and only if it is a string. It is tried as a language key and
    // shown as it stands when there is no text for it; an empty or missing one gives the general
    // message.
    const bool said = errors.is_array() && !errors.empty() && errors[0].is_string();
    const std::string error = said ? errors[0].get<std::string>() : std::string();
    MsgManager::warn(error.empty() ? ClipUtil::languageText("player_profile_challenge_failed")
                                   : ClipUtil::languageTextOr(error, error));
    return;
  }
  if (!data.is_object() || !user_) return;
  // A reply without isOnline counts as offline.
  if (isTruthy(data.value("isOnline", Json(false)))) {
    LobbyPages::open(PageNames::kChallengeGamePage, Params{{"opponentUserId", static_cast<int>(user_->id)},
                                                           {"opponentUserName", user_->name}});
    return;
  }
  MsgManager::info(ClipUtil::languageText("player_profile_challenge_user_offline"));
}

// A free slot leads straight to the choice of race. A paid one has to be bought first, and without
// the purchase hook the click does nothing.
void PlayerProfile::addHeroClicked(AddHeroButton& tile) {
  if (!tile.paid()) {
    LobbyPages::open(PageNames::kChooseRace);
    return;
  }
  auto& buy = PurchaseHooks::hooks().buyInCredits;
  if (!buy) return;
  buy({{"service", "hero_slot"}, {"code", "hero_slot"}},
      [](const Json&) { LobbyPages::open(PageNames::kChooseRace); });
}

void PlayerProfile::destroy() {
  // Cancelled first, so that a load still under way does not go on to display a page that is being
  // taken apart.
  loading_.cancel();
  if (auto box = std::exchange(challengeBox_, nullptr)) box->close();
  for (const auto& grid : grids_)
    if (grid->store) grid->store->destroy();
  grids_.clear();
  buttons_.clear();
  tiles_.clear();
  addHero_.reset();
  heroes_.clear();
  tabs_.reset();
  user_.reset();
  // The base goes last, after the page has let go of its own tabs, tiles and records.
  WindowPage::destroy();
}

}  // namespace qv
