/*
 * Drives the shell through login, lobby, splash and battle table on a test clock and checks what
 * each change leaves behind: the standing section and its page, the background handed along, the
 * bars, the music and the chat commands. A case typically opens a section, lets time pass with
 * advanceMs or settle, then compares the state with what the base fixture recorded. Sections are
 * held by shared_ptr across a change, so an old one can still be asked whether it was destroyed.
 * The music and chat recordings add up, so a case clears them where just the next change counts.
 */
#include <gtest/gtest.h>

#include "core/section/NamedRegistry.h"
#include "core/section/SectionNames.h"
#include "game/finder/GameFinder.h"
#include "game/manager/GameManager.h"
#include "game/service/Play.h"
#include "platform/tween/TweenEngine.h"
#include "shell/ShellTestFixture.h"
#include "shell/bars/FeedbackBar.h"
#include "shell/bars/PageBackground.h"
#include "shell/bars/StartUpBackdrop.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/TopBar.h"
#include "shell/login/LanguageTopBar.h"
#include "shell/sections/GameLogin.h"
#include "shell/sections/GamePage.h"
#include "shell/sections/GameSplash.h"
#include "shell/sections/GameTable.h"
#include "shell/splash/SplashWindow.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/TableScene.h"
#include "ui/windows/MainBars.h"

