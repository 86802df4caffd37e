/*
 * Runs a hero's profile page: server calls gather the records, and a tabbed window is then built
 * from them. The constructor takes what the page parameters offer, displayPage starts the calls,
 * loaded settles which hero record is used, and makeWindow builds the tabs from the fields the
 * replies filled. Callbacks that need the page hold it weakly, so a late one does not keep it
 * alive. Actions that lead to the deck pages pass along the parameters that bring the player back
 * to the deck tab.
 */
#include "heroes/profile/HeroProfile.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/net/RpcEvent.h"
#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/store/RpcStore.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "game/reference/Achievement.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "heroes/decks/HeroProfileDeckList.h"
#include "heroes/profile/AchievementButton.h"
#include "heroes/profile/CareerStat.h"
#include "heroes/profile/HeroProfileHero.h"
#include "heroes/profile/HeroSkillsTab.h"
#include "heroes/profile/HeroStatsTab.h"
#include "heroes/profile/ProfileFrames.h"
#include "heroes/profile/ProfileLinks.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiContext.h"
#include "ui/button/Button.h"
#include "ui/content/WindowHeader.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/MatrixLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/paging/PagingGridPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {

namespace {
// The tab names a caller may ask for. A tab added to the labels in makeWindow has to be listed
// here too, or asking for it shows the hero tab.
constexpr const char* kTabs[] = {HeroProfile::kHeroTab, HeroProfile::kStatsTab, HeroProfile::kSkillsTab,
                                 HeroProfile::kDeckTab, HeroProfile::kCareerTab};

// Gives an array whatever the reply holds: anything but an array becomes an empty one, and entries
// that are not objects are dropped. The code that reads the rows can therefore look up keys
// without checking each row.
Json rowsOf(const Json& data) {
  Json rows = Json::array();
  for (const auto& row : data.is_array() ? data : Json::array())
    if (row.is_object()) rows.push_back(row);
  return rows;
}

Column::Config centred(const char* key, const char* header) {
  return {.dataIndex = key, .header = ClipUtil::languageText(header), .align = "center"};
}
}  // namespace

HeroProfile::HeroProfile(const Config& config) : WindowPage(config) {
  const auto& given = params();
  hero_ = given.getObject<Hero>("hero");
  // The record's own id wins over the heroId parameter. An id that does not read as a whole number
  // becomes 0.
  heroId_ = hero_ ? hero_->id : wholeNumberOf(given.get("heroId").json()).value_or(0);
  owner_ = given.getObject<User>("user");
  auto signedIn = User::signedIn();
  // With only an id to go by, the signed-in user is a provisional owner: hero_ is empty, so
  // loadingCalls asks for the hero with its user and the reply replaces it. For a record of
  // another player's hero the owner stays empty, which leads to the same call.
  if (!owner_ && (!hero_ || (signedIn && hero_->user_id == static_cast<int>(signedIn->id))))
    owner_ = signedIn;
  tab_ = given.getString("tab");
}

HeroProfile::~HeroProfile() = default;

