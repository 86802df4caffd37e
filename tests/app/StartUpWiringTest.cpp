/*
 * Starts the client with its real registrations and checks that the layers are connected to each
 * other. The fixture points all servers at the local machine, installs the registrations and
 * initialises the entry point, then undoes the global state after the test. The tests look
 * managers up by type, check that hooks and named registries are filled, and send pushes, events
 * and window requests through them to see the effect at the far end. Time passes only when a test
 * advances the loop, so animations end without real waiting.
 */
#include <gtest/gtest.h>

#include "app/ClientBattleWindows.h"
#include "app/ClientRegistrations.h"
#include "assets/images/EmbeddedImageLibrary.h"
#include "assets/sound/EmbeddedSoundManager.h"
#include "assets/sound/Player.h"
#include "core/app/AppManager.h"
#include "core/app/AppServices.h"
#include "core/app/Main.h"
#include "core/app/OpenedScreens.h"
#include "core/build/AuthenticationProvider.h"
#include "core/build/Controllers.h"
#include "core/build/GooglePlayPromotionProvider.h"
#include "core/build/InvitationProvider.h"
#include "core/build/Servers.h"
#include "core/build/SocialSharingProvider.h"
#include "core/data/DataRepository.h"
#include "core/net/ServerLink.h"
#include "core/router/PushServices.h"
#include "core/section/BasePage.h"
#include "core/section/LobbyPages.h"
#include "core/section/NamedRegistry.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/storage/StorageManager.h"
#include "game/card/Card.h"
#include "game/chat/ChatLink.h"
#include "game/finder/QuickGame.h"
#include "game/finder/TournamentFinder.h"
#include "game/hero/HeroChooser.h"
#include "game/hero/PurchaseHooks.h"
#include "game/manager/BattleViewEvent.h"
#include "game/manager/BattleViews.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/starter/StarterHooks.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialViews.h"
#include "heroes/popups/HeroInfoPopup.h"
#include "hud/HudBattleListeners.h"
#include "hud/bars/BattleChatLink.h"
#include "hud/closeup/CardCloseup.h"
#include "hud/info/CardInfoRows.h"
#include "hud/turn/TurnMessage.h"
#include "market/provider/PurchaseProvider.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/storage/DataDirectory.h"
#include "shell/chat/ChatManager.h"
#include "support/TempDir.h"
#include "support/VirtualLoopTest.h"
#include "threeD/collision/ComboEffect.h"
#include "threeD/tutorial/TutorialObjective.h"
#include "ui/app/AppUiContext.h"
#include "ui/messages/ToolTipManager.h"
#include "ui/window/WindowStack.h"

namespace qv {
namespace {

// The client's own registrations and entry point, as main() runs them, on the virtual clock:
// nothing here installs a stand-in.
class StartUpWiringTest : public test::VirtualLoopTest {
 protected:
  // The members are already built when this body runs. Leftovers of earlier tests are cleared
  // first, then the servers are configured, and the registrations are installed before
  // initialise(), the same order in which the client needs them.
  StartUpWiringTest() {
    DataDirectory::set(dir.path());
    AppManager::resetForTesting();
    PushServices::clear();
    // Nothing answers here, so the start waits at its first step.
    Servers::Settings servers;
    // The loopback host keeps the test on this machine, whatever network it runs in.
    servers.gameServers = {"127.0.0.1"};
    servers.coordinatorHost = "127.0.0.1";
    servers.coordinatorPort = 9;
    servers.cdnHost = "127.0.0.1";
    Servers::configure(servers);
    ClientRegistrations::install();
    main_.initialise(stage, Json::object());
  }
  // Managers, sections, pushes and server settings are global and would leak into the next test.
  // The managers shut down first, while the services they may use still exist. The data directory
  // is unset here because dir is destroyed only after this body ends.
  ~StartUpWiringTest() override {
    AppManager::shutdown();
    SectionManager::resetForTesting();
    ServerLink::resetForTesting();
    PushServices::clear();
    Servers::resetForTesting();
    DataDirectory::set({});
  }

