// The client's link against the protocol test server on loopback, with faults injected.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/build/Controllers.h"
#include "core/build/Servers.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/JsonRequest.h"
#include "core/net/Rpc.h"
#include "core/net/ServerLink.h"
#include "core/router/Auth.h"
#include "core/router/Router.h"
#include "platform/net/CurlHttpClient.h"
#include "support/LiveHeap.h"
#include "support/net/LiveServerLoop.h"
#include "support/net/TestServerProcess.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using E = ConnectionEvent;

// Every test gets its own server process, registry, HTTP client and tallies. Callbacks only add to
// the tallies while the loop turns, and the test body compares them after a wait. Until start()
// has run, `server` and `connection` are null, and the first test leaves them so.
class LoopbackTest : public test::LiveServerTest {
 protected:
  // Listeners go first because they capture `this` and would otherwise still count events raised
  // while the connection is torn down. ServerLink and Servers hold static state, so both are reset
  // to keep one test's connection and addresses out of the next.
  ~LoopbackTest() override {
    listeners_.clear();
    if (connection) connection->destroy();
    ServerLink::resetForTesting();
    Servers::resetForTesting();
  }

  // Must come before logIn() and echoCalls(), which use the connection set up here.
  void start(std::vector<std::string> arguments) {
    server = std::make_unique<test::TestServerProcess>(std::move(arguments));
    ASSERT_TRUE(server->ready()) << server->failure();
    // A push without `n` is recorded as 0. The expected push lists begin at 1, so such a push
    // fails the comparison instead of passing unnoticed.
    registry->define(Controllers::kChat,
                     {{"receive", [this](const Json& data) { pushes.push_back(data.value("n", 0)); }}});
    connection = Connection::create({.keepalive = 35,
                                     .ports = server->gamePorts(),
                                     .resendDelayMs = 200,
                                     .router = std::make_shared<Router>(registry)});
    // Auth::login and Rpc::execute are handed no connection by the tests, so it has to be
    // registered here before either is used.
    ServerLink::setConnection(connection);
    ServerLink::setHttp(http);
    // Only the types listed here are tallied. Reading `seen` for one that never fired gives 0, so
    // tests can compare counts without first looking for the key.
    for (EventType<ConnectionEvent> type :
         {E::ON_CONNECT, E::ON_DISCONNECT, E::ON_ERROR, E::ON_SESSION_OPENED, E::ON_SESSION_CLOSED,
          E::ON_SESSION_RENEWED, E::ON_CONTENT_VERSION, E::ON_SERVER_UNREACHABLE})
      listeners_.push_back(connection->on(type, [this](ConnectionEvent& event) { ++seen[event.type()]; }));
  }

  // The condition is tested again and again while the loop runs, so it must be cheap to repeat and
  // free of lasting effects. Callers assert the result, since false means the bound ran out first.
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds bound = 30s) {
    return Loop::main().runUntil(done, bound);
  }

  // Credentials are sent only after the content version has arrived. The first wait looks for any
  // such event since the fixture began, so it holds back only the first login of a test.
  void logIn() {
    connection->connect();
    ASSERT_TRUE(waitFor([&] { return seen[E::ON_CONTENT_VERSION] > 0; }));
    Auth::login("alice", "alice-pass-1");
    ASSERT_TRUE(waitFor([&] { return connection->signedIn(); }));
  }

  // Echo calls numbered from `first`, recording the order their replies come back in.
  void echoCalls(int first, int count, const std::string& action = "test:echo") {
    // All calls are issued without waiting for replies, so they are outstanding together. The
    // recorded number comes from the data the server sent back, not from the loop variable, so a
    // reply matched to the wrong call shows up as a wrong order. A reply without `i` is recorded
    // as -1, which no expected list contains.
    for (int i = first; i < first + count; ++i)
      Rpc::execute(
          {.action = action,
           .params = {{"i", i}},
           .success = [this](RpcEvent& event) { replies.push_back(event.params["data"].value("i", -1)); },
           .fail = [this](RpcEvent&) { ++failures; }});
  }

  // Both ends are included: numbers(1, 60) has 60 entries, and so has numbers(0, 59).
  static std::vector<int> numbers(int first, int last) {
    std::vector<int> list;
    for (int i = first; i <= last; ++i) list.push_back(i);
    return list;
  }

  // The default of -1 makes a state without the count fail too, rather than pass as zero.
  void expectCleanServer() {
    Json state = server->control("/control/state");
    EXPECT_EQ(state.value("anomalyCount", -1), 0) << state["anomalies"].dump(1);
  }

  // Declared first and so destroyed last, after the fixture has let go of its connection and HTTP
  // client.
  std::unique_ptr<test::TestServerProcess> server;
  std::shared_ptr<ServiceRegistry> registry = Controllers::createRegistry();
  std::shared_ptr<CurlHttpClient> http = std::make_shared<CurlHttpClient>();
  std::shared_ptr<Connection> connection;
  std::map<std::string, int> seen;
  std::vector<int> replies;
  std::vector<int> pushes;
  int failures = 0;

 private:
  std::vector<Subscription> listeners_;
};