std::vector<Rpc::Config> HeroProfile::loadingCalls() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Gives the page only while it exists and is not destroyed, so a reply that comes after the page
  // was left changes nothing.
  auto page = [weak]() -> std::shared_ptr<HeroProfile> {
    auto self = std::static_pointer_cast<HeroProfile>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  const Json id = {{"heroId", heroId_}};
  // Makes a success handler that stores a reply's rows in the given member, so the four list calls
  // share one. A reply without an array leaves that list empty.
  auto keep = [page](Json HeroProfile::*field) {
    return [page, field](RpcEvent& event) {
      if (auto self = page()) (*self).*field = rowsOf(event.data);
    };
  };
  std::vector<Rpc::Config> calls = {
      {.procedure = "hero.isMine",
       .params = id,
       .success =
           [page](RpcEvent& event) {
             // A reply of 0 leaves the event's data unset: read the parameters.
             const Json answer = event.params.value("data", Json(0));
             // NaN needs a test of its own because NaN != 0 is true; without it an answer that is
             // no number would count as ownership.
             if (auto self = page())
               self->isMine_ = serverNumberOf(answer) != 0 && !std::isnan(serverNumberOf(answer));
           }},
      {.procedure = "hero.getHeroCollectorDecks", .params = id, .success = keep(&HeroProfile::decks_)},
      {.procedure = "hero.getHeroAchievements",
       .params = id,
       .success = keep(&HeroProfile::achievementRows_)},
      {.procedure = "hero.getHeroCareerStats", .params = id, .success = keep(&HeroProfile::careerRows_)},
      {.procedure = "hero.getHeroStats", .params = id, .success = keep(&HeroProfile::statRows_)}};
  // Needed only when the parameters left out the hero or the owner.
  if (!hero_ || !owner_)
    calls.push_back({.procedure = "hero.getHeroWithUser", .params = id, .success = [page](RpcEvent& event) {
                       auto self = page();
                       if (!self || !event.data.is_object()) return;
                       // Each half of the reply is taken only if it is an object; otherwise the
                       // record from the constructor stays. A hero in the reply also replaces one
                       // that was given.
                       if (auto hero = event.data.find("hero"); hero != event.data.end() && hero->is_object())
                         self->hero_ = std::make_shared<Hero>(*hero);
                       if (auto user = event.data.find("user"); user != event.data.end() && user->is_object())
                         self->owner_ = std::make_shared<User>(*user);
                     }});
  // Asked for every hero: the deck tab of the player's own hero needs it, even one opened by id.
  calls.push_back({.procedure = "market.getPrice",
                   .params = {{"code", "new_collector_deck"}},
                   .success = [page](RpcEvent& event) {
                     // An absent, unreadable or negative price becomes 0.
                     if (auto self = page(); self && event.data.is_object())
                       self->deckPrice_ =
                           std::max(0, wholeNumberOf(event.data.value("price", Json(0))).value_or(0));
                   }});
  return calls;
}

// Reads the paths from the raw rows, because the tiles that show the pictures are made later, in
// makeWindow. The avatar's paths depend on the hero record, so this has to follow loaded.
std::vector<std::string> HeroProfile::pictures() const {
  std::vector<std::string> paths;
  for (const auto& row : achievementRows_)
    if (auto image = row.find("image"); image != row.end() && image->is_string()) paths.push_back(*image);
  if (hero_ && hero_->heroAvatar)
    for (const auto& path : hero_->heroAvatar->getImageUrls()) paths.push_back(path);
  return paths;
}

void HeroProfile::displayPage() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Three steps: the calls, then a callback that settles the hero and answers with the picture
  // paths, then the display. Settling comes before the paths are collected because it can exchange
  // hero_ for the shared record.
  loading_.start(
      loadingCalls(),
      [weak] {
        auto self = std::static_pointer_cast<HeroProfile>(weak.lock());
        if (self && !self->destroyed()) self->loaded();
        return self ? self->pictures() : std::vector<std::string>{};
      },
      [weak] {
        auto self = std::static_pointer_cast<HeroProfile>(weak.lock());
        // The base class is named on purpose: a plain displayPage would come back to this override
        // and start the loading again.
        if (self && !self->destroyed()) self->WindowPage::displayPage();
      });
}

// Every call has answered: the player's own hero joins the battle manager's registry, whose
// record every screen shares from then on.
void HeroProfile::loaded() {
  if (!hero_) return;
  // The record may have come from a reply, so the id is taken from it again; the career tab asks
  // the server by this id.
  heroId_ = hero_->id;
  // Another player's hero stays out of the registry and remains this page's own record. The flag
  // comes from a reply, so this is only right after the calls.
  if (!isMine_) return;
  if (auto manager = AppManager::managers().get<GameManager>())
    if (auto shared = manager->setHero(hero_->params(), true)) hero_ = shared;
}

