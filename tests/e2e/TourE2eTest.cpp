#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "PlayerScripts.h"
#include "core/section/PageNames.h"

namespace qv::test {
namespace {

// One stop of the tour: the screenshot it leaves and what it shows.
struct Stop {
  const char* shot;
  const char* shows;
};

class TourE2e;

// A leg of the tour: a player's walk from the lobby, the stops it makes on the way, and the pages
// and window classes it must have opened by its end. `prepare` sets the server up before the
// client starts and gives the client's extra arguments.
struct Leg {
  using Prepare = std::vector<std::string> (*)(TourE2e& tour, const std::string& runName);
  const char* name;
  const char* user;
  const char* pass;
  std::string script;
  std::vector<Stop> stops;
  std::vector<const char*> pages;
  std::vector<const char*> windows;
  Prepare prepare = nullptr;
};

class TourE2e : public ServerRunTest,
                public ::testing::WithParamInterface<std::tuple<const Leg*, const char*>> {
 public:
  static std::string nameOf(const ::testing::TestParamInfo<ParamType>& info) {
    std::string device = std::get<1>(info.param);
    return std::string(std::get<0>(info.param)->name) + "_" + device.substr(0, device.find('@'));
  }
  Json control(const std::string& path) { return server->control(path); }
  using ServerRunTest::closeCollectingTips;
  using ServerRunTest::idleComputer;
};

// Beaten, the first hero is a few points short of its next level: the reward raises it.
void heroNearItsNextLevel(TourE2e& tour) {
  const Json hero = tour.control("/control/hero?id=1001");
  ASSERT_GT(hero.value("next_level", 0), 5) << hero.dump();
  tour.control("/control/hero?id=1001&exp=" + std::to_string(hero.value("next_level", 0) - 5));
}

std::vector<std::string> beastPrepared(TourE2e& tour, const std::string&) {
  tour.closeCollectingTips();
  heroNearItsNextLevel(tour);
  return {};
}

std::vector<std::string> campaignPrepared(TourE2e& tour, const std::string&) {
  tour.closeCollectingTips();
  tour.idleComputer();
  // 100 gold and the first quest's 40: too little for the bribe's 150.
  tour.control("/control/hero?id=1001&gold=100");
  return {};
}

std::vector<std::string> tournamentPrepared(TourE2e& tour, const std::string&) {
  tour.closeCollectingTips();
  // The bots are ready at once; the second stage is drawn but not called within the run.
  tour.control(
      "/control/"
      "tournament?startAfterJoinSeconds=5&stageBreakSeconds=0&enterSeconds=180&stageCallSeconds=900");
  return {};
}

std::vector<std::string> paymentPrepared(TourE2e& tour, const std::string& runName) {
  tour.control(kPaymentHold);
  std::string file = runName;
  std::replace(file.begin(), file.end(), '/', '-');
  const auto record = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / (file + "-opened.txt");
  return {"--url-opener=" + fetchingOpener(file, record).string()};
}

// Credits given while the credits window loads, and a system browser that cannot start.
std::vector<std::string> marketPrepared(TourE2e& tour, const std::string&) {
  tour.control("/control/gift?user=alice&kind=credits&amount=250&after=market:getCurrencies");
  return {"--url-opener=" + (std::filesystem::path(QUARVYN_BINARY_DIR) / "no-such-browser").string()};
}

// The lobby's bars and the menu's pages from the top bar's buttons: home, the sound window, help,
// the catalog and settings, every tab.
const Leg kMenu = {
    "menu",
    kAlice,
    kAlicePass,
    "wait changelogTab\npause 1500\nshot home\n"
    "tap facebookTab\npause 3000\nshot home-feed\n"
    "tap musicControl\nwait ok\npause 800\nshot sound-window\ntap ok\npause 800\n"
    "tap help\nwait howToPlayTab\npause 1500\nshot help-how-to-play\n"
    "tap cardsTab\npause 2000\nshot help-cards\n"
    "tap heroTab\npause 2000\nshot help-hero\n"
    "tap tipsTab\npause 1500\nshot help-tips\n"
    "tap creditsTab\npause 2000\nshot help-credits\n"
    "tap catalog\nwait cardsList\npause 2500\nshot catalog-cards\n"
    "tap combosTab\nwait combosList\npause 2500\nshot catalog-combos\n"
    "tap achievementsTab\nwait achievementsList\npause 2500\nshot catalog-achievements\n"
    "tap settings\nwait languageChoice\npause 1500\nshot settings-language\n"
    "tap displayTab\nwait cardDownscaleDown\npause 1000\nshot settings-display\n"
    "tap personalTab\nwait mailField\npause 1000\nshot settings-personal\n"
    "tap notificationsTab\nwait newsTick\npause 1000\nshot settings-notifications\n",
    {{"home", "the home page's changelog"},
     {"home-feed", "the home page's news feed"},
     {"sound-window", "the bottom bar's sound window"},
     {"help-how-to-play", "help: how to play"},
     {"help-cards", "help: the cards"},
     {"help-hero", "help: the hero"},
     {"help-tips", "help: tips"},
     {"help-credits", "help: the credits"},
     {"catalog-cards", "the catalog's cards"},
     {"catalog-combos", "the catalog's combos"},
     {"catalog-achievements", "the catalog's achievements"},
     {"settings-language", "settings: language"},
     {"settings-display", "settings: display"},
     {"settings-personal", "settings: personal data"},
     {"settings-notifications", "settings: notifications"}},
    {PageNames::kHomePage, PageNames::kHelpPage, PageNames::kCatalogPage, PageNames::kSettingsPage},
    {"AudioSettings", "ProgressWindow"},
};

// The own profile, a hero's profile with every tab, the rankings and another player's profile.
const Leg kProfiles = {
    "profiles",
    kAlice,
    kAlicePass,
    "tap profile\nwait profileHero1001 20000\npause 1500\nshot own-profile\n"
    "tap friendsTab\nwait link_user_id_102\npause 800\nshot own-profile-friends\n"
    "tap playerTab\npause 800\n"
    "tap profileHero1001\nwait careerTab 20000\npause 1500\nshot hero-profile\n"
    "tap closeTip\npause 800\n"
    "tap statsTab\nwait stat_hp_plus\npause 800\nshot hero-profile-stats\n"
    "tap skillsTab\nwait skillAction2\npause 1000\nshot hero-profile-skills\n"
    "tap deckTab\npause 2000\nshot hero-profile-decks\n"
    "tap careerTab\npause 2000\nshot hero-profile-career\n"
    "tap ranklist\nwait Score_lastGrid\npause 2000\nshot ranking\n"
    "tap AvatarsTab\nwait avatarTile1003 20000\npause 2000\nshot ranking-avatars\n"
    "tap ScoreTab\nwait link_user_id_101\npause 1500\n"
    "tap link_user_id_101\npause 2500\nshot profile-from-ranking\n",
    {{"own-profile", "the player's own profile"},
     {"own-profile-friends", "the own profile's friends"},
     {"hero-profile", "a hero's profile"},
     {"hero-profile-stats", "the hero's stats"},
     {"hero-profile-skills", "the hero's skills"},
     {"hero-profile-decks", "the hero's decks"},
     {"hero-profile-career", "the hero's career"},
     {"ranking", "the rankings"},
     {"ranking-avatars", "the rankings' avatars"},
     {"profile-from-ranking", "another player's profile from a ranking row"}},
    {PageNames::kPlayerProfile, PageNames::kHeroProfile, PageNames::kRankingPage},
    {},
};

// The market, every tab, a pack bought in gold and placed, the gamble deck, and the credits window
// with credits the server gives and a packet's page that no browser opens (a payment confirmed on
// the payment page is PurchasesE2e's).
const Leg kMarket = {
    "market",
    kAlice,
    kAlicePass,
    "tap market\nwait heroAvatar1001 20000\nwait cardPack1 20000\npause 1500\nshot market-packs\n"
    "scroll packsGrid gamblePromo\ntap gamblePromo\nwait buy\npause 800\n"
    "shot market-gamble-promo\ntap closeTip\npause 800\n"
    "tap heroAvatar1001\npause 1000\ntap cardPack1\nwait buy\npause 800\nshot market-pack-popup\n"
    "tap buy\nwait ok 20000\npause 800\nshot market-pack-purchase\ntap ok\n"
    "wait organizerDone 20000\nwait closeTip\npause 1500\nshot organizer-new-cards\ntap closeTip\npause 800\n"
    "tap organizerDone\nwait cardPack1 20000\npause 1500\n"
    "tap cardsTab\nwait heroAvatar1001 20000\npause 1000\ntap heroAvatar1001\nwait marketCard322 20000\n"
    "pause 2000\nshot market-cards\n"
    "swipe marketCard322 200 0\nwait cardInfo 20000\npause 1500\nshot card-closeup\n"
    "tap cardInfo\nwait cancel 20000\npause 2000\nshot card-info\ntap cancel\ngone cancel\npause 800\n"
    "tap other_cardsTab\npause 2000\nshot market-other-cards\n"
    "tap trainingTab\nwait trainingPack1 20000\npause 1500\nshot market-training\n"
    "tap outfitTab\nwait heroAvatar1001 20000\npause 1000\ntap heroAvatar1001\nwait premiumSet11 20000\n"
    "pause 1500\nshot market-outfits\n"
    "tap clock\nwait gambleDeck 20000\nwait heroAvatar1001 20000\nwait closeTip\npause 2000\nshot "
    "market-gamble\n"
    "tap closeTip\npause 800\n"
    // The credits the server gives stand in front of the window's first tip; the tip is closed after.
    "tap getGold\nwait packet50 20000\nwait closeTip 20000\npause 1000\nshot credits-reward\n"
    "tap ok\npause 1000\ndo close-tips\npause 800\nshot credits-window\n"
    "tap packet2\nwait message 20000\npause 1000\nshot no-browser\ntap ok\npause 800\nshot popup-hint\n"
    "tap message\ngone message\npause 800\n"
    "tap cancel\n"
    "pause 1000\n",
    {{"market-packs", "the market's packs"},
     {"market-gamble-promo", "the gamble's offer"},
     {"market-pack-popup", "a pack's offer"},
     {"market-pack-purchase", "the purchase in gold"},
     {"organizer-new-cards", "the organizer placing the pack's cards"},
     {"market-cards", "the market's cards"},
     {"card-closeup", "a card's close-up with its info mark"},
     {"card-info", "the card's info window"},
     {"market-other-cards", "the market's other cards"},
     {"market-training", "the market's training"},
     {"market-outfits", "the market's outfits"},
     {"market-gamble", "the gamble deck from the hourglass"},
     {"credits-reward", "credits pushed by the server over the credits window"},
     {"credits-window", "the credits window"},
     {"no-browser", "the payment page with no browser to open it"},
     {"popup-hint", "the hint after it"}},
    {PageNames::kMarketPage, PageNames::kOrganizeHeroCards},
    {"PurchaseWindow", "PurchaseWindowSmall", "RewardWindow", "PopupBlockHelperWindow", "CardInfoWindow"},
    marketPrepared,
};

// Feedback, chat and the contact list, then the log-out to the front door and its registration
// form.
const Leg kSocial = {
    "social",
    kAlice,
    kAlicePass,
    "tap feedback\nwait send\npause 1000\nwait ok\ntap ok\npause 800\nshot feedback-form\ntap cancel\n"
    "gone send\npause 800\n"
    "tap playButton\nwait chatInput 20000\npause 1500\ntap chatInput\ntype hello all\nkey enter\npause "
    "1000\nshot chat\n"
    "tap contactList\nwait closeTip\npause 800\ntap closeTip\nwait addContact\npause 800\nshot contacts\n"
    "key back\npause 800\n"
    "tap logout\nwait ok\npause 500\nshot log-out-question\ntap ok\n"
    "wait register 20000\npause 1500\nshot login\ntap closeTip\npause 800\n"
    "tap forgottenPassword\nwait cancel\npause 800\nshot forgotten-password\ntap cancel\ngone cancel\npause "
    "800\n"
    "tap register\nwait confirmPass\npause 1000\nshot registration\n"
    "do tap-link-terms\nwait close 20000\npause 2000\nshot terms-of-use\ntap close\ngone close\npause 800\n",
    {{"feedback-form", "the feedback form"},
     {"chat", "the lobby chat"},
     {"contacts", "the contact list"},
     {"log-out-question", "the log-out question"},
     {"login", "the front door after the log-out"},
     {"forgotten-password", "the forgotten password's question"},
     {"registration", "the registration form"},
     {"terms-of-use", "the terms of use from the registration's link"}},
    {PageNames::kHomePage, PageNames::kLoginPage, PageNames::kRegistrationPage},
    {"FeedbackForm", "QuestionWindow", "RegistrationWindow", "PromptWindow", "TextForm"},
};

// The play hub and everything behind it that a player reaches without a battle.
const Leg kPlay = {
    "play",
    kAlice,
    kAlicePass,
    "tap playButton\nwait rankedButton\nwait heroAvatar1001 20000\npause 1500\nshot play\n"
    "tap heroAvatar1001\npause 1000\n"
    "tap heroDecks1001\nwait cancel\npause 1000\nshot deck-select\ntap cancel\npause 1000\n"
    "tap getGold\nwait increment 20000\npause 1000\nshot gold-window\ntap cancel\npause 1000\n"
    "tap playersOnlineTab\nwait challenge901\npause 800\nshot players-online\n"
    "tap challenge901\nwait ok\npause 1500\nshot challenge\ntap ok\nwait rankedButton\npause 1000\n"
    "tap rankedButton\nwait stopSearchButton\npause 1500\nshot quick-game\n"
    "tap stopSearchButton\nwait rankedButton\npause 1000\n"
    "tap beastButton\nwait beastFightButton\npause 2500\nshot beast\n"
    "tap beastDetailsButton\npause 1200\nshot beast-details\n"
    "tap beastStatisticsButton\nwait Wins_lastGrid\npause 2000\nshot beast-statistics\n"
    "tap playButton\nwait tournamentButton\npause 1000\n"
    "tap tournamentButton\nwait tournamentEnterButton\npause 1500\nshot tournament\n"
    "tap tournamentBackButton\nwait singlePlayButton\npause 1000\n",
    {{"play", "the play page"},
     {"deck-select", "the hero's collector decks"},
     {"gold-window", "the gold window"},
     {"players-online", "the players online"},
     {"challenge", "a challenge to a busy player"},
     {"quick-game", "a ranked search"},
     {"beast", "the beast"},
     {"beast-details", "the beast's details"},
     {"beast-statistics", "the beast's statistics"},
     {"tournament", "the tournament"}},
    {PageNames::kPlayPage, PageNames::kChallengeGamePage, PageNames::kQuickGamePage,
     PageNames::kSlayTheBeastPage, PageNames::kSlayTheBeastStatistics, PageNames::kTournamentPage},
    {"DeckSelectWindow", "ResizeableAlertWindow"},
};

// Single play: the training dialog and a campaign chosen, started, its map and its quests.
const Leg kSingle = {
    "single",
    kAlice,
    kAlicePass,
    "tap playButton\nwait singlePlayButton\npause 1500\n"
    "tap singlePlayButton\nwait trainingButton\npause 1500\nshot single-play\n"
    "tap heroAvatar1001\npause 1000\n"
    "tap trainingButton\nwait ok\npause 800\nshot training-dialog\ntap cancel\npause 800\n"
    "tap campaignButton\nwait campaign1\npause 1500\nshot choose-campaign\n"
    "tap campaign1\nwait ok\npause 1000\nshot campaign-window\ntap ok\n"
    "wait questPin101 30000\npause 2000\nshot campaign-map\ntap closeTip\npause 800\n"
    "tap questsTab\nwait quest11 20000\npause 1500\nshot campaign-quests\n",
    {{"single-play", "single play"},
     {"training-dialog", "the training dialog"},
     {"choose-campaign", "the campaign choice"},
     {"campaign-window", "a campaign started"},
     {"campaign-map", "the campaign's map"},
     {"campaign-quests", "the campaign's quests"}},
    {PageNames::kPlayPage, PageNames::kSinglePlayPage, PageNames::kChooseCampaign, PageNames::kCampaignPage},
    {},
};

// A player registered in this run: the welcome page and its steps into the help and back, then
// from the empty profile the race, the character, the editor customized and Done, which ends on the
// new hero's profile (the hero's record on the server is HeroCreationE2e's).
const Leg kNewcomer = {
    "newcomer",
    nullptr,
    nullptr,
    registration("Tia", "Tor", "tia") +
        "wait welcomeStep2 20000\npause 1500\nshot welcome\n"
        "tap welcomeStep2\nwait howToPlayTab\npause 1000\nshot welcome-help\n"
        "key back\nwait welcomeStep1\npause 1000\nshot welcome-again\n"
        "tap profile\nwait addHero 20000\npause 1500\nshot own-profile-empty\n"
        "tap addHero\nwait choice_elf 30000\npause 2500\nshot races\n" +
        kElfArcherMade + "wait careerTab 30000\npause 2000\nshot hero-made\n",
    {{"welcome", "the welcome page"},
     {"welcome-help", "its help step"},
     {"welcome-again", "back on it"},
     {"own-profile-empty", "a profile without heroes"},
     {"races", "the race choice"},
     {"characters", "the race's characters"},
     {"editor", "the hero editor"},
     {"editor-customized", "an option unlocked and the picture mirrored"},
     {"hero-made", "the new hero's profile that Done opens"}},
    {PageNames::kWelcomePage, PageNames::kHelpPage, PageNames::kPlayerProfile, PageNames::kChooseRace,
     PageNames::kChooseCharacterPage, PageNames::kEditHero, PageNames::kHeroProfile},
    {},
};

// The tutorial from its button on single play, as a player new to it: the table and its first
// lesson (the lessons followed to the battle's end are TutorialE2e's).
const Leg kTutorial = {
    "tutorial",
    "bob",
    "bob-pass-2",
    "tap playButton\nwait singlePlayButton\npause 1500\n"
    "tap singlePlayButton\nwait tutorialButton\npause 1500\n"
    "tap tutorialButton\nwait renderLayerView 20000\n"
    "wait ok\ntap ok\nwait proceed\npause 3500\nshot draw-lesson\n",
    {{"draw-lesson", "the tutorial's draw lesson"}},
    {PageNames::kPlayPage, PageNames::kSinglePlayPage},
    {},
};

// A beast battle, given up: the result window and the level its reward raises, over the cards
// played (the way back to the beast is BeastRankingE2e's).
const Leg kBeast = {
    "beast",
    kAlice,
    kAlicePass,
    std::string(kToBeastPage) + kBeastFightToItsResult +
        "wait levelUpLabel 60000\npause 2000\nshot level-up\n",
    {{"beast", "the beast"},
     {"beast-table", "the beast's table"},
     {"beast-result", "the battle's result"},
     {"level-up", "the level-up window"}},
    {PageNames::kSlayTheBeastPage, PageNames::kCollectCards},
    {"BattleEndWithRewardWindow", "LevelUp"},
    beastPrepared,
};

// A campaign's first quest battle won, its notices and result, then the next enemy bribed.
const Leg kCampaign = {
    "campaign",
    kAlice,
    kAlicePass,
    kToCampaignMap + battleFrom("questPin101", "quest", true) +
        backToTheMap(kFirstQuestWonNotices, "quest-done") + kBribe,
    {{"campaign-map", "the campaign's map"},
     {"quest-bubble", "a quest enemy's bubble"},
     {"quest-table", "the quest's table"},
     {"first-achievement", "the first win's achievement, its picture missing"},
     {"quest-won", "the quest's notice over the result"},
     {"quest-done", "the map with the quest done"},
     {"bribe-price", "the bribe's price"},
     {"bribe-warning", "too little gold"},
     {"bribe-conversion", "credits into gold"},
     {"bribed", "the enemy bribed"}},
    {PageNames::kCampaignPage, PageNames::kCollectCards},
    {"QuestCompleteWindow", "CampaignWindow", "PurchaseWindowWarning", "NewAchievement"},
    campaignPrepared,
};

// A tournament joined, the match called and entered, given up on its table, the result and the
// brackets.
const Leg kTournament = {
    "tournament",
    kAlice,
    kAlicePass,
    kTournamentJoined + kPastTheNotices + calledMatchPlayed(kSurrender) + kTheBrackets,
    {{"tournament-joined", "the tournament joined"},
     {"called", "the match called"},
     {"game-found", "the opponent found"},
     {"table", "the match's table"},
     {"result", "the match's result"},
     {"bracket-rewards", "the brackets' rewards"},
     {"bracket-brackets", "the brackets"},
     {"bracket-players", "the brackets' players"}},
    {PageNames::kTournamentPage, PageNames::kTournamentGamePage, PageNames::kTournamentBracketPage},
    {"TournamentCallWindow", "AlertWindow"},
    tournamentPrepared,
};

// A packet of credits bought from the lobby's get-gold button, paid on the payment page, and the
// server's confirmation reaching the waiting window.
const Leg kPayment = {
    "payment",
    kAlice,
    kAlicePass,
    std::string(kPacketBought) + "tap cancel\npause 1000\n",
    {{"credits-window", "the credits window"},
     {"payment-wait", "the wait for the confirmation"},
     {"payment-confirmed", "the new balance"}},
    {},
    {"PurchaseWindow"},
    paymentPrepared,
};

const Leg* const kLegs[] = {&kMenu,     &kProfiles, &kMarket, &kSocial,   &kPlay,       &kSingle,
                            &kNewcomer, &kTutorial, &kBeast,  &kCampaign, &kTournament, &kPayment};

// Pages the tour does not reach, each with where it is walked instead.
const std::set<std::string> kElsewhere = {
    PageNames::kOrganizeHeroCollectorDeck,  // a deck edited: OrganizerE2e
    PageNames::kSalvageStashedCards,        // stashed cards: OrganizerE2e
};

// The words after a heading line the client printed ("opened pages: A B").
std::set<std::string> openedList(const std::string& output, const std::string& heading) {
  std::set<std::string> names;
  auto at = output.rfind(heading);
  if (at == std::string::npos) return names;
  std::istringstream line(output.substr(at + heading.size(), output.find('\n', at) - at - heading.size()));
  for (std::string name; line >> name;) names.insert(name);
  return names;
}

// The script with a wait for any loading box to close before each tap and each shot: a tap lands
// on what the player means, and a shot shows the page rather than its loading.
std::string patient(const std::string& script) {
  std::istringstream lines(script);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    // The box fades out after its bar has gone.
    if (line.rfind("tap ", 0) == 0 || line.rfind("shot ", 0) == 0)
      out += "gone progressBar 60000\npause 700\n";
    out += line + "\n";
  }
  return out;
}

std::string joined(const std::set<std::string>& names) {
  std::string line;
  for (const auto& name : names) line += " " + name;
  return line;
}

TEST_P(TourE2e, EveryStopShowsAndEveryScreenOpens) {
  const auto& [leg, device] = GetParam();
  const std::string size = std::string(device).substr(0, std::string(device).find('@'));
  const std::string run_name = "tour/" + size + "/" + leg->name;
  startServer();
  std::vector<std::string> extra = {"--exit-after=1200000"};
  if (leg->prepare) {
    auto more = leg->prepare(*this, run_name);
    extra.insert(extra.end(), more.begin(), more.end());
  }
  if (leg->user)
    ClientRun::storeBefore(run_name, {{"host", "127.0.0.1"}, {"user", leg->user}, {"pass", leg->pass}});
  else
    ClientRun::storeBefore(run_name, {{"host", "127.0.0.1"}});
  std::string script =
      std::string(kUntilLauncherGone) + (leg->user ? kUntilLobby : "") + patient(leg->script) + "opened\n";
  auto result = run(run_name, script, {}, device, extra);
  keepServerLog(result);
  std::ofstream(result.shot("opened").replace_extension(".txt"))
      << "opened pages:" << joined(openedList(result.output, "opened pages:"))
      << "\nopened windows:" << joined(openedList(result.output, "opened windows:")) << "\n";
  ASSERT_EQ(result.exitCode, 0) << result.output;
  for (const Stop& stop : leg->stops) {
    auto shot = load(result.shot(stop.shot));
    ASSERT_TRUE(shot) << stop.shot << " (" << stop.shows << ") missing";
    EXPECT_EQ(shot->width(), std::stoi(device)) << stop.shot;
  }
  const auto pages = openedList(result.output, "opened pages:");
  for (const char* page : leg->pages) EXPECT_TRUE(pages.count(page)) << page << " was not opened";
  const auto windows = openedList(result.output, "opened windows:");
  for (const char* window : leg->windows) EXPECT_TRUE(windows.count(window)) << window << " was not opened";
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, TourE2e,
                         ::testing::Combine(::testing::ValuesIn(kLegs),
                                            ::testing::Values("800x480@240", "1280x720@320",
                                                              "2560x1600@320")),
                         TourE2e::nameOf);

// A lap of the tour in one client: the signed-in legs that stay in the lobby (the menu, the
// profiles, play), each from the home page, and home again. A lap plays again as it played once:
// first-visit tips are closed where they show instead of waited for.
const Leg* const kLapLegs[] = {&kMenu, &kProfiles, &kPlay};

std::string lapped(const std::string& script) {
  std::istringstream lines(script);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("wait closeTip", 0) == 0) continue;
    out += (line == "tap closeTip" ? std::string("do close-tips") : line) + "\n";
  }
  return out;
}

