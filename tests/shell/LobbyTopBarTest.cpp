#include <gtest/gtest.h>

#include "assets/sound/RecordedSounds.h"
#include "assets/sound/SoundAssets.h"
#include "core/app/ProgramClock.h"
#include "game/finder/GameFinderEvent.h"
#include "game/finder/QuickGame.h"
#include "game/starter/StarterHooks.h"
#include "game/starter/TutorialGameStarter.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "shell/ShellTestFixture.h"
#include "shell/help/HelpPage.h"
#include "shell/lobby/PlayButtonDisplay.h"
#include "shell/lobby/TopBar.h"
#include "shell/sections/GamePage.h"
#include "ui/audio/AudioSettings.h"
#include "ui/skin/SkinPartsWalk.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowPage.h"
#include "ui/windows/QuestionWindow.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// The run's quick-game finder, with its start countdown within reach of the test.
class CountingQuickGame : public QuickGame {
 public:
  using GameFinder::startCountdown;
  using GameFinder::stopCountdown;
  using QuickGame::QuickGame;
};

// The lobby's top bar in the lobby section, with the run's quick-game finder and a recorded
// sound manager.
class LobbyTopBarTest : public test::ShellTest {
 protected:
  LobbyTopBarTest() {
    auto& managers = AppManager::managers();
    finder = std::make_shared<CountingQuickGame>(managers.get<GameManager>(), managers.get<GameLoader>());
    managers.set<QuickGame>(finder);
  }

  std::shared_ptr<TopBar> openLobby() {
    open("GamePage", Params{{"openPage", "HomePage"}});
    auto lobby = sectionAs<GamePage>();
    return lobby ? lobby->topBar() : nullptr;
  }
  static void click(const std::shared_ptr<DisplayObject>& part) {
    ASSERT_NE(part, nullptr);
    MouseEvent event(MouseEvent::kClick, true);
    part->dispatchEvent(event);
  }
  static void pressBack() {
    KeyboardEvent event(KeyboardEvent::kKeyDown, KeyCode::kBack);
    AppManager::instance().dispatchEvent(event);
  }
  static std::shared_ptr<QuestionWindow> question() {
    return std::dynamic_pointer_cast<QuestionWindow>(WindowManager::topModalWindow());
  }
  void announce(EventType<GameFinderEvent> type) {
    GameFinderEvent event(type.name());
    finder->dispatchEvent(event);
  }

  test::RecordedSounds sounds{{{SoundAssets::HORN, 100},
                               {SoundAssets::BELL, 100},
                               {SoundAssets::DOUBLE_BELL, 100},
                               {SoundAssets::CLOCK_TICK, 100},
                               {SoundAssets::CLICK, 100}}};
  std::shared_ptr<CountingQuickGame> finder;
};

TEST_F(LobbyTopBarTest, ThePlayButtonFollowsTheSearchTheFoundGameAndTheCountdown) {
  auto bar = openLobby();
  ASSERT_NE(bar, nullptr);
  const auto& play = bar->playDisplay();
  EXPECT_EQ(play.frame(), PlayButtonDisplay::kIdle);
  EXPECT_FALSE(play.spinning());

  finder->startQuickGameSearch();
  EXPECT_EQ(play.frame(), PlayButtonDisplay::kSearching);
  EXPECT_TRUE(play.spinning());
  EXPECT_EQ(play.message(), "Searching...");
  finder->quickGameExpandSearch(Json::object());
  EXPECT_EQ(play.frame(), PlayButtonDisplay::kExpanded);
  EXPECT_TRUE(play.spinning());
  sounds.started();

  // Found after the widened search: back to frame 2 with the found text and the double bell.
  finder->gameFound(Json::object());
  EXPECT_EQ(play.frame(), PlayButtonDisplay::kSearching);
  EXPECT_EQ(play.message(), "Opponent found");
  EXPECT_TRUE(play.spinning()) << "the spinner keeps its state";
  EXPECT_EQ(sounds.started(), Names{SoundAssets::DOUBLE_BELL});

  // 3, 2 and 1 tick, 0 does not, then the bell; the countdown stays on 0.
  finder->startCountdown();
  const struct {
    const char* shown;
    Names sounds;
  } seconds[] = {{"3", {SoundAssets::CLOCK_TICK}},
                 {"2", {SoundAssets::CLOCK_TICK}},
                 {"1", {SoundAssets::CLOCK_TICK}},
                 {"0", {SoundAssets::BELL}}};
  for (const auto& second : seconds) {
    SCOPED_TRACE(second.shown);
    advanceMs(1000);
    EXPECT_EQ(play.frame(), PlayButtonDisplay::kCountdown);
    EXPECT_FALSE(play.spinning());
    EXPECT_EQ(play.countdown(), second.shown);
    EXPECT_EQ(sounds.started(), second.sounds);
  }
  advanceMs(3000);
  EXPECT_EQ(play.frame(), PlayButtonDisplay::kCountdown);
  EXPECT_EQ(play.countdown(), "0");

  // A countdown stopped and a search ended both bring the idle button back.
  finder->startQuickGameSearch();
  EXPECT_EQ(play.frame(), PlayButtonDisplay::kSearching);
  finder->stopCountdown();
  EXPECT_EQ(play.frame(), PlayButtonDisplay::kIdle);
  finder->startQuickGameSearch();
  finder->stopQuickGameSearch();
  EXPECT_EQ(play.frame(), PlayButtonDisplay::kIdle);
  EXPECT_FALSE(play.spinning());
}