std::string HeroProfile::selectedTab() const {
  // Empty before makeWindow has run and again after destroy.
  return tabs_ ? tabs_->selectedTab() : std::string();
}

std::shared_ptr<Window> HeroProfile::makeWindow() {
  // If neither the parameters nor a reply brought a hero, a record with just the id stands in, so
  // the tabs can read hero_ without checking.
  if (!hero_) hero_ = std::make_shared<Hero>(Json{{"id", heroId_}});
  std::string shown = tab_.empty() ? kHeroTab : tab_;
  // The deck tab is left out for another player's hero, so a request for it turns into the hero
  // tab; otherwise no tab would be marked as the selected one. Unknown names are treated alike.
  if (shown == kDeckTab && !isMine_) shown = kHeroTab;
  if (std::find(std::begin(kTabs), std::end(kTabs), shown) == std::end(kTabs)) shown = kHeroTab;
  tabs_ = TabbedWindow::create({});
  tabs_->keepClearOfLobbyBar();
  std::weak_ptr<BasePage> weak = weak_from_this();
  HeroStatsTab::Config stats;
  stats.hero = hero_;
  stats.mine = isMine_;
  stats.stats = statRows_;
  // Reopening without a tab name brings the page back on its hero tab.
  stats.reset = [weak] {
    if (auto self = std::static_pointer_cast<HeroProfile>(weak.lock()); self && !self->destroyed())
      self->reopen({});
  };
  statsTab_ = std::make_shared<HeroStatsTab>(stats);
  HeroSkillsTab::Config skills;
  skills.hero = hero_;
  skills.mine = isMine_;
  skillsTab_ = HeroSkillsTab::create(skills);
  const std::pair<const char*, const char*> labels[] = {{kHeroTab, "hero_profile_hero_tab"},
                                                        {kStatsTab, "hero_profile_stats_tab"},
                                                        {kSkillsTab, "hero_profile_skills_tab"},
                                                        {kDeckTab, "hero_profile_deck_tab"},
                                                        {kCareerTab, "hero_profile_career_tab"}};
  // The order of the labels is the order in which the tabs are added. Content starts out null and
  // is set by the branch for its id, so a new label needs a branch of its own here.
  for (const auto& [id, label] : labels) {
    std::shared_ptr<Component> content;
    const std::string which = id;
    if (which == kDeckTab && !isMine_) continue;
    if (which == kHeroTab) content = buildHeroTab();
    if (which == kStatsTab) content = statsTab_->build();
    if (which == kSkillsTab)
      content = ProfileFrames::tab(ProfileFrames::header(ClipUtil::languageText(label)),
                                   ProfileFrames::framed(skillsTab_));
    if (which == kDeckTab) content = buildDeckTab();
    if (which == kCareerTab) content = buildCareerTab();
    tabs_->addTab(id, ClipUtil::languageText(label), which == shown);
    tabs_->addContent(id, content);
    if (auto trigger = tabs_->cards()->getTrigger(id); trigger && trigger->graphic())
      trigger->graphic()->setName(which + "Tab");
    // A first choice of the hero or the deck tab by its button queues that tab's tips.
    if (which == kHeroTab || which == kDeckTab)
      content->callbackManager().add("selectTab", Callback([weak, which] {
                                       auto self = std::static_pointer_cast<HeroProfile>(weak.lock());
                                       if (!self || self->destroyed()) return;
                                       // The two flags limit each set of tips to once per page.
                                       // The onOpen callback below sets them too, so choosing the
                                       // tab the page opened on does not show its tips a second
                                       // time.
                                       if (which == kHeroTab && !self->heroTipsShown_) {
                                         self->heroTipsShown_ = true;
                                         if (self->heroPanel_) self->heroPanel_->showTips();
                                       } else if (which == kDeckTab && !self->deckTipsShown_) {
                                         self->queueDeckTips();
                                       }
                                     }),
                                     {}, false);
  }
  // This goes by the tab asked for, not the one shown: no tab gives the hero tips, the deck tab
  // gives the deck tips, and another tab gives none until the hero or deck tab is chosen. If the
  // deck tab was asked for but not built, queueDeckTips finds no buttons and adds nothing.
  tabs_->callbackManager().one("onOpen", Callback([weak] {
                                 auto self = std::static_pointer_cast<HeroProfile>(weak.lock());
                                 if (!self || self->destroyed()) return;
                                 if (self->tab_.empty() && self->heroPanel_) {
                                   self->heroTipsShown_ = true;
                                   self->heroPanel_->showTips();
                                 } else if (self->tab_ == kDeckTab) {
                                   self->queueDeckTips();
                                 }
                               }));
  return tabs_;
}