std::string lap() {
  std::string script;
  for (const Leg* leg : kLapLegs) script += "tap home\nwait changelogTab\npause 1000\n" + lapped(leg->script);
  return patient(script + "tap home\nwait changelogTab\npause 3000\n");
}

// The resident memory a run's "mark NAME" line reported, in KiB; -1 without it.
long markedKiB(const std::string& output, const std::string& name) {
  const std::regex line("script: mark " + name + " .* rss ([0-9]+) KiB");
  std::smatch found;
  return std::regex_search(output, found, line) ? std::stol(found[1]) : -1;
}

// One lap from the lobby and home again, its resident memory marked at both ends (the figure is
// written beside the screenshots; bench/tour-lap plays two laps on the optimised client and holds
// the second to the limit). The lap's script is written there too, for the benchmark.
class TourLapE2e : public ServerRunTest {};

TEST_F(TourLapE2e, ALapOfTheLobbyComesHomeAndItsMemoryIsMarked) {
  const std::string name = "tour/lap";
  startServer();
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  const std::string script =
      std::string(kUntilLauncherGone) + kUntilLobby + "mark lobby\n" + lap() + "mark lap-1\n";
  auto result = run(name, script, {}, "1280x720@320", {"--exit-after=1200000"});
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::ofstream(result.screens / "lap.txt") << lap();
  const long lobby = markedKiB(result.output, "lobby");
  const long after = markedKiB(result.output, "lap-1");
  ASSERT_GT(lobby, 0) << result.output;
  ASSERT_GT(after, 0) << result.output;
  std::ofstream(result.screens / "memory.txt")
      << "resident memory in the lobby: " << lobby << " KiB\nafter a lap: " << after << " KiB ("
      << (after - lobby) / 1024 << " MiB more)\n";
  expectNoAnomalies();
}