// Readiness is the server's own line, not a guess at its start-up time: a server that ends first
// is seen at once, with how it ended and what it said.
TEST_F(LoopbackTest, AServerThatEndsBeforeItIsReadyIsReportedWithItsOwnErrorOutput) {
  // A separate local process is used and start() is never called, so this test has no connection
  // for the destructor to destroy.
  test::TestServerProcess dead({"--fault", "nonsense"});
  EXPECT_FALSE(dead.ready());
  EXPECT_NE(dead.failure().find("ended before it was ready (exit status 2)"), std::string::npos)
      << dead.failure();
  EXPECT_NE(dead.failure().find("unknown fault"), std::string::npos) << dead.failure();
}

TEST_F(LoopbackTest, ThousandCallsAndThousandPushesThroughRandomDropsArriveOnceAndInOrder) {
  start({"--fault", "drop-random=0.01", "--seed", "1", "--ping-interval", "1", "--resend-delay", "0.2"});
  logIn();
  echoCalls(0, 1000);
  // Requested right after the calls are issued, so both directions are busy on the same link.
  // Without a `first` parameter the pushes are numbered from 1.
  server->control("/control/push?count=1000&action=chat:receive");
  // The sizes are compared with >= so that a duplicate cannot make the wait overshoot its goal and
  // hang. The exact list comparisons below are what catch it.
  ASSERT_TRUE(waitFor([&] { return replies.size() >= 1000 && pushes.size() >= 1000; }, 120s))
      << replies.size() << " replies, " << pushes.size() << " pushes; client next "
      << connection->incoming().nextId() << " held " << connection->incoming().heldCount() << " stored "
      << connection->outgoing().frames().size() << " connected " << connection->connected() << "\n"
      << server->control("/control/state")["sessions"].dump(1);
  EXPECT_EQ(replies, numbers(0, 999));
  EXPECT_EQ(pushes, numbers(1, 1000));
  EXPECT_EQ(failures, 0);
  EXPECT_GT(seen[E::ON_SESSION_RENEWED], 0);  // the drops did happen, and the session survived them
  EXPECT_EQ(seen[E::ON_SESSION_OPENED], 1);
  Json state = server->control("/control/state");
  // The client's lists cannot show a call that the server ran twice but whose second reply was
  // discarded. The server's own count can: it would exceed 1000.
  EXPECT_EQ(state["rpcCounts"].value("test:echo", 0), 1000);
  expectCleanServer();
}