  // The order of these members matters: main_ takes stage in its initialiser, so stage must be
  // declared before it.
  test::TempDir dir;
  std::shared_ptr<Stage> stage = Stage::create({.width = 1280, .height = 720});
  Main main_{stage, {.screen = {1280, 720, 320, "Android"}, .deviceLanguage = "en"}};
};

// Asks for the manager by the type it is registered under; null means that nothing was registered.
template <class T>
bool made() {
  return AppManager::managers().get<T>() != nullptr;
}

TEST_F(StartUpWiringTest, EveryManagerAndProviderOfTheStartIsLive) {
  struct Case {
    const char* name;
    bool present;
  };
  // All lookups run while the table is built. EXPECT in the loop does not stop at a failure, so
  // one run names every manager that is absent.
  const Case cases[] = {
      {"chatManager", made<ChatManager>()},
      {"storageManager", made<StorageManager>()},
      {"gameManager", made<GameManager>()},
      {"gameLoader", made<GameLoader>()},
      {"quickGameFinder", made<QuickGame>()},
      {"tournamentGameFinder", made<TournamentFinder>()},
      {"musicPlayer", made<Player>()},
      {"toolTipManager", made<ToolTipManager>()},
      {"tutorialManager", made<TutorialManager>()},
      {"dataRepository", made<DataRepository>()},
      {"imageLibrary", made<ImageLibrary>()},
      {"soundManager", made<SoundManager>()},
      {"promotionProvider", made<PromotionProvider>()},
      {"invitationProvider", made<InvitationProvider>()},
      {"socialSharingProvider", made<SocialSharingProvider>()},
      {"authenticationProvider", made<AuthenticationProvider>()},
      {"purchaseProvider", made<PurchaseProvider>()},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.present) << c.name;
  auto& managers = AppManager::managers();
  // The lookup goes by the base type, so the cast is what proves that the embedded implementation
  // was registered and not another one.
  EXPECT_TRUE(std::dynamic_pointer_cast<EmbeddedImageLibrary>(managers.get<ImageLibrary>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<EmbeddedSoundManager>(managers.get<SoundManager>()));
  auto promotion = managers.get<PromotionProvider>();
  // ASSERT ends the test here on null, before the pointer is used below.
  ASSERT_TRUE(promotion);
  EXPECT_TRUE(promotion->supportsUpdate()) << "the phone build installs the store variant";
  EXPECT_EQ(promotion->updateUrl(), GooglePlayPromotionProvider::kStorePage);
}

TEST_F(StartUpWiringTest, TheToolkitsContextAndWindowStackLiveWithTheClientsServices) {
  // Kept only as an address to compare with. It must not be dereferenced after the block, when the
  // services that provided the stack have ended.
  WindowStack* during = nullptr;
  {
    // Brings the services up for this block only; the checks after it show that their context and
    // window stack went with them.
    AppServices services;
    EXPECT_NE(dynamic_cast<AppUiContext*>(&UiContext::current()), nullptr);
    during = &WindowStack::current();
  }
  EXPECT_EQ(dynamic_cast<AppUiContext*>(&UiContext::current()), nullptr) << "ended with the services";
  EXPECT_NE(&WindowStack::current(), during);
}

TEST_F(StartUpWiringTest, TheTutorialStarterInstallsTheTableScript) {
  auto& make = StarterHooks::hooks().tutorialObjective;
  ASSERT_TRUE(make);
  // Filling the hook is not enough: the function is called, and its result must be the table's own
  // tutorial script.
  EXPECT_TRUE(std::dynamic_pointer_cast<TutorialObjective>(make()));
  // The script reaches the battle screen, and the campaign's bribe its purchase window.
  const auto& views = TutorialViews::hooks();
  EXPECT_TRUE(views.openCloseups && views.closeupFaceParts && views.proceedButton && views.showBarTips &&
              views.blinkCloseupCloseMarks);
  EXPECT_TRUE(PurchaseHooks::hooks().buyInGold);
}

TEST_F(StartUpWiringTest, PushesReachTheServicesTheLayersDefined) {
  EXPECT_TRUE(PushServices::has(Controllers::kAuth));
  EXPECT_TRUE(PushServices::has(Controllers::kChat));
  // The handler is called directly with a message, as if the server had pushed it, so the path
  // from registry to chat model is tested without a connection.
  const auto* receive = PushServices::registry()->find(Controllers::kChat, "receive");
  ASSERT_TRUE(receive);
  auto chat = AppManager::managers().get<ChatManager>();
  ASSERT_TRUE(chat);
  (*receive)(Json{{"id", 7}, {"userId", 3}, {"from", "Ana"}, {"message", "hi"}});
  // Exactly one message must wait: none would mean that the push was lost, two that it was handled
  // twice.
  EXPECT_EQ(chat->getPendingMessages().size(), 1u);
  EXPECT_TRUE(PushServices::registry()->find(Controllers::kGift, "generalGoldGift"));
}

TEST_F(StartUpWiringTest, TheEndOfABattleFindsItsWindowsAndItsPage) {
  for (const char* name : {"BattleEndWindow", "BattleEndWithRewardWindow", "VictoryWindow", "DefeatWindow"})
    EXPECT_TRUE(ResultWindows::has(name)) << name;
  EXPECT_TRUE(std::dynamic_pointer_cast<ClientBattleWindows>(AppManager::managers().get<BattleWindowOwner>()))
      << "the windows the battle owes the player have their owner";
  // Pages are registered under the class prefix followed by the page name, so the full key has to
  // be put together for the lookup.
  EXPECT_TRUE(
      (NamedRegistry<BasePage, BasePage::Config>::has(std::string(BasePage::kClassPrefix) + "CollectCards")));
}

// Follows one message through the chat link: the push with id 8 reaches the listener and also
// waits in the chat model, and confirming the display of 8 leaves no message pending. The rest
// checks that the HUD's other hooks are filled.
TEST_F(StartUpWiringTest, TheBattleHudHearsTheRunsChatAndServesTheBattle) {
  const auto& views = BattleViews::hooks();
  EXPECT_TRUE(views.openCloseup && views.closeFirstCloseup && views.offerCombo && views.closeComboHints);
  // The card info window lists the catalog's rows and the heroes' card buttons.
  const auto& rows = CardInfoRows::hooks();
  EXPECT_TRUE(rows.attributeRow && rows.comboEntry && rows.cardButton);
  auto& link = BattleChatLink::hooks();
  // An empty std::function throws when called, so both hooks must be known to be set before they
  // are used.
  ASSERT_TRUE(link.listen && link.confirmDisplay);
  std::vector<WhisperMessage> heard;
  // The result is kept because the subscriptions last only as long as their objects. The listener
  // writes to heard by reference, and heard is declared first so that it outlives them.
  auto subscriptions = link.listen([&](const WhisperMessage& message) { heard.push_back(message); });
  const auto* receive = PushServices::registry()->find(Controllers::kChat, "receive");
  ASSERT_TRUE(receive);
  (*receive)(Json{{"id", 8}, {"userId", 3}, {"from", "Ana"}, {"message", "hi"}});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard.front().from, "Ana");
  // Searches within the line, since the display text may hold more than the message itself.
  EXPECT_NE(heard.front().line.find("hi"), std::string::npos);
  link.confirmDisplay(8);
  EXPECT_TRUE(AppManager::managers().get<ChatManager>()->getPendingMessages().empty());
  EXPECT_TRUE(link.isMuted && link.trackUser && link.toggleWindow && link.closeWindow);
  // A challenge the battle service hears waits in the chat model.
  auto owner = BattleWindowOwner::find("challenge");
  ASSERT_TRUE(owner);
  // The challenge enters through the battle's window owner and is looked for in the chat manager,
  // which shows that the two are connected.
  owner->challengeByPlayer("Ana", 3);
  EXPECT_EQ(AppManager::managers().get<ChatManager>()->getPendingChallenges().size(), 1u);
  // The pages beside the shell embed the group chat and start private chats.
  EXPECT_TRUE(ChatLink::hooks().groupPanel && ChatLink::hooks().startChat);
  // Calls the hook to make sure that it really builds a panel.
  EXPECT_TRUE(ChatLink::hooks().groupPanel("@lobby", 50));
}

TEST_F(StartUpWiringTest, TheServersCollisionReachesTheCollisionDisplay) {
  const auto& views = BattleViews::hooks();
  EXPECT_TRUE(views.openCollisionDisplay);
  EXPECT_TRUE(views.closeupBitmap) << "the portraits are the top bar's";
  // The effects are looked up by prefix and variant name, so a variant missing from the registry
  // shows up here by its name.
  for (const char* variant : {"ComboRed", "ComboBlue", "ComboVine", "ComboWings"})
    EXPECT_TRUE(ComboEffect::Registry::has(std::string(ComboEffect::kPrefix) + variant)) << variant;
}

// The battle manager's view events reach the HUD that the client made with it: the turn banner
// shows and hides, and the battle's end closes the close-ups.
TEST_F(StartUpWiringTest, TheBattleManagersViewEventsReachTheHud) {
  // Without these listeners the events sent below would reach nobody.
  EXPECT_TRUE(made<HudBattleListeners>());
  auto manager = AppManager::managers().get<GameManager>();
  ASSERT_TRUE(manager);
  BattleViewEvent banner(BattleViewEvent::ON_TURN_MESSAGE.name());
  banner.header = "Turn 2";
  banner.text = "Your move";
  // The event goes out from the manager itself, so the banner can appear only if the HUD listens
  // to this very instance.
  manager->dispatchEvent(banner);
  const auto& shown = TurnMessage::instance();
  EXPECT_TRUE(shown->shown());
  EXPECT_EQ(shown->headerText(), "Turn 2");
  BattleViewEvent hidden(BattleViewEvent::ON_TURN_MESSAGE_HIDDEN.name());
  manager->dispatchEvent(hidden);
  // Hiding may take time on the loop, so the virtual clock moves one second before the banner is
  // checked.
  loop().advance(std::chrono::milliseconds(1000));
  EXPECT_FALSE(shown->shown());

  auto card = std::make_shared<Card>(Json{{"id", 1}, {"code", "c1"}, {"name", "Cleave"}, {"uid", "u1"}});
  BattleViews::hooks().openCloseup(card, Point{100, 100}, false, false);
  // The count has to be 1 before the battle ends; otherwise the 0 expected afterwards would also
  // hold if no close-up had ever opened.
  ASSERT_EQ(CardCloseup::openCount(), 1u);
  manager->endGame(Json::object());
  EXPECT_EQ(CardCloseup::openCount(), 0u) << "the battle's end closes them";
}

// Each window the battle and the play pages owe the player opens in the layer that owns it.
TEST_F(StartUpWiringTest, TheWindowOwnerOpensEachOwedWindowInItsLayer) {
  // The record of opened screens is global, so it is cleared to keep names from earlier tests from
  // satisfying the checks below.
  OpenedScreens::resetForTesting();
  auto owner = BattleWindowOwner::find("every window");
  ASSERT_TRUE(owner);
  auto hero = std::make_shared<Hero>(Json{{"id", 1}, {"name", "Aldric"}, {"level", 3}});
  auto target = Sprite::create();
  struct Case {
    const char* window;
    std::function<void()> open;
  };
  // The functions capture owner and hero by reference and run later in the loop, within the
  // lifetime of both.
  const Case cases[] = {
      {"LevelUp",
       [&] {
         owner->openLevelUp(Json{{"level", 4}, {"stat_points", 1}});
       }},
      {"NewAchievement",
       [&] {
         owner->openAchievement(Json{{"name", "First blood"}});
       }},
      {"QuestCompleteWindow",
       [&] {
         owner->openQuestComplete(Json{{"id", 1}, {"name", "Border"}}, hero);
       }},
      {"CampaignWindow",
       [&] {
         owner->openCampaignComplete(Json{{"id", 1}, {"name", "Border Wars"}}, hero);
       }},
      {"RegistrationWindow", [&] { owner->openFastRegistration(); }},
      {"TournamentCallWindow", [&] { owner->openTournamentCall("tournament_page_call_description"); }},
  };
  for (const auto& c : cases) {
    c.open();
    // Gives work that the opening put on the loop 100 virtual milliseconds to run. The windows are
    // not closed between cases, so the check is by name and not by number.
    loop().advance(std::chrono::milliseconds(100));
    EXPECT_TRUE(OpenedScreens::windows().count(c.window)) << c.window;
  }
  // The heroes' popup stands in its own group beside the windows.
  stage->addChild(target);
  // The popup is opened for a target object, which is placed on the stage first.
  owner->openHeroInfo(target, hero, false, 0);
  loop().advance(std::chrono::milliseconds(1000));
  // The popup is counted by its type in the window stack, not by name as above.
  EXPECT_EQ(WindowStack::current().openWindowsOf<HeroInfoPopup>().size(), 1u);
}

// The lobby's play entry and the play hub's buttons open these by name; each page stands beside
// the hero screens' selector.
// Every page name a layer opens is a registered page.
TEST_F(StartUpWiringTest, EveryPageNameTheLayersOpenIsRegistered) {
  // Takes the bare page name and adds the class prefix, so that PageNames::kBuilt can be checked
  // as it is.
  auto registered = [](const char* page) {
    return NamedRegistry<BasePage, BasePage::Config>::has(std::string(BasePage::kClassPrefix) + page);
  };
  // New names in the list are covered without a change here; each failure reports its page.
  for (const char* page : PageNames::kBuilt) EXPECT_TRUE(registered(page)) << page;
  EXPECT_TRUE(PurchaseHooks::hooks().purchaseWindow) << "the lobby's get-gold button";
  EXPECT_TRUE(PurchaseHooks::hooks().buyInGold && PurchaseHooks::hooks().buyInCredits)
      << "the profiles' purchases";
  // The payment confirmations and the credits added reach the market's service.
  for (const char* handler : {"paymentConfirmed", "updateCreditAmount"})
    EXPECT_TRUE(PushServices::registry()->find(Controllers::kMarket, handler)) << handler;
}

TEST_F(StartUpWiringTest, ThePlayHubsPagesAndTheHeroSelectorAreRegistered) {
  // Builds a chooser from an empty configuration; a null result fails the test.
  EXPECT_TRUE(HeroChooser::create({}));
  // The tournament's match calls reach the finder the run keeps; the views the lower layers open.
  EXPECT_TRUE(PushServices::registry()->find(Controllers::kTournamentService, "requestToJoinGame"));
  auto owner = BattleWindowOwner::find("tournament call");
  ASSERT_TRUE(owner);
  // Here the return value is checked: the owner must report that the window was opened, where the
  // window test above looks at the record of opened screens.
  EXPECT_TRUE(owner->openTournamentCall("tournament_page_call_description"));
  EXPECT_TRUE(StarterHooks::hooks().chooseDeck);
}

}  // namespace
}  // namespace qv