// The client's window classes: every class of its sources that derives, through any chain of
// bases (a skinned wrapper's argument counts), from the modal window the window manager holds.
std::set<std::string> windowClasses() {
  const std::regex declared(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
  const std::regex word(R"(\w+)");
  std::map<std::string, std::set<std::string>> bases;
  for (const char* folder :
       {"app", "core", "game", "heroes", "hud", "market", "play", "shell", "threeD", "ui"}) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(QUARVYN_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      for (std::sregex_iterator at(text.begin(), text.end(), declared), end; at != end; ++at) {
        const std::string list = (*at)[2];
        for (std::sregex_iterator name(list.begin(), list.end(), word); name != end; ++name)
          bases[(*at)[1]].insert(name->str());
      }
    }
  }
  std::set<std::string> windows = {"ModalWindow"};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [name, of] : bases)
      if (!windows.count(name) &&
          std::any_of(of.begin(), of.end(), [&](const auto& b) { return windows.count(b); }))
        grew = windows.insert(name).second;
  }
  windows.erase("ModalWindow");
  return windows;
}

// Window classes the tour does not open, each with the run that opens it.
const std::map<std::string, std::string> kWindowsElsewhere = {
    {"AddContactWindow", "ChatE2e: a contact added"},
    {"BattleEndWindow", "TutorialE2e, HeroCreationE2e: the tutorial's result"},
    {"DefeatWindow", "OrganizerE2e: a training battle given up"},
    {"VictoryWindow", "RankedE2e: the winner of a ranked battle played to its end"},
    {"ServerSelectWindow", "ServerPickerE2e"},
    {"SurveyWindow", "SurveyE2e"},
    {"UpdateWindow", "StartUpE2e: an older major content version"},
};

