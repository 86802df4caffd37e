// The conversation controller and the group chat panel pages embed.
#include <gtest/gtest.h>

#include "ChatViewTest.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/controls/TypeField.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

// Checks which lines a chat view prints, and when, by reading the text of the panel's TextPanel.
// Lines enter through the fixture's receive() and reach a panel in two ways: from the model's
// history when the panel is made, or live through events afterwards. The ChatApp behind each panel
// does the sending, muting and tracking of names, and some tests use it without a panel. Commands
// sent on the way are read with sent(), which also empties the record.
class ChatPanelTest : public test::ChatViewTest {
 protected:
  std::shared_ptr<ChatPanel> panel(const std::string& group, int history = 0) {
    ChatPanel::Config config;
    config.chatGroupName = group;
    config.loadHistoryLength = history;
    config.width = 400;
    config.height = 300;
    auto made = ChatPanel::create(config);
    made->doLayoutTo(context().uiLayer());
    return made;
  }
  // A frame has to pass first, because printed lines reach the text panel only with the next
  // frame.
  std::string shown(const std::shared_ptr<ChatPanel>& panel) {
    nextFrame();
    return std::static_pointer_cast<TextPanel>(panel->textView()->item())->text();
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Only text that ends in a newline counts as a line. Each one must have the 11-character time
    // prefix, since substr throws when its start lies beyond the end.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      out.push_back(text.substr(start, end - start).substr(11));  // past "[hh:mm:ss] "
    return out;
  }
  static void enter(const std::shared_ptr<TypeField>& field) {
    KeyboardEvent key(KeyboardEvent::kKeyDown, KeyCode::kEnter);
    // The key goes to the inner text field, where a player's typing would arrive, not to the
    // TypeField around it.
    field->valueField()->dispatchEvent(key);
  }
};

// A view shows at most 50 lines, whatever it asks for.
TEST_F(ChatPanelTest, PrintsTheLastLinesOfTheGroupsHistoryOldestFirst) {
  struct Case {
    int lines, length;
    std::string first, last;
    std::size_t printed;
  };
  for (const Case& c :
       {Case{80, 50, "Ana: line 31", "Ana: line 80", 50}, Case{10, 50, "Ana: line 1", "Ana: line 10", 10},
        Case{80, 0, "Ana: line 31", "Ana: line 80", 50}}) {
    SCOPED_TRACE(c.lines);
    // Empties the model between cases; otherwise the 10-line case would still find the 80 lines
    // before it.
    chat->clear();
    for (int i = 1; i <= c.lines; ++i) receive(groupLine("@lobby", "Ana", "line " + std::to_string(i)));
    auto printed = lines(shown(panel("@lobby", c.length)));
    ASSERT_EQ(printed.size(), c.printed);
    EXPECT_EQ(printed.front(), c.first);
    EXPECT_EQ(printed.back(), c.last);
  }
}

TEST_F(ChatPanelTest, PrintsOnlyItsOwnGroupsLinesAsPlainText) {
  auto lobby = panel("@lobby");
  receive(groupLine("@tournament", "Ana", "elsewhere"));
  receive(groupLine("@lobby", "Ana", "<b>bold?</b> &amp;"));
  // Tags and entities appear exactly as typed, so a player's line cannot format the view.
  EXPECT_EQ(lines(shown(lobby)), std::vector<std::string>{"Ana: <b>bold?</b> &amp;"});
  for (int i = 1; i <= 60; ++i) receive(groupLine("@lobby", "Bo", "live " + std::to_string(i)));
  auto live = lines(shown(lobby));
  ASSERT_EQ(live.size(), ChatApp::kMostLines) << "a long session keeps the view short";
  // The view has received 61 lines and keeps 50, so 11 go: the bold one and "live 1" to "live 10".
  EXPECT_EQ(live.front(), "Bo: live 11");
  // The group's own name comes first, then each sender once in order of appearance. A sender seen
  // many times is not repeated.
  EXPECT_EQ(lobby->chatApp()->trackedUsers(), (std::vector<std::string>{"@lobby", "Ana", "Bo"}));
}

TEST_F(ChatPanelTest, EnterSendsTheInputToTheGroupAndPrintsItAtOnce) {
  auto lobby = panel("@lobby");
  enter(lobby->input());
  EXPECT_TRUE(sent().empty()) << "an empty input sends nothing";
  lobby->input()->setValue("hi");
  enter(lobby->input());
  EXPECT_EQ(sent(), std::vector<std::string>{"send to=@lobby message=hi"});
  // The line is printed from the local send; no push from the server is involved.
  EXPECT_EQ(lines(shown(lobby)), std::vector<std::string>{"Me: hi"});
  EXPECT_EQ(lobby->input()->value(), "");
}

TEST_F(ChatPanelTest, APrintedNumberedLineIsConfirmedAfterThePrintNotice) {
  auto lobby = panel("@lobby");
  std::vector<std::string> order;
  auto printed = lobby->chatApp()->on(ChatEvent::ON_MESSAGE_PRINT, [&](ChatEvent&) {
    order.push_back("printed, pending " + std::to_string(chat->getPendingMessages().size()));
  });
  // The line waits in the model as a private line no view has shown.
  receive(privateLine("Kira", "psst", 12));
  // A private line without a number is neither queued nor filed by the model, which is why one
  // line is pending here and one is in the history at the end.
  receive(privateLine("Kira", "plain"));
  sent();
  for (const auto& line : chat->getPendingMessages()) lobby->chatApp()->printMessage(*line);
  lobby->chatApp()->printMessage(ChatMessage(privateLine("Kira", "no id")));
  // The listener for the first line still sees it pending, so the notice comes before the
  // confirmation that moves it into the history.
  EXPECT_EQ(order, (std::vector<std::string>{"printed, pending 1", "printed, pending 0"}));
  EXPECT_TRUE(chat->getPendingMessages().empty());
  ASSERT_TRUE(chat->getHistory("Kira"));
  EXPECT_EQ(chat->getHistory("Kira")->size(), 1u);
  EXPECT_TRUE(sent().empty());
}

TEST_F(ChatPanelTest, TheBattleMuteListIsStoredOnceAndOutlivesItsController) {
  auto battle = ChatApp::create({.userName = "@lobby", .configStorage = ChatApp::BATTLE_CHAT});
  const std::string key = "chatApp-mutedList-battleChat";
  EXPECT_EQ(storage->getVar(key), Json::array()) << "stored at once";
  battle->unmute();
  battle->mute();
  battle->mute();
  // Muting twice stores the name once, and the earlier unmute of a name that was not muted changed
  // nothing.
  EXPECT_EQ(storage->getVar(key), Json::array({"@lobby"}));
  battle->destroy();
  auto next = ChatApp::create({.userName = "@lobby", .configStorage = ChatApp::BATTLE_CHAT});
  EXPECT_TRUE(next->isMuted());
  // Muting belongs to the current name, so switching to Kira lifts it without touching the stored
  // list. The new name is also tracked.
  next->setUserName("Kira");
  EXPECT_FALSE(next->isMuted());
  next->trackUser("");
  next->trackUser("@lobby");
  EXPECT_EQ(next->trackedUsers(), (std::vector<std::string>{"@lobby", "Kira"}));
  // Without a configStorage the stored list is not consulted, although it still holds "@lobby".
  auto unstored = ChatApp::create({.userName = "@lobby"});
  EXPECT_FALSE(unstored->isMuted());
}

}  // namespace
}  // namespace qv