std::shared_ptr<Component> HeroProfile::buildHeroTab() {
  HeroProfileHero::Config panel;
  panel.hero = hero_;
  // Another player's hero gets a disabled panel and no tap handler, so the hero editor opens from
  // here only for the player's own.
  panel.disabled = !isMine_;
  if (isMine_)
    panel.onClick = [](HeroProfileHero& tapped) {
      LobbyPages::open("EditHero", Params{{"hero", tapped.hero()}});
    };
  // Kept as a member because the tip callbacks in makeWindow reach the panel through it.
  heroPanel_ = HeroProfileHero::create(panel);
  ListLayout::Config lines;
  lines.marginInside = 10;
  for (const auto& row : careerRows_) {
    CareerStat::Config line;
    line.params = row;
    careerStats_.push_back(CareerStat::create(line));
    lines.items.push_back(careerStats_.back());
  }
  ScrollableLayout::Config careerScroll;
  careerScroll.item = ListLayout::create(lines);
  std::weak_ptr<BasePage> weak = weak_from_this();
  MatrixLayout::Config matrix;
  matrix.autoColumns = true;
  matrix.marginInside = 5;
  matrix.spacing = kAchievementRow;
  for (const auto& row : achievementRows_) {
    AchievementButton::Config tile;
    tile.params = row;
    // The page holds the tiles and the tiles hold this handler, so a strong pointer to the page
    // would close a circle and neither would be freed.
    tile.onClick = [weak](AchievementButton& tapped) {
      if (auto self = std::static_pointer_cast<HeroProfile>(weak.lock()); self && !self->destroyed())
        self->showAchievement(tapped);
    };
    achievements_.push_back(AchievementButton::create(tile));
    matrix.items.push_back(achievements_.back());
  }
  ScrollableLayout::Config achievementScroll;
  achievementScroll.item = MatrixLayout::create(matrix);
  RegionLayout::Config body;
  body.marginInside = 10;
  // The west region asks for 40% of the width, 400 of 1000, and the east one for a fixed column;
  // the centre names no width of its own.
  Region::Config west = ProfileFrames::region("west", {}, {}, ProfileFrames::framed(heroPanel_, {}, true));
  west.width = Size("40%");
  body.regions.push_back(west);
  body.regions.push_back(ProfileFrames::region(
      "east", kCareerColumnWidth, {},
      ProfileFrames::framed(ScrollableLayout::create(careerScroll), "hero_profile_career_stats", true)));
  body.regions.push_back(ProfileFrames::region(
      "center", {}, {},
      ProfileFrames::framed(ScrollableLayout::create(achievementScroll), "hero_profile_achievements", true)));
  std::string description;
  // Reads "(user name, full name)" beside the hero's name, or stays empty while no owner is known.
  if (owner_) description = "(" + owner_->name + ", " + owner_->playerFullName() + ")";
  return ProfileFrames::tab(ProfileFrames::header(hero_->name, description), RegionLayout::create(body));
}

