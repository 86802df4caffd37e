// The chat tabs in the lobby's task strip and their chat windows.
#include <gtest/gtest.h>

#include "LobbyChatTest.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "shell/chat/ChallengeChatWindow.h"
#include "shell/chat/ChatApp.h"
#include "ui/content/TextPanel.h"
#include "ui/controls/TypeField.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

// Drives the tabs as a player would, by tapping named parts of their graphics, and by moving the
// clock for the challenge countdown. A chat started in the model, or a line or challenge arriving
// there, makes the tab bar create a tab with its own window, which tab(name) finds once things
// have settled. Results are read from three records: commands from sent(), sounds from played()
// and opened pages from opened. The first two are emptied by reading them, so a bare sent()
// discards what the setup caused.
class ChatTabTest : public test::LobbyChatTest {
 protected:
  // The tab may be null if none was made, so callers assert on it before use.
  std::shared_ptr<ChatTab> challenged(const std::string& name, int userId) {
    chat->challengeByPlayer(name, userId);
    settle();
    return tab(name);
  }
  void face(const std::shared_ptr<ChatTab>& tab) {
    test::ChatViewTest::tap(SkinParts::findObject(tab->graphic(), "button"));
  }
};

TEST_F(ChatTabTest, TheFaceOpensOneWindowAtATimeAboveItsTab) {
  chat->startChat("Ana");
  chat->startChat("Bo");
  settle();
  auto ana = tab("Ana"), bo = tab("Bo");
  ASSERT_TRUE(ana && bo);
  EXPECT_FALSE(ana->active());
  EXPECT_FALSE(showing(ana));
  // Starting Bo's chat second hid Ana's window: opening one tab closes the other.
  EXPECT_TRUE(showing(bo));
  face(ana);
  settle();
  EXPECT_TRUE(ana->active());
  EXPECT_FALSE(bo->active());
  EXPECT_FALSE(showing(bo));
  // The active tab stands kRaise higher, and y grows downwards, hence the minus.
  EXPECT_EQ(ana->y(), ana->defaultY() - ChatTab::kRaise);
  EXPECT_EQ(bo->y(), bo->defaultY());
  auto window = ana->chatWindow();
  // The window's right edge lines up with that of its tab.
  EXPECT_DOUBLE_EQ(window->x() + window->width(), ana->globalX() + ana->width());
  // Placed as the tab starts to rise: 12 units above the tab at rest.
  EXPECT_DOUBLE_EQ(window->y() + window->height() + ChatWindow::kBottomMargin,
                   ana->globalY() + ChatTab::kRaise);
  face(ana);
  settle();
  EXPECT_FALSE(ana->active());
  EXPECT_FALSE(showing(ana));
  EXPECT_EQ(ana->y(), ana->defaultY());
}

TEST_F(ChatTabTest, AWindowNeverStandsLeftOfTheStage) {
  for (double x : {10.0, 600.0}) {
    SCOPED_TRACE(x);
    ChatTab::Config config;
    config.name = "Ana";
    config.x = x;
    config.y = 500;
    auto loose = ChatTab::create(config);
    loose->doLayoutTo(context().uiLayer());
    loose->positionChatWindow();
    auto window = loose->chatWindow();
    // Aligned to the right, the window would start at the tab's x plus the tab's width minus its
    // own width; a negative result becomes 0. The tab at 10 sits near the left edge, the one at
    // 600 well away from it.
    EXPECT_DOUBLE_EQ(window->x(), std::max(0.0, x + loose->width() - window->width()));
    loose->dispose();
  }
}

TEST_F(ChatTabTest, ALinePrintedIntoAnInactiveTabMakesItBlinkUntilActivated) {
  receive(privateLine("Ana", "hello", 4));
  auto ana = tab("Ana");
  ASSERT_TRUE(ana);
  EXPECT_TRUE(ana->highlighted());
  EXPECT_EQ(played(), std::vector<std::string>{SoundAssets::MESSAGE});
  receive(privateLine("Ana", "again", 5));
  EXPECT_TRUE(played().empty()) << "only a new tab sounds";
  nextFrame();
  auto text = std::static_pointer_cast<TextPanel>(ana->chatWindow()->textView()->item())->text();
  EXPECT_NE(text.find("Ana: again"), std::string::npos);
  // Printing a line in the tab's window confirms it as displayed even while the window is hidden,
  // so both lines are already in the history.
  EXPECT_EQ(chat->getHistory("Ana")->size(), 2u);
  face(ana);
  EXPECT_FALSE(ana->highlighted());
  sent();
  ana->chatWindow()->input()->setValue("hi");
  KeyboardEvent enter(KeyboardEvent::kKeyDown, KeyCode::kEnter);
  ana->chatWindow()->input()->valueField()->dispatchEvent(enter);
  EXPECT_EQ(sent(), std::vector<std::string>{"send to=Ana message=hi"});
  EXPECT_FALSE(ana->highlighted()) << "the open window's own line";
}

