/*
 * Drives the battle's bottom bar from outside and reads back only what a player would notice:
 * button states, the whisper line and the log window. Battle events, connection events, taps and a
 * clock moved by hand come in through the fixture, while chat messages enter through a callback
 * caught from the replaced chat hooks. The helpers that read the bar need open() to have run
 * first, since bar is null until then.
 */
#include "hud/bars/BattleBottomBar.h"

#include <gtest/gtest.h>

#include "HudBattleFixture.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "hud/bars/BattleChatLink.h"
#include "hud/bars/WhisperLine.h"
#include "hud/log/BattleLogWindow.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/skin/SkinParts.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

class BattleBottomBarTest : public test::HudBattleTest {
 protected:
  BattleBottomBarTest() {
    ServerLink::setConnection(connection);
    // hooks() returns shared state by reference, so savedChat has to be copied before the
    // replacements are assigned. They capture this and must not outlive the fixture.
    auto& chat = BattleChatLink::hooks();
    savedChat = chat;
    chat.listen = [this](std::function<void(const WhisperMessage&)> heard) {
      // Keeps the callback handed to listen, which message() calls later. Until someone has called
      // listen it is empty, and calling it would throw.
      incoming = std::move(heard);
      return std::vector<Subscription>{};
    };
    chat.isMuted = [this] { return muted; };
    chat.trackUser = [this](const std::string& name) { tracked.push_back(name); };
    chat.confirmDisplay = [this](int id) { confirmed.push_back(id); };
  }
  ~BattleBottomBarTest() override {
    // The bar goes first, while the replaced hooks and the connection are still in place for it to
    // use.
    if (bar) bar->dispose();
    BattleChatLink::hooks() = savedChat;
    ServerLink::resetForTesting();
  }

  void open() {
    startBattle();
    bar = BattleBottomBar::create();
    bar->doLayout();
  }
  // Which of surrender, pause and proceed can be used now, as the player sees them.
  std::string shown() {
    std::string seen;
    // Surrender is judged by alpha and the other two by visibility, so even a slightly faded
    // surrender button reads as 's'. "SPr" means surrender and pause usable, proceed hidden.
    seen += bar->surrenderButton()->alpha() == 1 ? "S" : "s";
    seen += bar->pauseButton()->visible() ? "P" : "p";
    seen += bar->proceedButton()->visible() ? "R" : "r";
    return seen;
  }
  void connectionEvent(EventType<ConnectionEvent> type) {
    ConnectionEvent event(type);
    connection->dispatchEvent(event);
  }
  void message(int id, const std::string& from) { incoming({id, from, from + ": hi\n"}); }
  std::string whisper() { return bar->whisperLine()->field()->text(); }
  bool whisperShown() { return bar->whisperLine()->field()->visible(); }

  // Initialised before the constructor body runs, which hands it to ServerLink.
  std::shared_ptr<Connection> connection = Connection::create({.host = "127.0.0.1"});
  BattleChatLink savedChat;
  std::function<void(const WhisperMessage&)> incoming;
  bool muted = false;
  std::vector<std::string> tracked;
  std::vector<int> confirmed;
  std::shared_ptr<BattleBottomBar> bar;
};

TEST_F(BattleBottomBarTest, TheControlsFollowTurnsPausesAndTheEnd) {
  open();
  EXPECT_EQ(shown(), "SPr");
  phase(1, "equip", 1);
  EXPECT_EQ(shown(), "SPR");
  raise("onPauseGame");
  EXPECT_EQ(shown(), "Spr") << "a pause by either player hides pause and proceed";
  raise("onResumeGame");
  EXPECT_EQ(shown(), "SPR");
  phase(2, "equip", 0);
  raise("onPauseGame");
  raise("onResumeGame");
  EXPECT_EQ(shown(), "SPr") << "proceed comes back only in the player's own turn";
  raise("onEndGame");
  EXPECT_EQ(shown(), "spr");
}

TEST_F(BattleBottomBarTest, SurrenderAsksOnceAndComesBackOnCancel) {
  open();
  // Called to empty the record of sent commands, so the last check sees only what the question and
  // its cancelling sent.
  commands();
  clickOn(*bar->surrenderButton());
  advanceMs(1000);
  auto question = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(shown()[0], 's');
  clickOn(*bar->surrenderButton());
  EXPECT_EQ(WindowManager::topModalWindow(), question) << "a second tap while asked does nothing";
  clickOn(*question->cancelButton());
  advanceMs(1000);
  EXPECT_EQ(shown()[0], 'S');
  EXPECT_TRUE(commands().empty());
}