void HeroProfile::showAchievement(AchievementButton& tile) {
  // The bubble takes its text from the record and its anchor from the graphic, so a tile without
  // either opens nothing.
  if (!tile.achievement() || !tile.graphic()) return;
  TutorialPopup::Config config;
  config.header = tile.achievement()->name;
  config.content = tile.achievement()->description;
  config.target = std::static_pointer_cast<DisplayObject>(tile.graphic());
  config.closeOnLostTarget = true;
  config.closeOnClickOutside = true;
  TutorialPopup::create(config)->doLayout();
}

// The way back for the deck pages: this hero on the deck tab. An unknown owner is left out, and
// the constructor and the calls then find one as they do on a first visit.
Params HeroProfile::backParams() const {
  Params back{{"hero", hero_}, {"tab", std::string(kDeckTab)}};
  if (owner_) back.set("user", owner_);
  return back;
}

// Moves to this same page anew with the settled hero and owner, so those two need not be asked for
// when both are known. An empty tab is left out of the parameters, which makes the page open on
// the hero tab.
void HeroProfile::reopen(const std::string& tab) {
  Params next{{"hero", hero_}};
  if (owner_) next.set("user", owner_);
  if (!tab.empty()) next.set("tab", tab);
  SectionManager::moveToPage(kName, next);
}

std::shared_ptr<Component> HeroProfile::buildDeckTab() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto page = [weak]() -> std::shared_ptr<HeroProfile> {
    auto self = std::static_pointer_cast<HeroProfile>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  HeroProfileDeckList::Config list;
  list.hero = hero_;
  list.decksData = decks_;
  list.newDeckPrice = deckPrice_;
  list.marginInside = 10;
  list.autoColumns = true;
  // A bought deck is not in the rows this page has loaded, so the page is opened again on the deck
  // tab instead of patching the list.
  list.deckEvents.deckPurchased = [page](const Json&) {
    if (auto self = page()) self->reopen(kDeckTab);
  };
  list.deckEvents.deckEdit = [page](CollectorDeckButton& button) {
    auto self = page();
    if (!self) return;
    // The page opened here gets the name of this one and its parameters, nested as one shared
    // value, so it can return to the same hero and tab.
    LobbyPages::open(PageNames::kOrganizeHeroCollectorDeck,
                     Params{{"hero", self->hero_},
                            {"deck", button.deck()},
                            {"backPage", std::string(kName)},
                            {"backPageParams", std::make_shared<Params>(self->backParams())}});
  };
  deckList_ = HeroProfileDeckList::create(list);
  ScrollableLayout::Config scroll;
  scroll.item = deckList_;
  auto scroller = ScrollableLayout::create(scroll);
  list.deckEvents.deckRename = nullptr;
  // Both buttons are kept as members because queueDeckTips points its tips at their graphics.
  stashButton_ = ProfileFrames::button("deckStash", "hero_profile_deck_stash_button", [page] {
    if (auto self = page()) self->stash();
  });
  salvageButton_ = ProfileFrames::button("deckSalvage", "hero_profile_deck_salvage_button", [page] {
    if (auto self = page()) self->salvage();
  });
  return ProfileFrames::tab(ProfileFrames::header(ClipUtil::languageText("hero_profile_deck_tab")),
                            ProfileFrames::framed(scroller),
                            ProfileFrames::buttonRow({stashButton_, salvageButton_}));
}

void HeroProfile::stash() {
  // The stash opens for the selected deck, so without a selection the button does nothing.
  // Salvaging needs no deck and passes only the hero.
  auto selected = deckList_ ? deckList_->selectedDeck() : nullptr;
  if (!selected) return;
  LobbyPages::open(PageNames::kOrganizeHeroCollectorDeck,
                   Params{{"hero", hero_},
                          {"deck", selected->deck()},
                          {"backPage", std::string(kName)},
                          {"backPageParams", std::make_shared<Params>(backParams())}});
}

void HeroProfile::salvage() {
  LobbyPages::open(PageNames::kSalvageStashedCards,
                   Params{{"hero", hero_},
                          {"backPage", std::string(kName)},
                          {"backPageParams", std::make_shared<Params>(backParams())}});
}

