#include <chrono>

#include "ServerRunTest.h"
#include "platform/loop/Loop.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kBob = "bob";
constexpr const char* kBobPass = "bob-pass-2";
// Long enough for the other client to act: both run as fast as their machines go.
constexpr const char* kLong = " 300000\n";
constexpr const char* kWithinLong = " within 300000\n";

// Two players on one test server, each in a client of their own: they talk in the lobby chat of
// the play page, then privately through a chat tab that one opens from the contact list.
class ChatE2e : public ServerRunTest {
 protected:
  bool inLobby(std::size_t players) const {
    Json groups = state()["chat"]["groups"];
    return groups.contains("@lobby") && groups["@lobby"].size() >= players;
  }
};

TEST_F(ChatE2e, TwoPlayersTalkInTheLobbyAndPrivately) {
  startServer();
  ClientRun::storeBefore("chat-alice", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  ClientRun::storeBefore("chat-bob", {{"host", "127.0.0.1"}, {"user", kBob}, {"pass", kBobPass}});
  const std::string lobbyChat =
      std::string(kUntilLauncherGone) + kUntilLobby + "tap playButton\nwait chatInput\npause 1000\n";
  const std::string longRun = "--exit-after=2000000";
  // Alice waits in the lobby chat, answers there, then answers the private line bob sends.
  std::string alice = lobbyChat + "expect chatText bob: hello from bob" + kWithinLong +
                      "tap chatInput\ntype hello bob\nkey enter\npause 800\nshot alice-lobby-chat\n"
                      "wait chat-bob" +
                      kLong +
                      "pause 800\nshot alice-tab\n"
                      "tap chat-bob\npause 1500\nexpect chatText bob: psst alice\ntap chatInput\n"
                      "type hi bob\nkey enter\npause 1500\nshot alice-private\n";
  auto aliceRun = runAside("chat-alice", alice, "1280x720@320", {longRun});
  // Bob comes once alice is in the lobby: a line to nobody is not kept.
  ASSERT_TRUE(Loop::main().runUntil([&] { return inLobby(1); }, 300s));
  std::string bob = lobbyChat +
                    "tap chatInput\ntype hello from bob\nkey enter\npause 800\nshot bob-lobby-chat\n"
                    "expect chatText alice: hello bob" +
                    kWithinLong +
                    "tap contactList\nwait closeTip\npause 800\ntap closeTip\nwait addContact\npause "
                    "800\ntap addContact\nwait userName\npause 800\n"
                    "tap userName\ntype alice\nshot bob-add-contact\ntap addFriend\npause 800\n"
                    "tap contactList\nwait contactalice\npause 1000\nshot bob-contacts\n"
                    "swipe contactalice -150 0\nwait chat-alice\npause 1500\ntap chatInput\n"
                    "type psst alice\nkey enter\nexpect chatText alice: hi bob" +
                    kWithinLong + "pause 800\nshot bob-private\n";
  auto bobRun = run("chat-bob", bob, {}, "1280x720@320", {longRun});
  auto aliceResult = aliceRun.get();
  ASSERT_EQ(bobRun.exitCode, 0) << bobRun.output;
  ASSERT_EQ(aliceResult.exitCode, 0) << aliceResult.output;
  expectShots(bobRun, {"bob-lobby-chat", "bob-add-contact", "bob-contacts", "bob-private"});
  expectShots(aliceResult, {"alice-lobby-chat", "alice-tab", "alice-private"});
  Json chat = state()["chat"];
  EXPECT_EQ(chat["confirmed"].size(), 2u) << "both private lines were receipted";
  EXPECT_TRUE(chat["undelivered"].empty());
  EXPECT_EQ(chat["contacts"].size(), 1u);
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
