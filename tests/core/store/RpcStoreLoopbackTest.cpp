// Stores against the protocol test server on loopback.
#include <gtest/gtest.h>

#include <chrono>

#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/store/ImageLoaderOnListStoreFilter.h"
#include "core/store/RpcStore.h"
#include "support/net/LiveServerLoop.h"
#include "support/net/TestServerProcess.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// Preloads the pictures of the rows under "rows", the way the list filters of the screens pick
// their records' pictures.
class RowsImageFilter : public ImageLoaderOnListStoreFilter {
 public:
  using ImageLoaderOnListStoreFilter::ImageLoaderOnListStoreFilter;

 protected:
  // Keeps the whole reply in dataList_, so the object around the rows is still there after
  // loading. A reply without rows gives an empty list and so no pictures to wait for.
  Json createUrlList(const Json& data) override {
    dataList_ = data;
    return data.value("rows", Json::array());
  }
};

// Runs the store against a real server process in real time. Tests therefore wait for conditions
// within a bound and do not count exact ticks.
class RpcStoreLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::startRealLoopForServer();
    server = std::make_unique<test::TestServerProcess>(std::vector<std::string>{"--ping-interval", "1"});
    // The ports come from the running server, so it must be ready before the connection is made. A
    // failed assertion in SetUp skips the test body.
    ASSERT_TRUE(server->ready()) << "the test server did not start";
    connection = Connection::create({.keepalive = 35, .ports = server->gamePorts()});
    connection->connect();
    ASSERT_TRUE(waitFor([&] { return connection->connected(); }));
  }
  ~RpcStoreLoopbackTest() override {
    // The pointers are checked because SetUp can stop early. The store goes before the connection
    // it calls through.
    if (store) store->destroy();
    if (connection) connection->destroy();
    ServerLink::resetForTesting();
  }

  // Keeps the main loop running while it waits, so network events and timers are still handled.
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds bound = 20s) {
    return Loop::main().runUntil(done, bound);
  }
  void make(RpcStore::Config config) {
    config.connection = connection;
    store = std::make_unique<RpcStore>(config);
    listeners.push_back(store->on(StoreEvent::ON_DATA_RECEIVE, [this](StoreEvent&) { ++deliveries; }));
    listeners.push_back(store->on(StoreEvent::ON_DATA_ERROR, [this](StoreEvent& e) {
      ++errors;
      lastErrors = e.params.value("errors", Json());
    }));
  }
  // Counts on the server's side, where names carry a colon: a store asking for test.echo is
  // counted under test:echo. An action not received yet counts as 0.
  int calls(const std::string& action) {
    return server->control("/control/state")["rpcCounts"].value(action, 0);
  }

  std::unique_ptr<test::TestServerProcess> server;
  std::shared_ptr<Connection> connection;
  std::unique_ptr<RpcStore> store;
  std::vector<Subscription> listeners;
  int deliveries = 0, errors = 0;
  Json lastErrors;
};

TEST_F(RpcStoreLoopbackTest, LoadsThroughTheFilterAndPollsWhileConnected) {
  std::vector<std::string> preloaded;
  auto filter = std::make_shared<RowsImageFilter>(ImageLoaderOnListStoreFilter::Config{
      .loadMore = [&](std::vector<std::string> paths, std::function<void()> done) {
        preloaded = std::move(paths);
        // Completion is put off to a later loop turn, which opens a gap where a delivery made too
        // early would raise the count above before.
        Loop::main().defer([this, done, before = deliveries] {
          EXPECT_EQ(deliveries, before) << "the data waits for its pictures";
          done();
        });
      }});
  make({{.params = {{"rows", Json::array({{{"image", "/data/icons/gold.png"}}, {{"name", "plain"}}})}},
         .filter = filter},
        "test.echo",
        "",
        1});
  store->load();
  ASSERT_TRUE(waitFor([&] { return deliveries >= 1; }));
  EXPECT_EQ(store->getData()["rows"].size(), 2u);
  // One of the two rows has a picture, so one path is asked for while both rows are delivered.
  EXPECT_EQ(preloaded, std::vector<std::string>{"/data/icons/gold.png"});
  ASSERT_TRUE(waitFor([&] { return deliveries >= 3; })) << "polls every second after each delivery";
  EXPECT_GE(calls("test:echo"), 3);
  EXPECT_EQ(server->control("/control/state").value("anomalyCount", -1), 0);
}

TEST_F(RpcStoreLoopbackTest, AFailureReplyStopsPolling) {
  make({{}, "test.fail", "", 1});
  store->load();
  ASSERT_TRUE(waitFor([&] { return errors >= 1; }));
  EXPECT_EQ(lastErrors, Json::array({"test_failure"}));
  EXPECT_FALSE(store->loading());
  // The condition cannot come true, so this waits the full 2.5 seconds. With a one-second
  // interval, polling that went on would have sent more calls by then.
  Loop::main().runUntil([] { return false; }, 2500ms);
  EXPECT_EQ(calls("test:fail"), 1);
}

TEST_F(RpcStoreLoopbackTest, AnUnansweredCallLostWithTheLinkDoesNotFreezeThePolling) {
  make({{}, "test.noReply", "", 1});
  store->load();
  ASSERT_TRUE(waitFor([&] { return calls("test:noReply") >= 1; }));
  // Dropped only after the server has counted the call, so the call is known to be sent and
  // unanswered.
  server->control("/control/drop");
  ASSERT_TRUE(waitFor([&] { return errors >= 1; })) << "the lost call fails";
  EXPECT_FALSE(store->loading());
  // The test does not call load() again, so a second call can come only from the poll after
  // reconnecting.
  ASSERT_TRUE(waitFor([&] { return calls("test:noReply") >= 2; }))
      << "and the store polls again once reconnected";
}

}  // namespace
}  // namespace qv