// The bounded soak: ten thousand messages each way through drops, renewals, duplicates, gaps,
// reordering and junk, in rounds, with the heap measured between them.
TEST_F(LoopbackTest, SoakOfTenThousandEachWayArrivesOnceAndInOrderWithFlatMemory) {
  start({"--fault", "drop-random=0.002", "--seed", "7", "--ping-interval", "1", "--resend-delay", "0.2"});
  logIn();
  // Taken after login and before any echo call, so an equal count at the end shows that no
  // finished call left its response listener behind.
  const std::size_t waitingBefore = connection->listenerCount(E::ON_RPC_RESPONSE);
  constexpr int kRounds = 10, kPerRound = 1000;
  std::size_t heapAfterWarmUp = 0;
  for (int round = 0; round < kRounds; ++round) {
    // Each string carries its own parameters, so the first becomes name=duplicate&count=5 in the
    // query.
    for (const char* fault : {"duplicate&count=5", "gap&count=3", "reorder&count=2"})
      server->control(std::string("/control/fault?name=") + fault);
    for (const char* what : {"junk", "malformed-body"})
      server->control(std::string("/control/send?what=") + what);
    // Rounds 1, 4 and 7 get a forced drop on top of the random ones, so renewals do not depend on
    // chance alone.
    if (round % 3 == 1) server->control("/control/drop");
    echoCalls(round * kPerRound, kPerRound);
    // Pushes count from 1 and calls from 0. In round 2 the calls are 2000 to 2999 and the pushes
    // 2001 to 3000.
    server->control("/control/push?count=" + std::to_string(kPerRound) +
                    "&action=chat:receive&first=" + std::to_string(round * kPerRound + 1));
    // The lists are never cleared between rounds, so the target is cumulative: 1000 after round 0
    // and 10000 after round 9.
    std::size_t target = static_cast<std::size_t>((round + 1) * kPerRound);
    ASSERT_TRUE(waitFor([&] { return replies.size() >= target && pushes.size() >= target; }, 60s))
        << "round " << round << ": " << replies.size() << " replies, " << pushes.size() << " pushes";
    // Measured once two rounds, one with a forced drop, have run, so memory first claimed during
    // them is not taken for growth.
    if (round == 1) heapAfterWarmUp = test::liveHeapBytes();
  }
  EXPECT_EQ(replies, numbers(0, kRounds * kPerRound - 1));
  EXPECT_EQ(pushes, numbers(1, kRounds * kPerRound));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(seen[E::ON_SESSION_OPENED], 1);
  EXPECT_GT(seen[E::ON_SESSION_RENEWED], 0);
  // Nothing left waiting, held or stored once every reply is in.
  ASSERT_TRUE(waitFor([&] { return connection->outgoing().frames().empty(); }, 10s));
  EXPECT_EQ(connection->listenerCount(E::ON_RPC_RESPONSE), waitingBefore);
  EXPECT_EQ(connection->incoming().heldCount(), 0u);
  // The allowance is 4 MiB, or 4194304 bytes. Eight rounds follow the measurement, carrying 16000
  // messages, so keeping about 263 bytes of each would exceed it. The two result lists also grow
  // within this allowance.
  EXPECT_LT(test::liveHeapBytes(), heapAfterWarmUp + (4u << 20));
}

TEST_F(LoopbackTest, GapsReorderedDuplicatedAndSplitFramesArriveOnceAndInOrder) {
  start({"--ping-interval", "1", "--resend-delay", "0.2"});
  logIn();
  // Set after logIn() so that signing in is undisturbed, and before the calls and pushes so that
  // these meet the faults.
  for (const char* fault : {"split&value=1", "gap&count=3", "reorder&count=2", "duplicate&count=3"})
    server->control(std::string("/control/fault?name=") + fault);
  echoCalls(0, 60);
  server->control("/control/push?count=60&action=chat:receive");
  ASSERT_TRUE(waitFor([&] { return replies.size() >= 60 && pushes.size() >= 60; }));
  EXPECT_EQ(replies, numbers(0, 59));
  EXPECT_EQ(pushes, numbers(1, 60));
  expectCleanServer();
}

TEST_F(LoopbackTest, BadDataFromTheServerIsSurvived) {
  start({"--ping-interval", "1", "--resend-delay", "0.2"});
  logIn();
  int next = 0;
  for (const char* what :
       {"junk", "junk-hyphen", "unknown-command", "malformed-body", "unknown-type", "negative-length",
        "fraction-length", "huge-length", "malformed-header", "unclosed-header", "json-command"}) {
    // Each kind of bad data is followed by 40 calls, whose replies show that the link still works
    // or has recovered before the next kind is tried.
    server->control(std::string("/control/send?what=") + what);
    echoCalls(next, 40);
    // A running total, as `replies` is not cleared: 40 after the first kind and 440 after all
    // eleven.
    next += 40;
    ASSERT_TRUE(waitFor([&] { return replies.size() >= static_cast<std::size_t>(next); })) << what;
  }
  EXPECT_EQ(replies, numbers(0, next - 1));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(seen[E::ON_SESSION_OPENED], 1);
  Json state = server->control("/control/state");
  EXPECT_FALSE(state["serverLogs"].empty());  // the client reported what it could not read
}