TEST_F(ChatTabTest, AHiddenChallengeCountsDownThirtySecondsThenDeclines) {
  auto kira = challenged("Kira", 7);
  ASSERT_TRUE(kira && kira->active());
  auto window = std::dynamic_pointer_cast<ChallengeChatWindow>(kira->chatWindow());
  ASSERT_TRUE(window);
  sent();
  window->onMinimize();
  advanceMs(1000);
  EXPECT_EQ(kira->tabLabel(), "(29)Kira");
  // 1 second and then 19 make 20, which leaves 10 of the 30 on the label.
  advanceMs(19000);
  EXPECT_EQ(kira->tabLabel(), "(10)Kira");
  face(kira);
  EXPECT_EQ(kira->tabLabel(), "Kira");
  EXPECT_FALSE(window->countingDown());
  // Longer than the 10 seconds that were left, so a countdown that was merely hidden would have
  // sent its decline by now.
  advanceMs(40000);
  EXPECT_TRUE(sent().empty()) << "restored: no decline";
  window->onMinimize();
  advanceMs(29000);
  EXPECT_EQ(kira->tabLabel(), "(1)Kira");
  EXPECT_TRUE(sent().empty()) << "a new minimise starts again at 30";
  // The thirtieth second sends the decline, removes the tab and takes the challenge out of the
  // model, just as an explicit refusal does.
  advanceMs(1000);
  EXPECT_EQ(sent(), std::vector<std::string>{"cancelChallenge opponentUserId=7"});
  EXPECT_FALSE(tab("Kira"));
  EXPECT_TRUE(chat->getPendingChallenges().empty());
}

TEST_F(ChatTabTest, TheChallengeButtonsAnswerTheChallenge) {
  struct Case {
    const char* button;
    std::vector<std::string> commands;
    bool opensChallenge;
  };
  for (const Case& c : {Case{"accept", {"acceptChallenge opponentUserId=7"}, true},
                        Case{"decline", {"cancelChallenge opponentUserId=7"}, false}}) {
    SCOPED_TRACE(c.button);
    // The record of opened pages lives as long as the fixture, so without this the decline round
    // would still see the page from the accept round.
    opened.clear();
    auto kira = challenged("Kira", 7);
    ASSERT_TRUE(kira);
    sent();
    tap(SkinParts::findObject(kira->chatWindow()->visual(), c.button));
    settle();
    EXPECT_EQ(sent(), c.commands);
    EXPECT_FALSE(tab("Kira"));
    std::vector<std::string> pages;
    // Only accepting leads on to the challenge page, which receives the opponent's id and name;
    // declining just closes the tab.
    if (c.opensChallenge)
      pages = {R"(ChallengeGamePage {"accept":true,"opponentUserId":7,"opponentUserName":"Kira"})"};
    EXPECT_EQ(opened, pages);
  }
}

TEST_F(ChatTabTest, ClosingAChallengeDeclinesItClosingAChatSendsNothing) {
  auto kira = challenged("Kira", 7);
  chat->startChat("Ana");
  settle();
  sent();
  tab("Ana")->chatWindow()->onCloseButton();
  settle();
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(tab("Ana"));
  // Closing the window counts as an answer here, so the challenger is not left waiting, whereas an
  // ordinary chat has nothing to answer.
  kira->chatWindow()->onCloseButton();
  settle();
  EXPECT_EQ(sent(), std::vector<std::string>{"cancelChallenge opponentUserId=7"});
  EXPECT_FALSE(tab("Kira"));
}

TEST_F(ChatTabTest, TheProfileButtonHidesTheChallengeAndStartsTheCountdown) {
  auto kira = challenged("Kira", 7);
  tap(SkinParts::findObject(kira->chatWindow()->visual(), "profile"));
  settle();
  EXPECT_EQ(opened, std::vector<std::string>{R"(PlayerProfile {"userId":7})"});
  // Looking at the profile only minimises the challenge: it stays open for an answer, but the
  // countdown now limits how long.
  EXPECT_FALSE(kira->active());
  EXPECT_TRUE(std::static_pointer_cast<ChallengeChatWindow>(kira->chatWindow())->countingDown());
}

}  // namespace
}  // namespace qv
