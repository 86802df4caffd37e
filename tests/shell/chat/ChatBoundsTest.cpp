// What a broken or hostile server can push at the chat: every count and size is bounded where the
// push is taken in, and nothing from before the sign-in reaches the model.
#include <gtest/gtest.h>

#include "ChatViewTest.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatPanel.h"
#include "ui/boxes/ScriptedLink.h"
#include "ui/content/TextPanel.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

class ChatBoundsTest : public test::ChatViewTest {
 protected:
  // Goes through the router and the registered push services rather than straight to the manager,
  // so the limits are tested on the path a server's message takes.
  void push(const char* command, Json data) {
    Router(PushServices::registry())
        .route({{"type", "chat"}, {"command", command}, {"data", std::move(data)}});
  }
  static Json line(const std::string& from, const std::string& text, int id = 0) {
    return {{"id", id}, {"userId", 1}, {"from", from}, {"message", text}};
  }
};

TEST_F(ChatBoundsTest, NamesAndLinesAreCutToWhatAViewShows) {
  const std::string huge(100 * 1024, 'x');
  // A name of many-byte characters is cut on a character boundary.
  std::string runes;
  // Each é takes two bytes, so the name is 100 characters but 200 bytes long.
  for (int i = 0; i < 100; ++i) runes += "\xc3\xa9";  // é
  push("receive", line(huge, huge, 1));
  push("receive", line(runes, "hi", 2));
  auto pending = chat->getPendingMessages();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0]->from.size(), ChatMessage::kMostNameChars);
  EXPECT_EQ(pending[0]->message.size(), ChatMessage::kMostLineChars);
  // The limit counts characters, not bytes: the cut name holds twice as many bytes as the plain
  // one above.
  EXPECT_EQ(pending[1]->from.size(), 2 * ChatMessage::kMostNameChars);
  EXPECT_EQ(pending[1]->from.substr(0, 2), "\xc3\xa9");
  // Wrong types read as empty, never throw.
  push("receive", {{"id", "x"}, {"from", 5}, {"message", Json::array({1})}, {"group", nullptr}});
  // Each push has the wrong shape: an array for a line, an object for the contact list, an array
  // for the blocked list, which is otherwise an object keyed by id.
  push("receive", Json::array());
  push("receiveContactList", Json{{"name", "not a list"}});
  push("receiveBlockedList", Json::array({1, 2}));
  EXPECT_TRUE(chat->getContactList().empty());
  EXPECT_TRUE(chat->blockedUsers().empty());
}