TEST_F(BattleBottomBarTest, ALostConnectionFreezesTheControlsUntilASessionComesBack) {
  open();
  turn(1, 1);
  phase(1, "draw", 1);
  // Hides proceed in the player's own turn. The expected state after a reconnect therefore differs
  // from what the turn alone would give, which shows that it was remembered.
  clickOn(*bar->proceedButton());
  ASSERT_EQ(shown(), "SPr") << "proceeded";
  // Renewed, or replaced by a new sign-in while the battle runs: the battle can still be played.
  for (auto back : {ConnectionEvent::ON_SESSION_RENEWED, ConnectionEvent::ON_SESSION_OPENED}) {
    SCOPED_TRACE(back.name());
    connectionEvent(ConnectionEvent::ON_DISCONNECT);
    EXPECT_EQ(shown(), "spr");
    raise("onPlayerChange", Params{{"yourTurn", true}});
    // A second loss while already frozen must not overwrite the remembered state with the frozen
    // one, or the return would give "spr".
    connectionEvent(ConnectionEvent::ON_DISCONNECT);
    connectionEvent(back);
    EXPECT_EQ(shown(), "SPr") << "each control as it was before the loss, proceed still hidden";
  }
}

TEST_F(BattleBottomBarTest, TheWhisperLineShowsTheNewestFirstForFiveSecondsAfterTheLatest) {
  open();
  message(7, "Mira");
  advanceMs(3000);
  message(8, "Oren");
  EXPECT_EQ(whisper(), "Oren: hi\nMira: hi\n");
  // 7999 ms after Mira's message but 4999 ms after Oren's: each new message restarts the five
  // seconds for the whole text.
  advanceMs(4999);
  EXPECT_TRUE(whisperShown());
  EXPECT_DOUBLE_EQ(bar->whisperLine()->field()->alpha(), 1);
  advanceMs(250);
  EXPECT_LT(bar->whisperLine()->field()->alpha(), 1) << "fading out";
  message(9, "Tam");
  EXPECT_DOUBLE_EQ(bar->whisperLine()->field()->alpha(), 1) << "a message during the fade stops it";
  advanceMs(1000);
  EXPECT_TRUE(whisperShown());
  EXPECT_EQ(whisper(), "Tam: hi\nOren: hi\nMira: hi\n");
  // 5600 ms after Tam's message, the five seconds and the fade are both over, and the text is
  // emptied too, so old lines do not return with the next message.
  advanceMs(4600);
  EXPECT_FALSE(whisperShown());
  EXPECT_EQ(whisper(), "");

  muted = true;
  message(10, "Mira");
  EXPECT_FALSE(whisperShown()) << "muted: never shown";
  // Muting hides the text only: the sender is still tracked and the id still confirmed. Mira is
  // listed twice because tracking is per message.
  EXPECT_EQ(tracked, (std::vector<std::string>{"Mira", "Oren", "Tam", "Mira"}));
  EXPECT_EQ(confirmed, (std::vector<int>{7, 8, 9, 10}));
}

TEST_F(BattleBottomBarTest, TheProceedBlinkRunsOnceAndStopsBackToTheIdentity) {
  open();
  raise("onProceedControlState", Params{{"state", true}});
  // A repeated start must leave one blink running, with the same offsets after a second as a
  // single start.
  raise("onProceedControlState", Params{{"state", true}});
  EXPECT_TRUE(bar->blinking());
  advanceMs(1000);
  auto holder = SkinParts::findObject(bar->visual(), "proceedHolder");
  EXPECT_NEAR(holder->colorTransform().redOffset, 150, 1e-6);
  EXPECT_NEAR(holder->colorTransform().greenOffset, 90, 1e-6);
  raise("onProceedControlState", Params{{"state", false}});
  EXPECT_FALSE(bar->blinking());
  // Checked without moving the clock: stopping resets the colour at once instead of fading back.
  EXPECT_EQ(holder->colorTransform().redOffset, 0);
}

TEST_F(BattleBottomBarTest, TheLogControlTogglesTheLogWindowOnlyWhenSettled) {
  open();
  auto log = SkinParts::findObject(bar->visual(), "logBook");
  clickOn(*log);
  auto window = BattleLogWindow::instance();
  ASSERT_TRUE(window);
  clickOn(*log);
  EXPECT_FALSE(window->closed()) << "ignored while opening";
  advanceMs(1000);
  clickOn(*log);
  // closed() turns true on the tap itself, while instance() is expected to be empty only after the
  // closing has had its second.
  EXPECT_TRUE(window->closed());
  advanceMs(1000);
  EXPECT_FALSE(BattleLogWindow::instance());
}

}  // namespace
}  // namespace qv
