// A link that keeps failing pauses longer before each reconnect, and a message the reader refuses
// again and again stops the attempts until the player retries.
#include <gtest/gtest.h>

#include "ConnectionFixture.h"
#include "core/net/ConnectionEvent.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using E = ConnectionEvent;
using test::serverFrame;

class ReconnectTest : public test::ConnectionFixture {
 protected:
  // Milliseconds from the loss of the link to the next attempt.
  std::int64_t pauseAfterClose() {
    std::size_t before = network.count();
    std::int64_t closedAt = loop().nowMs();
    network.last().peerClose();
    while (network.count() == before) loop().advance(10ms);
    return loop().nowMs() - closedAt;
  }
  // A refused header the server writes again at every renewal: a numbered message over the cap.
  static std::string oversizedMessage() {
    return R"(["quavryn-json-1.1",{"contentLength":16777217,"id":1}])" + std::string(64, 'x');
  }
  void renewAndReplay() {
    auto& socket = network.last();
    socket.accept();
    socket.feed("-echo-");
    signIn(socket, "s1");
    socket.feed(oversizedMessage());
  }
};

TEST_F(ReconnectTest, PausesDoubleUpToTheLongestAndAWorkingLinkStartsAgainAtOnce) {
  makeConnection({.keepalive = 35, .backoff = {.random = [] { return 0.0; }}});
  open();
  std::vector<std::int64_t> pauses;
  for (int i = 0; i < 9; ++i) {
    pauses.push_back(pauseAfterClose());
    network.last().accept();
  }
  EXPECT_EQ(pauses, (std::vector<std::int64_t>{0, 500, 1000, 2000, 4000, 8000, 16000, 30000, 30000}));
  EXPECT_TRUE(connection->waiterOpen());  // the player sees it is still trying

  // A delivered message, or a link that stayed up for 30 s, means the link works.
  network.last().feed("-echo-" + serverFrame({}, {{"action", "chat:hello"}}));
  EXPECT_EQ(pauseAfterClose(), 0);
  network.last().accept();
  EXPECT_EQ(pauseAfterClose(), 500);
  network.last().accept();
  loop().advance(30s);
  EXPECT_EQ(pauseAfterClose(), 0);
}

TEST_F(ReconnectTest, PausesAreShortenedByUpToAQuarterAtRandom) {
  makeConnection({.keepalive = 35, .backoff = {.random = [] { return 1.0; }}});
  open();
  EXPECT_EQ(pauseAfterClose(), 0);
  network.last().accept();
  EXPECT_EQ(pauseAfterClose(), 380);  // 375 ms, seen on the 10 ms steps
  network.last().accept();
  EXPECT_EQ(pauseAfterClose(), 750);
}

TEST_F(ReconnectTest, TheSameMessageRefusedThreeTimesStopsTheAttemptsUntilTheRetry) {
  auto& first = open();
  signIn(first, "s1");
  connection->say({{"kept", true}}, {{"rpcId", 5}});
  first.feed(oversizedMessage());
  EXPECT_EQ(network.count(), 2u);  // at once: a single drop is no storm
  renewAndReplay();
  EXPECT_EQ(network.count(), 2u);
  EXPECT_TRUE(connection->reconnectPending());
  connection->say({{"whilePaused", true}});  // stored for the renewal, not lost
  EXPECT_EQ(connection->outgoing().frames().size(), 2u);
  loop().advance(500ms);
  ASSERT_EQ(network.count(), 3u);
  renewAndReplay();

  EXPECT_EQ(count(E::ON_SERVER_UNREACHABLE), 1u);
  EXPECT_EQ(eventParams.back()["refused"], 3);
  EXPECT_FALSE(connection->waiterOpen());
  ASSERT_EQ(reports.size(), 1u);  // one cause, one report
  EXPECT_EQ(reports[0].rfind("Refused contentLength", 0), 0u);
  loop().advance(10min);
  EXPECT_EQ(network.count(), 3u);
  EXPECT_TRUE(network.last().closed());
  EXPECT_EQ(count(E::ON_RPC_LOST), 0u);  // the session and its calls are kept for the retry

  EXPECT_TRUE(connection->connect());  // the player's retry: at once, and three more chances
  EXPECT_EQ(network.count(), 4u);
  renewAndReplay();
  EXPECT_EQ(network.count(), 5u);
  EXPECT_EQ(count(E::ON_SERVER_UNREACHABLE), 1u);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ReconnectTest, DisconnectAndDestroyCancelAPendingReconnect) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "disconnect");
    makeConnection({.keepalive = 35});
    open();
    pauseAfterClose();
    network.last().accept();
    network.last().peerClose();
    ASSERT_TRUE(connection->reconnectPending());
    std::size_t attempts = network.count();
    if (destroy)
      connection->destroy();
    else
      connection->disconnect();
    loop().advance(1min);
    EXPECT_EQ(network.count(), attempts);
    EXPECT_FALSE(connection->reconnectPending());
  }
}

}  // namespace
}  // namespace qv