TEST_F(ChatBoundsTest, FloodsKeepTheModelWithinItsCaps) {
  // `flood` pushes far more than is allowed and `kept` counts what the manager still holds. The
  // count must equal the cap, so keeping too little fails as well as keeping too much.
  struct Case {
    const char* what;
    std::function<void()> flood;
    std::function<std::size_t(ChatManager&)> kept;
    std::size_t cap;
  };
  const Case cases[] = {
      {"private lines from 2,000 senders",
       [this] {
         for (int i = 1; i <= 2000; ++i) {
           push("receive", line("sender" + std::to_string(i), "hello", i));
           chat->confirmDisplay(i);  // each shown, so each fills a history
         }
       },
       [](ChatManager& c) {
         std::size_t conversations = 0;
         // Conversations are counted by asking for each sender's history, which is null once it
         // has been dropped.
         for (int i = 1; i <= 2000; ++i) conversations += c.getHistory("sender" + std::to_string(i)) ? 1 : 0;
         return conversations;
       },
       ChatManager::kMostConversations},
      {"numbered lines no view shows",
       [this] {
         // These lines are never confirmed, so they stay pending and run into that cap instead of
         // filling a history.
         for (int i = 1; i <= 1000; ++i) push("receive", line("Kira", std::to_string(i), i));
       },
       [](ChatManager& c) { return c.getPendingMessages().size(); }, ChatManager::kMostPending},
      {"a contact list of 10,000",
       [this] {
         Json list = Json::array();
         for (int i = 1; i <= 10000; ++i)
           list.push_back({{"id", i}, {"name", std::string(500, 'c') + std::to_string(i)}, {"online", 1}});
         push("receiveContactList", list);
       },
       [](ChatManager& c) { return c.getContactList().size(); }, ChatManager::kMostContacts},
      {"a blocked list of 5,000",
       [this] {
         Json blocked = Json::object();
         for (int i = 1; i <= 5000; ++i) blocked[std::to_string(i)] = true;
         push("receiveBlockedList", blocked);
       },
       [](ChatManager& c) { return c.blockedUsers().size(); }, ChatManager::kMostBlocked},
      {"500 challengers",
       [this] {
         // Challenges are given to the manager directly, not pushed through the router.
         for (int i = 1; i <= 500; ++i) chat->challengeByPlayer("p" + std::to_string(i), i);
       },
       [](ChatManager& c) { return c.getPendingChallenges().size(); }, ChatManager::kMostChallenges},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty model, so what an earlier flood left can't count towards this
    // cap.
    chat->clear();
    c.flood();
    EXPECT_EQ(c.kept(*chat), c.cap);
  }
  // The newest sender's conversation is the one kept; contact names are cut too.
  chat->clear();
  for (int i = 1; i <= 2000; ++i) {
    push("receive", line("sender" + std::to_string(i), "hello", i));
    chat->confirmDisplay(i);
  }
  // Senders arrive in number order, so the last one must still have a history and the first must
  // have made room.
  EXPECT_TRUE(chat->getHistory("sender2000"));
  EXPECT_FALSE(chat->getHistory("sender1"));
  push("receiveContactList", Json::array({{{"id", 1}, {"name", std::string(500, 'c')}}}));
  EXPECT_EQ(chat->getContactList()[0]["name"].get<std::string>().size(), ChatMessage::kMostNameChars);
}

TEST_F(ChatBoundsTest, APushBeforeTheSignInIsDropped) {
  test::ScriptedLink link(loop());
  // The link is opened but no sign-in follows, which is the state in which pushes are to be
  // ignored.
  link.open();
  push("receive", line("Kira", "too early", 7));
  push("receiveContactList", Json::array({{{"id", 1}, {"name", "Kira"}}}));
  EXPECT_TRUE(chat->getPendingMessages().empty());
  EXPECT_TRUE(chat->getContactList().empty());
  EXPECT_TRUE(sent().empty()) << "not even a receipt";
}

// A flood of lines is laid out once a frame: the view still ends with the newest lines.
TEST_F(ChatBoundsTest, AFloodOfLinesIsShownInOneLayoutAFrame) {
  ChatPanel::Config config;
  config.chatGroupName = "@lobby";
  config.width = 400;
  config.height = 300;
  auto panel = ChatPanel::create(config);
  panel->doLayoutTo(context().uiLayer());
  auto text = std::static_pointer_cast<TextPanel>(panel->textView()->item());
  for (int i = 1; i <= 5000; ++i)
    push("receive", {{"from", "Bo"}, {"message", "flood " + std::to_string(i)}, {"group", "@lobby"}});
  // The lines have been taken in, but their layout waits for the delay that is advanced next.
  EXPECT_EQ(text->text(), "") << "nothing laid out within the frame";
  loop().advance(std::chrono::milliseconds(static_cast<int>(ChatApp::kShowDelayMs)));
  std::string shown = text->text();
  // Each shown line ends in a newline, so counting newlines counts lines.
  EXPECT_EQ(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')), ChatApp::kMostLines);
  EXPECT_NE(shown.find("flood 4951\n"), std::string::npos);
  EXPECT_NE(shown.find("flood 5000\n"), std::string::npos);
  EXPECT_EQ(shown.find("flood 4950\n"), std::string::npos);
  panel->dispose();
}

}  // namespace
}  // namespace qv
