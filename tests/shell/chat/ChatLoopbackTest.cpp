// Two players on the protocol test server: the running client's chat model (alice) against a
// second connection (bob) that speaks the chat commands itself.
#include <gtest/gtest.h>

#include <chrono>

#include "core/app/AppManager.h"
#include "core/build/Controllers.h"
#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "core/router/Auth.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "platform/display/Sprite.h"
#include "shell/ShellRegistration.h"
#include "shell/chat/Chat.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatManager.h"
#include "shell/chat/ChatMessage.h"
#include "support/net/LiveServerLoop.h"
#include "support/net/TestServerProcess.h"
#include "ui/base/StandaloneUiContext.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// Runs whole conversations over real connections: SetUp signs in both players, each test lets one
// speak, and waitFor turns the main loop until the effect can be seen. Alice's side is checked
// through the model and the recorded events, bob's through the raw pushes in heard, and the
// server's view through relay(). Replies arrive asynchronously, so a test waits for a condition
// before it reads results that depend on the network. The fixture replaces process-wide state (UI
// context, managers, server link), so its destructor has to put that back.
class ChatLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::startRealLoopForServer();
    UiContext::resetForTesting().setUiLayer(Sprite::create());
    AppManager::resetForTesting();
    ShellRegistration::install();
    server = std::make_unique<test::TestServerProcess>();
    ASSERT_TRUE(server->ready()) << "the test server did not start";
    alice = Connection::create({.keepalive = 35,
                                .ports = server->gamePorts(),
                                .router = std::make_shared<Router>(PushServices::registry())});
    ServerLink::setConnection(alice);
    chat = AppManager::managers().create<ChatManager>();
    ASSERT_TRUE(chat);
    // The start-up's first step, as the running client takes it: the model follows the connection.
    AppManager::instance().startUpScreens().initGame();
    // Subscribed before alice connects, so that no event raised by her sign-in or later can be
    // missed.
    for (auto type : {ChatEvent::ON_CONTACTLIST_RECEIVE, ChatEvent::ON_CONTACT_ONLINE_STATUS_CHANGE,
                      ChatEvent::ON_CONTACT_GO_OFFLINE, ChatEvent::ON_MESSAGE_RECEIVE,
                      ChatEvent::ON_GROUP_MESSAGE_RECEIVE})
      listeners.push_back(chat->on(type, [this](ChatEvent& event) {
        std::string line = event.type();
        if (event.message) line += " " + event.message->fromName() + ":" + event.message->content();
        if (!event.name.empty()) line += " " + event.name;
        events.push_back(line);
        // Plays the part of a view that shows the line at once. Without it a numbered private line
        // would stay among the pending messages and never reach the history the tests read.
        if (event.message && event.message->id > 0) chat->confirmDisplay(event.message->id);
      }));
    alice->connect();
    ASSERT_TRUE(waitFor([&] { return alice->connected(); }));
    Auth::login("alice", "alice-pass-1");
    ASSERT_TRUE(waitFor([&] { return alice->signedIn(); }));

    // Bob hears only his chat pushes.
    auto registry = std::make_shared<ServiceRegistry>(Controllers::names());
    registry->define(Chat::FULL_NAME, {{"receive", [this](const Json& data) { heard.push_back(data); }}});
    bob = Connection::create(
        {.keepalive = 35, .ports = server->gamePorts(), .router = std::make_shared<Router>(registry)});
    bob->connect();
    ASSERT_TRUE(waitFor([&] { return bob->connected(); }));
    bob->say({{"type", "auth"},
              {"command", "login"},
              {"data",
               {{"name", "bob"},
                {"pass", "bob-pass-2"},
                {"accessToken", ""},
                {"lang", "en"},
                {"analyticId", 0},
                {"productId", ""},
                {"platformCode", "android"}}}});
    ASSERT_TRUE(waitFor([&] { return bob->signedIn(); }));
  }
  // The listeners capture this and go first, so closing the connections can no longer call into
  // the fixture. The null checks matter because a failed ASSERT in SetUp leaves later members
  // unset, and one test drops bob itself.
  ~ChatLoopbackTest() override {
    listeners.clear();
    if (bob) bob->destroy();
    if (alice) alice->destroy();
    ServerLink::resetForTesting();
    AppManager::resetForTesting();
  }

  // False means the condition did not hold within 20 seconds; callers wrap it in ASSERT_TRUE so
  // that a test stops there instead of reading half-arrived state.
  static bool waitFor(const std::function<bool()>& done) { return Loop::main().runUntil(done, 20s); }
  // Asks the server afresh on each call, which lets waitFor poll it.
  Json relay() { return server->control("/control/state")["chat"]; }
  Chat::Say bobSays() {
    return [this](const Json& body) { bob->say(body); };
  }

  std::unique_ptr<test::TestServerProcess> server;
  std::shared_ptr<Connection> alice, bob;
  std::shared_ptr<ChatManager> chat;
  std::vector<Subscription> listeners;
  std::vector<std::string> events;
  std::vector<Json> heard;
};