namespace qv {
namespace {

using test::ShellTest;
using Names = std::vector<std::string>;

class SectionsTest : public ShellTest {
 protected:
  // A page of the lobby that other layers will bring; here a plain one.
  void registerPlainPage(const std::string& name) {
    // The key is the class prefix plus the bare page name, so a later moveToPage or openPage with
    // the bare name finds this factory. The page is a bare BasePage, enough for cases that look at
    // the name, parameters and history.
    NamedRegistry<BasePage, BasePage::Config>::add(
        BasePage::kClassPrefix + name,
        [](const BasePage::Config& c) { return std::make_shared<BasePage>(c); });
  }
  void foundGame(const std::string& groupChat) {
    // The finder goes to the manager registered at this moment. Replacing the GameManager
    // afterwards drops it, which the battle case uses to start its next pass without the old
    // group.
    auto manager = AppManager::managers().get<GameManager>();
    auto finder = std::make_shared<GameFinder>();
    finder->groupChatName = groupChat;
    manager->setFinder(finder);
  }
};

// Without UI animations no section change starts a tween: each section is displayed inside its
// display step and closed inside its close step.
TEST_F(SectionsTest, EverySectionNameTheLayersOpenIsRegistered) {
  for (const char* name : SectionNames::kAll)
    EXPECT_TRUE(
        (NamedRegistry<BaseSection, BaseSection::Config>::has(std::string(BaseSection::kClassPrefix) + name)))
        << name;
}

TEST_F(SectionsTest, AnimationsOffCompleteEveryChangeWithoutATween) {
  // Has to be set before the first move, since the checks below expect no running tween from the
  // first section on.
  context().setAllowUIAnimations(false);
  // No tip bubbles: their blinks are not section tweens.
  AppManager::managers().set<TutorialManager>(std::make_shared<TutorialManager>());
  // The lobby is entered twice, once from login and once from the battle table, and the route ends
  // where it began, so login is also built with a predecessor to close.
  const std::vector<std::pair<std::string, Params>> route = {
      {"GameLogin", {}}, {"GamePage", Params{{"openPage", "HomePage"}}}, {"GameSplash", {}},
      {"GameTable", {}}, {"GamePage", Params{{"openPage", "HomePage"}}}, {"GameLogin", {}}};
  for (const auto& [name, params] : route) {
    // The shared_ptr keeps the old section alive past its closing; it may be empty on the first
    // step, hence the test below.
    auto previous = section();
    SectionManager::moveToSection(name, params);
    if (previous) {
      // Asked before the clock moves: with animations off, closing must be complete when
      // moveToSection returns. The new section, by contrast, needs the following frame.
      EXPECT_TRUE(previous->destroyed()) << "closed inside the request: " << name;
    }
    advanceMs(40);  // the frame that builds the new section
    ASSERT_NE(section(), previous) << name;
    EXPECT_FALSE(SectionManager::sectionTransitioning()) << "displayed inside displaySection: " << name;
    EXPECT_EQ(TweenEngine::main().runningCount(), 0u) << name;
  }
  advanceMs(40);  // the last section's first page, deferred to its frame
  EXPECT_EQ(pageName(), "LoginPage");
}

TEST_F(SectionsTest, LobbyAfterARegistrationOpensOnTheWelcomePageWithoutTips) {
  // The registration pass runs first and expects an empty tip queue; the second pass sets a fresh
  // TutorialManager, so the two queues can't mix.
  for (bool registered : {true, false}) {
    SCOPED_TRACE(registered ? "new registration" : "returning player");
    AppManager::managers().set<TutorialManager>(anyTips());
    AppManager::switches().isNewRegistration = registered;
    open("GamePage", Params{{"openPage", registered ? "WelcomePage" : "HomePage"}});
    EXPECT_EQ(pageName(), registered ? "WelcomePage" : "HomePage");
    if (registered) {
      EXPECT_EQ(queuedTips(), Names{});
    } else {
      // The welcome tip must lead the queue, while the two button tips may stand anywhere in it,
      // so their order can change without breaking this case.
      Names tips = queuedTips();
      EXPECT_EQ(tips.front(), "welcome");
      EXPECT_NE(std::find(tips.begin(), tips.end(), "logout_menu_button"), tips.end());
      EXPECT_NE(std::find(tips.begin(), tips.end(), "hourglass_button"), tips.end());
    }
    // Leaves the lobby so that the next pass opens it anew with its own switch and tips.
    open("GameLogin");
  }
}

TEST_F(SectionsTest, TheBackgroundTravelsToTheSplashWhichTakesItAlong) {
  open("GameLogin");
  // Kept for the whole case: the checks compare identity, so a new background that merely looks
  // the same would fail them.
  auto menu = section()->background;
  ASSERT_NE(menu, nullptr);
  open("GamePage", Params{{"openPage", "HomePage"}});
  EXPECT_EQ(section()->background, menu) << "handed on from the login section";
  serveBattle();
  open("GameSplash");
  EXPECT_EQ(section()->background, menu);
  // The splash stays for at least this long on the test clock; settle then lets the change to the
  // table finish.
  advanceMs(GameLoader::kMinimumSplashMs);  // the loader opens the battle
  settle();
  ASSERT_NE(sectionAs<GameTable>(), nullptr);
  EXPECT_EQ(section()->background, nullptr);
  // The table has no background, so the travelling one must end with the splash. The local pointer
  // still holds the object, which is why it can be asked.
  EXPECT_TRUE(std::dynamic_pointer_cast<PageBackground>(menu)->destroyed());
  open("GamePage", Params{{"openPage", "HomePage"}});
  ASSERT_NE(section()->background, nullptr) << "the lobby after a battle makes its own";
  EXPECT_NE(section()->background, menu);
  EXPECT_TRUE(section()->background->rendered());
}

TEST_F(SectionsTest, TheFirstSectionTakesOverTheStartUpBackdrop) {
  StartUpBackdrop::show();
  StartUpBackdrop::show();  // one picture, however many start-up windows open
  int pictures = 0;
  // Counts the direct children of the layer that are visible; hidden ones don't matter. Two calls
  // to show must still give a count of 1.
  for (int i = 0; i < uiLayer()->numChildren(); ++i) pictures += uiLayer()->getChildAt(i)->visible() ? 1 : 0;
  ASSERT_EQ(pictures, 1);
  open("GameLogin");
  auto menu = std::dynamic_pointer_cast<PageBackground>(section()->background);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->visual()->parent(), uiLayer()) << "the picture already shown, not a new one";
  StartUpBackdrop::show();  // a section stands: nothing more
  // Index 0 is the bottom of the layer, so the background still lies beneath everything else there
  // after the extra call.
  EXPECT_EQ(uiLayer()->getChildIndex(*menu->visual()), 0);
  // The login section already took the start-up picture, so a further take has to create another
  // object.
  EXPECT_NE(StartUpBackdrop::takeOrCreate(), section()->background) << "taken once";
}

TEST_F(SectionsTest, LoginOpensOnItsDefaultPageOrTheOneAskedFor) {
  open("GameLogin");
  EXPECT_EQ(pageName(), "LoginPage");
  open("GameLogin", Params{{"openPage", "RegistrationPage"}});
  EXPECT_EQ(pageName(), "RegistrationPage");
  // The page asked for replaces the default one instead of lying on top of it, so LoginPage is not
  // in the history and there is nothing to go back to.
  EXPECT_EQ(section()->pagesHistory().size(), 1u);
}

TEST_F(SectionsTest, ALanguageSwitchRebuildsTheLobbyOnItsPage) {
  registerPlainPage("SettingsPage");
  open("GamePage", Params{{"openPage", "HomePage"}});
  // The parameter is there to be lost: the rebuild must return to this page without carrying the
  // tab over.
  SectionManager::moveToPage("SettingsPage", Params{{"tab", 2}});
  settle();
  auto old = section();
  // Drops the music and chat lines from opening the lobby, so the lists below hold just what the
  // rebuild caused.
  music.clear();
  said.clear();
  LanguageTopBar::rebuildCurrentSection();
  settle();
  ASSERT_NE(section(), old);
  EXPECT_TRUE(old->destroyed());
  EXPECT_EQ(pageName(), "SettingsPage");
  // An assertion, not an expectation, because the next line reads the front of the history.
  ASSERT_EQ(section()->pagesHistory().size(), 2u) << "the rebuilt page leads back home";
  EXPECT_EQ(section()->pagesHistory().front().name, "HomePage");
  EXPECT_FALSE(section()->page()->params().has("tab")) << "the page starts afresh";
  // The order matters: the old lobby leaves both groups before the new one joins them. Joining
  // first would let the late leave take the new lobby out again.
  EXPECT_EQ(chatCommands(), (Names{"leaveGroup @lobby", "leaveGroup @tournament", "joinGroup @lobby",
                                   "joinGroup @tournament"}));
  EXPECT_EQ(music, (Names{"stop", "play menu"}));
}

// The lobby opened straight on a deeper page (back from a battle) keeps the pages above it, so its
// header's back arrow shows and leads up through them.
TEST_F(SectionsTest, TheLobbyOpenedOnADeeperPageLeadsBackUp) {
  // Both levels need a registered page, since going back from SinglePlayPage builds PlayPage on
  // the way to HomePage.
  for (const char* name : {"SinglePlayPage", "PlayPage"}) registerPlainPage(name);
  open("GamePage", Params{{"openPage", "SinglePlayPage"}});
  EXPECT_EQ(pageName(), "SinglePlayPage");
  EXPECT_TRUE(section()->hasHistory());
  section()->goBack();
  settle();
  EXPECT_EQ(pageName(), "PlayPage");
  section()->goBack();
  settle();
  EXPECT_EQ(pageName(), "HomePage");
  EXPECT_FALSE(section()->hasHistory());
}

TEST_F(SectionsTest, ClosingTheLobbyStopsTheMusicAsTheBarsStartToMove) {
  open("GamePage", Params{{"openPage", "HomePage"}});
  EXPECT_EQ(music, Names{"play menu"});
  auto lobby = sectionAs<GamePage>();
  // Taken while the bar is at rest, as the reference for seeing it move up, that is to a smaller
  // y.
  const double barY = lobby->topBar()->y();
  SectionManager::moveToSection("GameLogin");
  advanceMs(100);
  EXPECT_EQ(music, Names{"play menu"}) << "the page's window fades out first";
  // 700 ms after the request in total: late enough for the music to have stopped and the bar to
  // have moved, early enough that the lobby is not yet destroyed.
  advanceMs(600);  // the window has gone; the bars are on their way
  EXPECT_EQ(music, (Names{"play menu", "stop"}));
  EXPECT_FALSE(lobby->destroyed());
  EXPECT_LT(lobby->topBar()->y(), barY);
  settle();
  EXPECT_TRUE(lobby->destroyed());
  // Still a single stop: the final closing must not send a second one.
  EXPECT_EQ(music, (Names{"play menu", "stop"}));
}

TEST_F(SectionsTest, MainBarsHideAndComeBack) {
  open("GamePage", Params{{"openPage", "HomePage"}});
  auto lobby = sectionAs<GamePage>();
  // The resting positions, compared exactly after the bars return, so a slide that ends slightly
  // off is noticed.
  const double topY = lobby->topBar()->y(), bottomY = lobby->bottomBar()->y();
  auto bars = MainBars::ofCurrentLobby().lock();  // what a full-stage window reaches
  // Both sides are compared as MainBars pointers, because the address of that base within the
  // lobby may differ from the lobby's own.
  ASSERT_EQ(bars.get(), static_cast<MainBars*>(lobby.get()));
  bars->hideMainBars();
  settle();
  EXPECT_FALSE(lobby->topBar()->visual()->visible());
  EXPECT_FALSE(lobby->bottomBar()->visual()->visible());
  // The bar rests a full bar height below the stage's lower edge, so no part of it reaches into
  // view.
  EXPECT_DOUBLE_EQ(lobby->bottomBar()->y(), context().stageHeight() + lobby->bottomBar()->height());
  lobby->showMainBars();
  settle();
  EXPECT_TRUE(lobby->topBar()->visual()->visible());
  EXPECT_DOUBLE_EQ(lobby->topBar()->y(), topY);
  EXPECT_DOUBLE_EQ(lobby->bottomBar()->y(), bottomY);
  EXPECT_FALSE(lobby->bottomBar()->visual()->cacheAsBitmap()) << "caching ends with the slide";
}

TEST_F(SectionsTest, TheBattleJoinsItsFindersChatGroupAndPlaysTheBattleMusic) {
  // A named group must be joined and left again; an empty name must send no chat command at all.
  for (std::string group : {"@slay_the_beast", ""}) {
    SCOPED_TRACE(group);
    said.clear();
    music.clear();
    std::vector<Json> played;
    // The outlet holds a reference to the local list, so it is reset below before the list goes
    // out of scope at the end of the pass.
    Play::setOutlet([&played](const Json& body) { played.push_back(body); });
    // The finder must stand before the table opens, as the table takes its chat group from there.
    foundGame(group);
    open("GameTable");
    auto table = sectionAs<GameTable>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(music, Names{"play battle"});
    EXPECT_EQ(played, (std::vector<Json>{{{"type", "play"}, {"command", "doneInitialLoading"}}}))
        << "the table reports itself ready once displayed";
    auto manager = AppManager::managers().get<GameManager>();
    // The manager must point at the scene of this very table while it stands, and at nothing once
    // the section is closed.
    EXPECT_EQ(manager->table().get(), static_cast<BattleTable*>(table->scene().get()));
    EXPECT_NE(RenderLayer::getItem("heroHand"), nullptr) << "the zones stand on the table";
    Play::setOutlet(nullptr);
    open("GameLogin");
    EXPECT_TRUE(table->destroyed());
    EXPECT_EQ(manager->table(), nullptr);
    EXPECT_EQ(RenderLayer::getItem("heroHand"), nullptr);
    EXPECT_EQ(chatCommands(), group.empty() ? Names{} : (Names{"joinGroup " + group, "leaveGroup " + group}));
    // A new manager for the next pass, without this pass's finder and group.
    AppManager::managers().set<GameManager>(GameManager::create());
  }
}

TEST_F(SectionsTest, TheLoginSectionDisplaysOnceItsBarsHaveArrived) {
  open("GameLogin");
  auto login = sectionAs<GameLogin>();
  // Makes the shell report a log-out, which the next login section answers with the tip on the
  // server button.
  ShellHost::current().logedOut = [] { return true; };
  // Moves without settling, so the change can be caught halfway: after 40 ms it is still running.
  SectionManager::moveToSection("GameLogin");
  advanceMs(40);
  EXPECT_TRUE(SectionManager::sectionTransitioning()) << "the bars are still sliding";
  settle();
  EXPECT_FALSE(SectionManager::sectionTransitioning());
  EXPECT_TRUE(login->destroyed());
  Names tips = queuedTips();
  EXPECT_NE(std::find(tips.begin(), tips.end(), "change_server_button"), tips.end())
      << "after a log-out the server button is pointed out";
  // The feedback bar has slid to its resting place at the left edge by the time the section counts
  // as displayed.
  EXPECT_DOUBLE_EQ(sectionAs<GameLogin>()->feedbackBar()->x(), 0);
}

}  // namespace
}  // namespace qv
