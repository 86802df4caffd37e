// The battle chat: the controller the battle bar's chat link makes, and the window its chat
// button opens.
#include <gtest/gtest.h>

#include "ChatViewTest.h"
#include "game/finder/GameFinder.h"
#include "game/records/User.h"
#include "hud/bars/BattleChatLink.h"
#include "shell/chat/BattleChatWindow.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatHooks.h"
#include "ui/button/Button.h"
#include "ui/content/TextPanel.h"
#include "ui/controls/ComboField.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

// Plays the battle bar's part: startBattle() subscribes as the bar would, and the tests then work
// the window through the link's hooks and pushed lines. The subscriptions in `bar` keep the
// battle's controller going, and clearing them ends it.
class BattleChatWindowTest : public test::ChatViewTest {
 protected:
  BattleChatWindowTest() {
    manager = AppManager::managers().get<GameManager>();
    manager->setEnemy(std::make_shared<User>(Json{{"name", "Kira"}}));
  }
  // The window closes and finishes its fade while the controller still exists; the subscriptions
  // go last.
  ~BattleChatWindowTest() override {
    BattleChatWindow::close();
    settle();
    bar.clear();
  }
  // The battle bar's start: its whisper line listens, which makes the battle's controller.
  void startBattle(const std::string& group = {}) {
    // The finder carries the group's name and must be in the manager before listening starts.
    // Without a group the conversation is with the enemy, Kira.
    if (!group.empty()) {
      auto finder = std::make_shared<GameFinder>();
      finder->groupChatName = group;
      manager->setFinder(finder);
    }
    bar = BattleChatLink::hooks().listen([this](const WhisperMessage& message) {
      whispered.push_back(message.from);
      BattleChatLink::hooks().trackUser(message.from);
      // Confirming moves the line from the pending messages to the sender's history, from which a
      // window opened later can replay it.
      BattleChatLink::hooks().confirmDisplay(message.id);
    });
  }
  // The result is whatever window exists after the press: a new one, one still fading, or null.
  std::shared_ptr<BattleChatWindow> toggle() {
    BattleChatLink::hooks().toggleWindow();
    return BattleChatWindow::instance();
  }
  std::string shown() {
    // Arriving lines are laid out later, not at once, so a frame must pass before the text is
    // read.
    nextFrame();
    auto window = BattleChatWindow::instance();
    return window ? std::static_pointer_cast<TextPanel>(window->textView()->item())->text() : "";
  }

  std::shared_ptr<GameManager> manager;
  std::vector<Subscription> bar;
  std::vector<std::string> whispered;
};

TEST_F(BattleChatWindowTest, TheChatButtonTogglesTheWindowOnlyOnceItHasFaded) {
  startBattle();
  auto window = toggle();
  ASSERT_TRUE(window);
  EXPECT_TRUE(manager->switches.suppressHotkeys);
  toggle();
  EXPECT_EQ(BattleChatWindow::instance(), window) << "a press while it fades in changes nothing";
  settle();
  toggle();
  EXPECT_TRUE(window->closed());
  // Hotkeys come back as soon as closing begins, before the fade has ended.
  EXPECT_FALSE(manager->switches.suppressHotkeys);
  toggle();
  EXPECT_EQ(BattleChatWindow::instance(), window) << "nor while it fades out";
  settle();
  EXPECT_FALSE(BattleChatWindow::instance());
  EXPECT_TRUE(toggle());
}

TEST_F(BattleChatWindowTest, ThePickerStartsOnTheBattlesConversation) {
  struct Case {
    std::string group, chosen;
  };
  // The case without a group comes first: startBattle() leaves the finder alone for an empty name,
  // so a group set earlier would carry over.
  for (const Case& c : {Case{"", "Kira"}, Case{"@lobby", "@lobby"}}) {
    SCOPED_TRACE(c.chosen);
    startBattle(c.group);
    auto window = toggle();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->picker()->value(), c.chosen);
    EXPECT_EQ(ChatHooks::chatApp()->userName(), c.chosen);
    BattleChatWindow::close();
    settle();
    bar.clear();
    EXPECT_FALSE(ChatHooks::chatApp()) << "the controller ends with the bar";
  }
}

TEST_F(BattleChatWindowTest, PrivateLinesPrintWhoeverIsChosenAndNewSendersBecomeRecipients) {
  startBattle("@lobby");
  // The window isn't open yet. The bar's listener confirms this line, so the window can show it
  // only from the history.
  receive(privateLine("Ana", "before", 3));
  auto window = toggle();
  settle();
  EXPECT_NE(shown().find("Ana: before"), std::string::npos) << "the history replays the bar's confirmed line";
  receive(privateLine("Bo", "one", 4));
  receive(privateLine("Bo", "two", 5));
  EXPECT_TRUE(window->picker()->hasOption("Ana"));
  EXPECT_TRUE(window->picker()->hasOption("Bo"));
  // The group, Ana and Bo make three; Bo's second line adds no further option.
  EXPECT_EQ(window->picker()->options().size(), 3u);
  EXPECT_NE(shown().find("Bo: two"), std::string::npos);
  EXPECT_EQ(chat->getHistory("Bo")->size(), 2u) << "filed once: the bar confirmed them";
  EXPECT_TRUE(chat->getPendingMessages().empty());
}

TEST_F(BattleChatWindowTest, GroupLinesPrintOnlyWhileTheGroupIsChosen) {
  startBattle("@lobby");
  // Tracking makes Kira a recipient, so that the picker can be set to her below.
  BattleChatLink::hooks().trackUser("Kira");
  auto window = toggle();
  settle();
  window->picker()->setValue("Kira");
  // Setting the value is followed by the change event, as when a player picks an entry; the window
  // follows the choice from there.
  window->picker()->dispatchChange();
  receive(groupLine("@lobby", "Ana", "hidden"));
  EXPECT_EQ(shown().find("hidden"), std::string::npos);
  window->picker()->setValue("@lobby");
  window->picker()->dispatchChange();
  receive(groupLine("@lobby", "Ana", "seen"));
  EXPECT_NE(shown().find("Ana: seen"), std::string::npos);
}

TEST_F(BattleChatWindowTest, TheMuteButtonFollowsTheChosenConversation) {
  startBattle("@lobby");
  BattleChatLink::hooks().trackUser("Kira");
  // Muting applies to the conversation chosen at the time, so Kira is chosen, muted and left again
  // before the window opens. The button must then offer "mute" for the group and "unmute" for
  // Kira.
  ChatHooks::chatApp()->setUserName("Kira");
  ChatHooks::chatApp()->mute();
  ChatHooks::chatApp()->setUserName("@lobby");
  auto window = toggle();
  settle();
  EXPECT_EQ(window->muteButton()->heading(), "chat_window_mute_btn");
  window->picker()->setValue("Kira");
  window->picker()->dispatchChange();
  EXPECT_EQ(window->muteButton()->heading(), "chat_window_unmute_btn");
  EXPECT_TRUE(BattleChatLink::hooks().isMuted());
  tap(window->muteButton()->graphic());
  EXPECT_EQ(window->muteButton()->heading(), "chat_window_mute_btn");
  EXPECT_FALSE(BattleChatLink::hooks().isMuted());
}

}  // namespace
}  // namespace qv