TEST_F(ChatLoopbackTest, TwoPlayersTalkInTheLobbyAndPrivately) {
  chat->joinGroup(ChatManager::LOBBY);
  Chat::joinGroup(ChatManager::LOBBY, bobSays());
  // Both must be members before bob speaks, or his lobby line could be relayed while alice is not
  // yet in the group.
  ASSERT_TRUE(waitFor([&] { return relay()["groups"]["@lobby"].size() == 2; }));

  Chat::send(ChatManager::LOBBY, "hello all", bobSays());
  Chat::send("alice", "psst", bobSays());
  // The private line is sent last and gets number 1, so its confirmation shows that alice has
  // taken both lines. The list holds only 1 because the lobby line carries no number.
  ASSERT_TRUE(waitFor([&] { return relay()["confirmed"] == Json::array({1}); }));
  EXPECT_EQ(events,
            (std::vector<std::string>{"onGroupMessageReceive bob:hello all", "onMessageReceive bob:psst"}));
  ASSERT_TRUE(chat->getHistory("@lobby"));
  EXPECT_EQ(chat->getHistory("@lobby")->size(), 1u);
  ASSERT_TRUE(chat->getHistory("bob"));
  EXPECT_EQ(chat->getHistory("bob")->size(), 1u);
  EXPECT_TRUE(chat->getPendingMessages().empty());

  chat->sendMessage("bob", "hi bob");
  chat->sendMessage(ChatManager::LOBBY, "hi lobby");
  ASSERT_TRUE(waitFor([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard[0].value("message", ""), "hi bob");
  // Private lines share one numbering on the server: bob's "psst" was 1, so alice's answer is 2.
  EXPECT_EQ(heard[0].value("id", 0), 2);
  EXPECT_EQ(heard[1].value("group", ""), "@lobby");
  // One line received and one sent: both directions of a private talk are filed under the other
  // player's name.
  EXPECT_EQ(chat->getHistory("bob")->size(), 2u);
}

TEST_F(ChatLoopbackTest, BlockedSenderContactsAndSignOut) {
  Chat::addContact("bob");
  ASSERT_TRUE(waitFor([&] { return chat->getContactItem("bob") != nullptr; }));
  EXPECT_EQ((*chat->getContactItem("bob"))["online"], 1);

  chat->blockUser(102);
  // Alice is user 101 and bob 102. Waiting for the server to hold the block keeps bob's next line
  // from overtaking it.
  ASSERT_TRUE(waitFor([&] { return relay()["blocked"]["101"] == Json::array({102}); }));
  Chat::send("alice", "let me in", bobSays());
  // A blocked sender's private line is still confirmed to the server; the model just raises no
  // event and files nothing.
  ASSERT_TRUE(waitFor([&] { return relay()["confirmed"] == Json::array({1}); }));
  EXPECT_TRUE(chat->isBlocked(102));
  EXPECT_FALSE(chat->getHistory("bob"));

  bob->destroy();
  // Dropped after destroy() so that the fixture's destructor does not destroy it a second time.
  bob.reset();
  ASSERT_TRUE(waitFor([&] { return events.size() >= 3; }));
  EXPECT_EQ(events, (std::vector<std::string>{"onContactlistReceive", "onContactOnlineStatusChange bob",
                                              "onContactGoOffline bob"}));
  EXPECT_EQ((*chat->getContactItem("bob"))["online"], false);

  // A session replaced by another keeps the model; a sign-out empties it.
  chat->sendMessage(ChatManager::LOBBY, "bye");
  std::string first = alice->sessionId();
  server->control("/control/new-session?user=alice");
  // The changed session id is the real signal, since signedIn() alone could still be true from the
  // old session.
  ASSERT_TRUE(waitFor([&] { return alice->signedIn() && alice->sessionId() != first; }));
  EXPECT_TRUE(chat->getHistory(ChatManager::LOBBY));
  EXPECT_TRUE(chat->isBlocked(102));
  Auth::logout();
  ASSERT_TRUE(waitFor([&] { return !alice->signedIn(); }));
  EXPECT_FALSE(chat->getHistory(ChatManager::LOBBY));
  EXPECT_TRUE(chat->getContactList().empty());
  EXPECT_FALSE(chat->isBlocked(102));
  // The default of -1 makes a missing counter fail the check instead of passing as 0.
  EXPECT_EQ(server->control("/control/state").value("anomalyCount", -1), 0);
}

}  // namespace
}  // namespace qv
