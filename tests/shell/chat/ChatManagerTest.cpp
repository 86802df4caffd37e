// The chat model and the chat service's pushes, through the registration the running client
// makes: pushes are routed by the registry the start-up creates.
#include <gtest/gtest.h>

#include "core/build/Controllers.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "core/util/DateFormat.h"
#include "shell/ShellTestFixture.h"
#include "shell/chat/Chat.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatMessage.h"

namespace qv {
namespace {

// Feeds the model from both sides and records what comes out. Incoming pushes go through a Router
// to the ChatManager set in AppManager, while calls on chat stand for the player's own actions.
// Commands end up in said, raised events in events and pop-up texts in notices, each in order, so
// a test can compare whole sequences and also prove that nothing extra happened. The manager has
// to be registered before the first push, because the push handlers reach the model through the
// managers.
class ChatManagerTest : public test::ShellTest {
 protected:
  ChatManagerTest() {
    // "Me" becomes the sender name of the player's own lines. The chat_joined entry is a list
    // whose first text is the one used, with %s replaced by the sender's name.
    TextSource::setCurrent(std::make_shared<test::TableTexts>(
        Json{{"chat_app_self_name", "Me"}, {"chat_joined", Json::array({"%s has joined", "unused"})}}));
    // The two callbacks stand in for the connection and the notice display, so commands and
    // notices are recorded and nothing leaves the process.
    chat = std::make_shared<ChatManager>([this](const Json& body) { said.push_back(body); },
                                         [this](const std::string& text, double seconds) {
                                           notices.push_back(text + " @" + std::to_string(int(seconds)));
                                         });
    AppManager::managers().set<ChatManager>(chat);
    for (auto type : {ChatEvent::ON_CONTACTLIST_RECEIVE, ChatEvent::ON_CONTACT_ONLINE_STATUS_CHANGE,
                      ChatEvent::ON_CONTACT_GO_OFFLINE, ChatEvent::ON_MESSAGE_RECEIVE,
                      ChatEvent::ON_GROUP_MESSAGE_RECEIVE, ChatEvent::ON_CHAT_START, ChatEvent::ON_CHALLENGE,
                      ChatEvent::ON_CANCEL_CHALLENGE})
      listeners.push_back(chat->on(type, [this](ChatEvent& event) {
        // What the model holds while the event is raised matters to the views.
        std::string line = event.type();
        if (event.message) line += " " + event.message->fromName() + ":" + event.message->content();
        if (!event.name.empty()) line += " " + event.name;
        if (event.userId) line += " #" + std::to_string(event.userId);
        // Counts the lines already filed when the event is raised. The dereference relies on the
        // model having made the group's history by then, even for its first line, where the count
        // is 0.
        if (event.type() == ChatEvent::ON_GROUP_MESSAGE_RECEIVE)
          line += " kept=" + std::to_string(chat->getHistory(event.message->group)->size());
        events.push_back(line);
      }));
  }
  // The text source is global, so it is cleared to keep this table from reaching later tests.
  ~ChatManagerTest() override { TextSource::setCurrent(nullptr); }

  void push(const char* command, Json data) {
    Router(PushServices::registry()).route({{"type", "chat"}, {"command", command}, {"data", data}});
  }
  // Gives 0 both for a missing history and for an empty one; tests that care about the difference
  // call getHistory directly.
  std::size_t historySize(const std::string& name) {
    auto history = chat->getHistory(name);
    return history ? history->size() : 0;
  }