// The horn sounds at most once in 10 s of the program (never in its first 10 s); every notice
// keeps the heading blinking until the offer expires.
TEST_F(LobbyTopBarTest, TheHornSoundsAtMostOnceInTenSeconds) {
  auto bar = openLobby();
  ASSERT_NE(bar, nullptr);
  advanceMs(int(6000 - ProgramClock::nowMs()));
  sounds.started();
  const struct {
    std::int64_t atMs;
    bool horn;
  } notices[] = {
      {6'000, false},   // within the program's first 10 s
      {12'000, true},   // the first
      {21'000, false},  // 9 s later
      {22'000, false},  // exactly 10 s later
      {22'001, true},   // more than 10 s later
  };
  for (const auto& notice : notices) {
    SCOPED_TRACE(notice.atMs);
    advanceMs(int(notice.atMs - ProgramClock::nowMs()));
    announce(GameFinderEvent::ON_QUICK_GAME_AVAILABLE);
    EXPECT_EQ(sounds.started(), notice.horn ? Names{SoundAssets::HORN} : Names{});
    EXPECT_TRUE(bar->playDisplay().blinking());
  }
  auto glow = bar->playDisplay().glow();
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->visible());
  announce(GameFinderEvent::ON_QUICK_GAME_AVAILABLE_EXPIRE);
  EXPECT_FALSE(bar->playDisplay().blinking());
  advanceMs(1100);
  EXPECT_FALSE(glow->visible()) << "the glow goes once the blink has faded";
  EXPECT_DOUBLE_EQ(bar->playDisplay().heading()->colorTransform().redOffset, 0);
}

TEST_F(LobbyTopBarTest, WithoutUiAnimationsTheBlinkLightsOnceAndStays) {
  context().setAllowUIAnimations(false);
  auto bar = openLobby();
  ASSERT_NE(bar, nullptr);
  bar->headingBlink();
  advanceMs(3000);
  EXPECT_DOUBLE_EQ(bar->playDisplay().heading()->colorTransform().redOffset,
                   PlayButtonDisplay::kBlinkColourOffset);
  EXPECT_DOUBLE_EQ(bar->playDisplay().glow()->alpha(), PlayButtonDisplay::kBlinkGlowAlpha);
}

// The back key asks only with one page in the lobby's history, no window open and no question
// asked already.
TEST_F(LobbyTopBarTest, TheBackKeyAsksOnlyWhenTheLobbyHasNothingToGoBackTo) {
  auto bar = openLobby();
  ASSERT_NE(bar, nullptr);
  pressBack();
  auto asked = question();
  ASSERT_NE(asked, nullptr) << "one history entry, nothing open";
  EXPECT_EQ(bar->closePrompt(), asked);
  pressBack();
  EXPECT_EQ(question(), asked) << "a second back key changes nothing";
  EXPECT_FALSE(asked->closed());
  click(asked->button("cancel2"));
  settle();
  EXPECT_EQ(bar->closePrompt(), nullptr);
  EXPECT_EQ(exits, 0) << "the close mark answers nothing";
  pressBack();
  ASSERT_NE(question(), nullptr) << "asked again once the question has closed";
  click(question()->button("cancel2"));
  settle();

  // A modal window open: the bar leaves the key alone.
  ASSERT_NE(AudioSettings::open(), nullptr);
  settle();
  pressBack();
  EXPECT_EQ(bar->closePrompt(), nullptr);
  WindowManager::topModalWindow()->close();
  settle();

  // A page to go back to: the key is the section's, the bar does not ask.
  SectionManager::moveToPage(PageNames::kSettingsPage);
  settle();
  ASSERT_EQ(pageName(), PageNames::kSettingsPage);
  pressBack();
  settle();
  EXPECT_EQ(bar->closePrompt(), nullptr);
  EXPECT_EQ(question(), nullptr);
}

TEST_F(LobbyTopBarTest, EveryMenuButtonOpensItsRegisteredPage) {
  auto bar = openLobby();
  ASSERT_NE(bar, nullptr);
  const struct {
    const char* button;
    const char* page;
  } entries[] = {
      {"settings", PageNames::kSettingsPage}, {"catalog", PageNames::kCatalogPage},
      {"help", PageNames::kHelpPage},         {"market", PageNames::kMarketPage},
      {"ranklist", PageNames::kRankingPage},
  };
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.button);
    click(bar->part(entry.button));
    settle();
    ASSERT_EQ(pageName(), entry.page);
    ASSERT_NE(section()->page(), nullptr);
    click(bar->part("home"));
    settle();
    EXPECT_EQ(pageName(), PageNames::kHomePage);
  }
  // The shell's own help page, not a bare one.
  click(bar->part("help"));
  settle();
  EXPECT_NE(std::dynamic_pointer_cast<HelpPage>(section()->page()), nullptr);
}

// Beside the question where the platform can quit (the bars' test): iOS logs out at once, and
// a build without log-out hides the button.
TEST_F(LobbyTopBarTest, OnIosTheLogOutButtonLogsOutAtOnce) {
  int logouts = 0;
  ShellHost::current().logout = [&logouts] { ++logouts; };
  AppManager::switches().iOS = true;
  auto bar = TopBar::create();
  bar->render();
  click(bar->part("logout"));
  EXPECT_EQ(question(), nullptr);
  EXPECT_EQ(logouts, 1);
  bar->dispose();
  AppManager::switches().allowLogout = false;
  bar = TopBar::create();
  EXPECT_FALSE(bar->part("logout")->visible());
}

// Right after a registration the play button starts the tutorial battle, once in the run.
TEST_F(LobbyTopBarTest, AfterARegistrationPlayStartsTheTutorialOnce) {
  auto bar = openLobby();
  ASSERT_NE(bar, nullptr);
  int tutorials = 0;
  StarterHooks::hooks().tutorialFinder = [&tutorials]() -> std::shared_ptr<GameFinder> {
    ++tutorials;
    return nullptr;
  };
  for (bool registered : {false, true}) {
    AppManager::switches().isNewRegistration = registered;
    TutorialGameStarter::tutorialStarted = false;
    click(bar->part("playButton.sensor"));
    EXPECT_EQ(tutorials, registered ? 1 : 0) << registered;
  }
  TutorialGameStarter::tutorialStarted = true;
  click(bar->part("playButton.sensor"));
  EXPECT_EQ(tutorials, 1) << "started in this run already";
  TutorialGameStarter::tutorialStarted = false;
  StarterHooks::hooks().tutorialFinder = nullptr;
}

TEST_F(LobbyTopBarTest, TheSmallSkinHoldsThePartsItsClassLooksUp) {
  const test::Skinned classes[] = {{TopBar::kSmallSkin, TopBar::kParts}};
  test::expectEveryPartInItsSkin(classes);
}

TEST_F(LobbyTopBarTest, StagesUpToAThousandUnitsWideGetTheSmallSkin) {
  for (double width : {1000.0, 1001.0}) {
    context().setStage(width, 600);
    auto bar = TopBar::create();
    EXPECT_EQ(bar->smallSkin(), width <= 1000) << width;
    EXPECT_NE(bar->part("playButton.sensor"), nullptr);
    bar->dispose();
  }
}

}  // namespace
}  // namespace qv