void HeroProfile::queueDeckTips() {
  // Set before the manager is looked up, so the tips are tried once per page even when there is no
  // manager to take them.
  deckTipsShown_ = true;
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips) return;
  if (stashButton_ && stashButton_->graphic())
    tips->tip("tutorial_cards_stash", std::static_pointer_cast<DisplayObject>(stashButton_->graphic()));
  if (salvageButton_ && salvageButton_->graphic())
    tips->tip("tutorial_cards_salvage", std::static_pointer_cast<DisplayObject>(salvageButton_->graphic()));
}

std::shared_ptr<Component> HeroProfile::buildCareerTab() {
  RpcStore::Config store;
  store.rpc = "hero.getHeroCareer";
  store.params = {{"heroId", heroId_}};
  PagingGridPanel::Config grid;
  // The career rows are not among the page's loading calls: the grid has a store of its own, which
  // asks for this hero's matches by id.
  grid.store = std::make_shared<RpcStore>(store);
  grid.pageSize = kCareerPageSize;
  grid.lightTheme = true;
  auto result = centred("result", "grid_column_result");
  // The cell shows a text looked up by the row's result in place of the raw value; a row without
  // one uses 0. The favour column works the same way.
  result.onPutValue = [](const Json& row, const Column&) {
    return ClipUtil::languageText("hero_profile_match_results", row.value("result", Json(0)));
  };
  auto favour = centred("favour", "grid_column_favour");
  favour.width = Size("15%");
  favour.onPutValue = [](const Json& row, const Column&) {
    return ClipUtil::languageText("victory_favour_labels", row.value("favour", Json(0)));
  };
  // A narrow stage leaves out the levels and the score, so the other columns read whole.
  const bool narrow = UiContext::current().stageWidth() < HeroProfileHero::kNativeWidth;
  auto optional = [narrow](Column::Config column) {
    // The stage width is read once, while the tab is built, so the choice of columns holds until
    // the page is built again.
    column.drop = narrow;
    return column;
  };
  // Columns appear in this order. A narrow stage drops the three wrapped in optional and keeps six
  // of the nine: date, result, experience, favour, opponent and the opponent's hero.
  grid.gridColumns = {
      {.width = Size("21%"), .dataIndex = "date", .header = ClipUtil::languageText("grid_column_date")},
      result,
      optional(centred("hero_level", "grid_column_level")),
      centred("exp_received", "grid_column_exp"),
      optional(centred("score_received", "grid_column_score")),
      favour,
      ProfileLinks::player("opponent_user", "opponent_user_id", "grid_column_user_name"),
      ProfileLinks::hero("opponent_hero", "opponent_hero_id", "grid_column_hero_name"),
      optional(centred("opponent_level", "grid_column_level"))};
  career_ = PagingGridPanel::create(grid);
  if (career_->graphic()) career_->graphic()->setName("careerGrid");
  return ProfileFrames::tab(ProfileFrames::header(ClipUtil::languageText("hero_profile_career_tab")),
                            ProfileFrames::framed(career_, {}, true));
}

void HeroProfile::destroy() {
  // Loading is cancelled before the members go, so that its callbacks do not build a window on a
  // page being taken down.
  loading_.cancel();
  // The stats tab is closed explicitly, as resetting the pointer only gives up this page's share
  // of it.
  if (statsTab_) statsTab_->close();
  statsTab_.reset();
  skillsTab_.reset();
  // The store was made by this page for the grid. It is reached through career_, so it has to be
  // destroyed before that pointer is reset.
  if (career_ && career_->store()) career_->store()->destroy();
  career_.reset();
  deckList_.reset();
  heroPanel_.reset();
  careerStats_.clear();
  achievements_.clear();
  stashButton_.reset();
  salvageButton_.reset();
  tabs_.reset();
  // The base class takes down its part last, after the page has let go of the window and what was
  // built into it.
  WindowPage::destroy();
}

}  // namespace qv