// The base of the notices, never shown as itself.
const std::set<std::string> kWindowBases = {"NoticeWindow"};

// Every window class the client has is opened on a leg of the tour, by a run named beside it, or
// listed as a base.
TEST(TourTableTest, EveryWindowClassIsOpenedOnTheTourOrElsewhere) {
  std::set<std::string> opened;
  for (const Leg* leg : kLegs) opened.insert(leg->windows.begin(), leg->windows.end());
  const auto classes = windowClasses();
  ASSERT_GT(classes.size(), 20u) << "the sources were not found under " << QUARVYN_SOURCE_DIR;
  std::set<std::string> unaccounted, twice;
  for (const auto& name : classes) {
    const auto places = opened.count(name) + kWindowsElsewhere.count(name) + kWindowBases.count(name);
    (places == 0 ? unaccounted : places > 1 ? twice : opened).insert(name);
  }
  EXPECT_TRUE(unaccounted.empty()) << "opened by nothing listed:" << joined(unaccounted);
  EXPECT_TRUE(twice.empty()) << "listed in more than one place:" << joined(twice);
  for (const auto& [name, where] : kWindowsElsewhere)
    EXPECT_TRUE(classes.count(name)) << name << ": " << where;
}

// Every page the client knows is on a leg of the tour or walked by a run named beside it.
TEST(TourTableTest, EveryPageIsOnTheTourOrWalkedElsewhere) {
  std::set<std::string> visited;
  for (const Leg* leg : kLegs) visited.insert(leg->pages.begin(), leg->pages.end());
  for (const char* page : PageNames::kBuilt)
    EXPECT_TRUE(visited.count(page) + kElsewhere.count(page) == 1) << page;
}

}  // namespace
}  // namespace qv::test