TEST_F(LoopbackTest, CallsDroppedByANewSessionFailInsteadOfWaiting) {
  start({"--ping-interval", "1", "--fault", "renew=new"});
  logIn();
  echoCalls(0, 1, "test:noReply");
  // The drop must wait until the server has counted the call. Otherwise the call might not have
  // reached the old session, and the test would no longer show what happens to one that had.
  ASSERT_TRUE(
      waitFor([&] { return server->control("/control/state")["rpcCounts"].value("test:noReply", 0) == 1; }));
  server->control("/control/drop");
  ASSERT_TRUE(waitFor([&] { return failures == 1; })) << server->control("/control/log")["entries"].dump(1);
  EXPECT_EQ(seen[E::ON_SESSION_CLOSED], 1);
  // One opening comes from the login and one from the session that replaced it after the drop.
  EXPECT_EQ(seen[E::ON_SESSION_OPENED], 2);
  echoCalls(1, 1);
  ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
}

TEST_F(LoopbackTest, RefusedPortsAreSkippedAndAllRefusedIsUnreachable) {
  start({"--ping-interval", "1"});
  auto ports = server->gamePorts();
  // Only the first port is refused, so connecting costs one error and ends on the second.
  server->control("/control/fault?name=refuse&value=" + std::to_string(ports[0]));
  connection->connect();
  ASSERT_TRUE(waitFor([&] { return connection->connected(); }));
  EXPECT_EQ(connection->port(), ports[1]);
  EXPECT_EQ(seen[E::ON_ERROR], 1);

  connection->disconnect();
  server->control("/control/fault?name=refuse&value=" + std::to_string(ports[0]) + "," +
                  std::to_string(ports[1]));
  // This connection is not the fixture's, so its events do not reach `seen` and it needs a
  // listener of its own.
  auto fresh = Connection::create({.ports = ports});
  int unreachable = 0;
  auto listener = fresh->on(E::ON_SERVER_UNREACHABLE, [&](ConnectionEvent&) { ++unreachable; });
  fresh->connect();
  ASSERT_TRUE(waitFor([&] { return unreachable == 1; }));
  EXPECT_FALSE(fresh->connected());
}

TEST_F(LoopbackTest, FilesComeOverHttpFromTheGameServerAndTheCoordinator) {
  start({});
  // Needed before coordinatorServer() is asked for the address below.
  Servers::configure({.coordinatorHost = "127.0.0.1", .coordinatorPort = server->coordinatorPort()});
  Json list, effects, status;
  bool missingFailed = false;
  JsonRequest::execute({.host = Servers::coordinatorServer(),
                        .url = "/servers.json",
                        .success = [&](RequestEvent& e) { list = e.data; }});
  JsonRequest::execute({.host = server->httpBase(),
                        .url = "/attribute-effects.json",
                        .success = [&](RequestEvent& e) { effects = e.data; }});
  JsonRequest::execute(
      {.host = server->httpBase(), .url = "/status", .success = [&](RequestEvent& e) { status = e.data; }});
  Request::execute({.host = server->httpBase(),
                    .url = "/no/such/file",
                    .suppressMessages = true,
                    .fail = [&](RequestEvent&) { missingFailed = true; }});
  // The callbacks write to locals by reference, so all four must finish before the test goes on.
  // Null marks an answer still outstanding; one that was not JSON would also stay null and run
  // into the bound.
  ASSERT_TRUE(
      waitFor([&] { return !list.is_null() && !effects.is_null() && !status.is_null() && missingFailed; }));
  EXPECT_EQ(Servers::getAll(list)[0]["host"], "127.0.0.1");
  EXPECT_TRUE(effects.contains("heal_hp"));
  EXPECT_EQ(status["status"], "up");
}

}  // namespace
}  // namespace qv