  std::vector<std::string> events;
  std::vector<std::string> notices;
  std::vector<Subscription> listeners;
};

// Builds the envelope that commands share. The comparison is on whole JSON values, so an extra or
// missing key in a command fails the test.
Json body(const char* type, const char* command, Json data) {
  return {{"type", type}, {"command", command}, {"data", std::move(data)}};
}

TEST_F(ChatManagerTest, CommandsCarryTheirExactBodies) {
  chat->sendMessage("Kira", "hi");
  chat->joinGroup(ChatManager::LOBBY);
  chat->leaveGroup(ChatManager::TOURNAMENT);
  chat->blockUser(42);
  chat->unblockUser(42);
  // The static Chat commands take their sender as the last argument; passing one that writes to
  // said keeps them in the same ordered record as the manager's own commands.
  auto record = [this](const Json& sent) { said.push_back(sent); };
  Chat::removeContact("Kira", record);
  Chat::addContact("", "friend@example.org", record);
  // Being challenged sends nothing by itself; only the answer does. The cancel for user 6 goes out
  // although no challenge from 6 is queued.
  chat->challengeByPlayer("Kira", 5);
  chat->userAcceptChallenge(5);
  chat->userCancelChallenge(6);
  // Nothing for an empty group name or the user id 0.
  chat->joinGroup("");
  chat->leaveGroup("");
  chat->blockUser(0);
  chat->unblockUser(0);
  EXPECT_EQ(said, (std::vector<Json>{
                      body("chat", "send", {{"message", "hi"}, {"to", "Kira"}}),
                      body("chat", "joinGroup", {{"name", "@lobby"}}),
                      body("chat", "leaveGroup", {{"name", "@tournament"}}),
                      body("chat", "blockUser", {{"userId", 42}}),
                      body("chat", "unblockUser", {{"userId", 42}}),
                      body("chat", "removeContact", {{"name", "Kira"}}),
                      body("chat", "addContact", {{"name", ""}, {"mail", "friend@example.org"}}),
                      body("play", "acceptChallenge", {{"opponentUserId", 5}}),
                      body("play", "cancelChallenge", {{"opponentUserId", 6}}),
                  }));
  // An own line is filed at once under the receiver's name, without waiting for the server, and
  // keeps id 0 because only the server gives numbers.
  auto kira = chat->getHistory("Kira");
  ASSERT_TRUE(kira);
  ASSERT_EQ(kira->size(), 1u);
  EXPECT_EQ(kira->front()->fromName(), "Me");
  EXPECT_EQ(kira->front()->id, 0);
  EXPECT_FALSE(chat->isBlocked(42));
}

TEST_F(ChatManagerTest, APrivateLineWithAnIdWaitsForItsDisplay) {
  // Arrival has four effects: an event, a notice shown for 5 seconds, a confirmReceive to the
  // server and a place in the pending list. The history stays empty until some view reports the
  // line as displayed.
  push("receive", {{"id", 7}, {"userId", 3}, {"from", "Kira"}, {"message", "hello"}});
  EXPECT_EQ(events, std::vector<std::string>{"onMessageReceive Kira:hello"});
  EXPECT_EQ(notices, std::vector<std::string>{"Kira: hello @5"});
  EXPECT_EQ(said, std::vector<Json>{body("chat", "confirmReceive", {{"id", 7}})});
  ASSERT_EQ(chat->getPendingMessages().size(), 1u);
  EXPECT_EQ(historySize("Kira"), 0u);

  chat->confirmDisplay(7);
  // A repeated id finds nothing pending and id 0 stands for no number, so neither files a second
  // line.
  chat->confirmDisplay(7);
  chat->confirmDisplay(0);
  EXPECT_TRUE(chat->getPendingMessages().empty());
  EXPECT_EQ(historySize("Kira"), 1u);
  // Still just the confirmReceive from the arrival: confirming the display is local bookkeeping
  // and sends no command.
  EXPECT_EQ(said.size(), 1u);
}

TEST_F(ChatManagerTest, GroupLinesAreFiledUnderTheirGroupAndNeverWait) {
  // A numbered group line is confirmed at once and is not replayed as a private line.
  push("receive", {{"id", 9}, {"userId", 3}, {"from", "Kira"}, {"group", "@lobby"}, {"message", "all"}});
  // A line may carry a code in place of a message; its text is then looked up and filled in, here
  // giving "Olaf has joined".
  push("receive", {{"userId", 4}, {"from", "Olaf"}, {"group", "@lobby"}, {"code", "chat_joined"}});
  // The event comes before the line is filed: the first line sees 0 kept and the second sees 1. A
  // view that prints both the history and the event's line therefore does not show it twice.
  EXPECT_EQ(events, (std::vector<std::string>{"onGroupMessageReceive Kira:all kept=0",
                                              "onGroupMessageReceive Olaf:Olaf has joined kept=1"}));
  EXPECT_EQ(said, std::vector<Json>{body("chat", "confirmReceive", {{"id", 9}})});
  EXPECT_TRUE(chat->getPendingMessages().empty());
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(historySize("@lobby"), 2u);
  // The sender of a group line gets no private history from it.
  EXPECT_FALSE(chat->getHistory("Kira"));
}

TEST_F(ChatManagerTest, ABlockedSenderIsOnlyConfirmed) {
  // The keys are user ids written as strings and the values count as flags: true and 1 block, 0
  // does not.
  push("receiveBlockedList", {{"3", true}, {"4", 1}, {"5", 0}});
  EXPECT_TRUE(chat->isBlocked(3));
  EXPECT_TRUE(chat->isBlocked(4));
  EXPECT_FALSE(chat->isBlocked(5));
  push("receive", {{"id", 7}, {"userId", 3}, {"from", "Kira"}, {"message", "hello"}});
  push("receive", {{"id", 8}, {"userId", 4}, {"from", "Olaf"}, {"group", "@lobby"}, {"message", "all"}});
  push("receive", {{"userId", 4}, {"from", "Olaf"}, {"message", "psst"}});
  chat->challengeByPlayer("Kira", 3);
  // Of the three lines, only the numbered private one is answered. The numbered group line and the
  // unnumbered private line are dropped without a command, and so is the challenge.
  EXPECT_EQ(said, std::vector<Json>{body("chat", "confirmReceive", {{"id", 7}})});
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(chat->getPendingMessages().empty());
  EXPECT_TRUE(chat->getPendingChallenges().empty());
  EXPECT_FALSE(chat->getHistory("Kira"));
  EXPECT_FALSE(chat->getHistory("@lobby"));
}

TEST_F(ChatManagerTest, HistoriesAreCutToTheirLastLines) {
  for (int i = 1; i <= 80; ++i)
    push("receive", {{"from", "Kira"}, {"group", "@lobby"}, {"message", std::to_string(i)}});
  for (int i = 1; i <= 30; ++i) chat->sendMessage("Olaf", std::to_string(i));
  struct Case {
    const char* name;
    std::size_t count;
    std::size_t size;
    const char* first;
  };
  // The count takes lines from the end: 50 of 80 skips the first 30 and starts at "31". A count of
  // 0 means no limit, and a count above the stored number returns what there is, as with Olaf's 30
  // lines.
  for (const Case& c :
       {Case{"@lobby", 50, 50, "31"}, Case{"@lobby", 0, 80, "1"}, Case{"Olaf", 50, 30, "1"}}) {
    auto lines = chat->getHistory(c.name, c.count);
    ASSERT_TRUE(lines) << c.name;
    EXPECT_EQ(lines->size(), c.size) << c.name << " " << c.count;
    EXPECT_EQ(lines->front()->message, c.first) << c.name << " " << c.count;
    // The names are C strings, so one side is made a std::string to compare the text and not the
    // pointers.
    EXPECT_EQ(lines->back()->message, c.name == std::string("Olaf") ? "30" : "80");
  }
  // An unknown name gives null, not an empty list.
  EXPECT_FALSE(chat->getHistory("Nobody", 50));

  for (int i = 81; i <= 600; ++i)
    push("receive", {{"from", "Kira"}, {"group", "@lobby"}, {"message", std::to_string(i)}});
  auto lobby = chat->getHistory("@lobby");
  // With 600 lines pushed and the first kept one being "101", the oldest 100 were dropped, which
  // makes the cap 500.
  ASSERT_EQ(lobby->size(), ChatManager::kHistoryCap);
  EXPECT_EQ(lobby->front()->message, "101");
  EXPECT_EQ(lobby->back()->message, "600");
}

TEST_F(ChatManagerTest, ContactsAndTheirOnlineStates) {
  Json contacts = Json::array({{{"id", 3}, {"name", "Kira"}, {"online", 1}, {"gameType", "quick"}},
                               {{"id", 4}, {"name", "Olaf"}, {"online", 0}, {"gameType", ""}}});
  push("receiveContactList", contacts);
  push("reportLogin", {{"name", "Kira"}, {"online", 0}, {"gameType", ""}});
  push("reportLogin", {{"name", "Olaf"}, {"online", true}, {"gameType", "tournament"}});
  push("reportLogin", {{"name", "Stranger"}, {"online", 0}});
  // Going offline raises two events, the general status change first and then the offline one;
  // coming online raises just the first. Someone who is not a contact raises them too, but is not
  // added to the list.
  EXPECT_EQ(events, (std::vector<std::string>{"onContactlistReceive", "onContactOnlineStatusChange Kira",
                                              "onContactGoOffline Kira", "onContactOnlineStatusChange Olaf",
                                              "onContactOnlineStatusChange Stranger",
                                              "onContactGoOffline Stranger"}));
  ASSERT_TRUE(chat->getContactItem("Kira"));
  // The status push replaces the list's 0 or 1 with a boolean.
  EXPECT_EQ((*chat->getContactItem("Kira"))["online"], false);
  // A status push leaves gameType as the contact list gave it: Kira keeps "quick" after an empty
  // value, and Olaf stays empty after "tournament".
  EXPECT_EQ((*chat->getContactItem("Kira"))["gameType"], "quick");
  EXPECT_EQ((*chat->getContactItem("Olaf"))["online"], true);
  EXPECT_EQ((*chat->getContactItem("Olaf"))["gameType"], "");
  EXPECT_FALSE(chat->getContactItem("Stranger"));
  // Contact names are matched with their case.
  EXPECT_FALSE(chat->getContactItem("kira"));
}

TEST_F(ChatManagerTest, ChallengesQueueOnePerPlayerUntilAnswered) {
  chat->challengeByPlayer("Kira", 3);
  // A repeated challenge raises its event again but takes no second place in the queue, so three
  // calls leave two entries.
  chat->challengeByPlayer("Kira", 3);
  chat->challengeByPlayer("Olaf", 4);
  EXPECT_EQ(chat->getPendingChallenges().size(), 2u);
  // Declining a challenge that is not queued raises no event. The same holds for Kira's below,
  // because cancelling all has already emptied the queue.
  chat->declineChallenge("Nobody", 9);
  chat->userCancelAllChallenges();
  chat->declineChallenge("Kira", 3);
  EXPECT_EQ(events,
            (std::vector<std::string>{"onChallenge Kira #3", "onChallenge Kira #3", "onChallenge Olaf #4",
                                      "onCancelChallenge Kira #3", "onCancelChallenge Olaf #4"}));
  // Each queued player gets exactly one cancel command, in the order in which they were queued.
  EXPECT_EQ(said, (std::vector<Json>{body("play", "cancelChallenge", {{"opponentUserId", 3}}),
                                     body("play", "cancelChallenge", {{"opponentUserId", 4}})}));
  EXPECT_TRUE(chat->getPendingChallenges().empty());
}

TEST_F(ChatManagerTest, ALineReadsAsTimeSenderAndText) {
  auto line =
      std::make_shared<ChatMessage>(Json{{"from", "Kira"}, {"message", "<b>hi</b>"}, {"colour", "red"}});
  // The hour shown for timestamp 0 depends on the local time zone, so the checks below compare
  // only the length and the text around the time. The bracket and the eight characters of the time
  // fill positions 0 to 8, so the rest starts at 9.
  line->date = DateFormat::unixTimestampUTCtoLocal(0);
  std::string text = line->formatedContent();
  ASSERT_EQ(text.size(), std::string("[00:00:00] Kira: <b>hi</b>\n").size());
  EXPECT_EQ(text.substr(0, 1), "[");
  EXPECT_EQ(text.substr(9), "] Kira: <b>hi</b>\n");
  EXPECT_EQ(line->sortField() % 1000, 0);
  ChatEvent event(ChatEvent::ON_CONTACT_ONLINE_STATUS_CHANGE, {{"name", "Kira"}, {"online", 1}});
  auto copy = event.clone();
  EXPECT_EQ(copy->type(), ChatEvent::ON_CONTACT_ONLINE_STATUS_CHANGE);
  // The reference cast throws if clone() returned a plain base event, so the copy must keep its
  // type as well as its fields.
  EXPECT_TRUE(dynamic_cast<ChatEvent&>(*copy).online);
  EXPECT_EQ(dynamic_cast<ChatEvent&>(*copy).name, "Kira");
}

}  // namespace
}  // namespace qv
