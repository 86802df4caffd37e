/*
 * Tests a store that fetches its data by remote call, with a scripted socket in place of the
 * server and a virtual clock in place of real time. A test builds the store with make(), starts a
 * load, reads what was sent with calls(), answers with reply() and checks the recorded events.
 * Reading takes the written bytes away, so each look shows only newer calls, and some tests call
 * calls() just to discard them. Since time moves only by advance(), poll intervals are checked to
 * the millisecond. The last two tests use the image filter without a store.
 */
#include "core/store/RpcStore.h"

#include <gtest/gtest.h>

#include "../net/Wire.h"
#include "core/net/Connection.h"
#include "core/net/FrameWriter.h"
#include "core/net/Rpc.h"
#include "core/store/ImageLoaderOnListStoreFilter.h"
#include "support/VirtualLoopTest.h"
#include "support/net/ScriptedSocket.h"

namespace qv {
namespace {

using test::ScriptedNetwork;
using namespace std::chrono_literals;

// A store on a connection over a scripted socket: the test reads the calls it sends and answers.
class RpcStoreTest : public test::VirtualLoopTest {
 protected:
  RpcStoreTest() {
    connection = Connection::create({.keepalive = 0, .socketFactory = network.factory()});
    connect();
  }
  ~RpcStoreTest() override {
    if (store) store->destroy();
    connection->destroy();
  }

  void connect() {
    connection->connect();
    acceptReconnect();
  }
  // The server takes the attempt the connection is making and confirms it.
  void acceptReconnect() {
    network.last().accept();
    // The connection counts as connected only after this confirmation has been fed and the loop
    // has turned. The bytes written so far are then discarded, so that calls() starts with the
    // store's own traffic.
    network.last().feed(FrameWriter::kEcho);
    loop().advance(0ms);
    network.last().takeWritten();
    ASSERT_TRUE(connection->connected());
  }
  void dropLink() {
    network.last().peerClose();
    // A turn of zero length lets the connection notice the close without moving the clock, so poll
    // timing is unaffected.
    loop().advance(0ms);
  }

  // Calling this again in a test replaces the store, while events go on collecting in the same
  // list.
  void make(RpcStore::Config config) {
    config.connection = connection;
    store = std::make_unique<RpcStore>(config);
    subscriptions.push_back(
        store->on(StoreEvent::ON_LOAD, [this](StoreEvent& e) { events.push_back(e.type()); }));
    subscriptions.push_back(
        store->on(StoreEvent::ON_DATA_RECEIVE, [this](StoreEvent& e) { events.push_back(e.type()); }));
    subscriptions.push_back(store->on(StoreEvent::ON_DATA_ERROR, [this](StoreEvent& e) {
      events.push_back(e.type());
      lastErrors = e.params.value("errors", Json());
    }));
  }

  // The remote calls sent since the last look.
  std::vector<test::WireItem> calls() {
    std::vector<test::WireItem> found;
    // Frames without an rpcId header are not remote calls and are left out, but they are consumed
    // all the same.
    for (auto& frame : test::framesOf(test::readWire(network.last().takeWritten())))
      if (frame.headers.contains("rpcId")) found.push_back(frame);
    return found;
  }
  // Answers the call object the store holds now, so a load must have been sent first. The
  // zero-length turn delivers the reply before this returns.
  void reply(bool success, const Json& data = Json::array(), const Json& errors = Json::array()) {
    network.last().feed(test::serverFrame({{"rpcId", store->rpc()->rpcId()}},
                                          {{"success", success}, {"data", data}, {"errors", errors}}));
    loop().advance(0ms);
  }

  // Declared before the connection and the store, so it is destroyed after the fixture has let go
  // of both.
  ScriptedNetwork network{loop()};
  std::shared_ptr<Connection> connection;
  std::unique_ptr<RpcStore> store;
  std::vector<std::string> events;
  Json lastErrors;
  std::vector<Subscription> subscriptions;
};

TEST_F(RpcStoreTest, SendsOneCallPerLoadAndKeepsMergedParameters) {
  make({{.params = {{"sort", "name"}}}, "market.getCardPacks"});
  EXPECT_TRUE(store->async());
  store->load({{"page", 2}});
  // Ignored as a whole: its page 3 is not merged either, which is why the later load without
  // arguments sends page 2.
  store->load({{"page", 3}});
  auto sent = calls();
  ASSERT_EQ(sent.size(), 1u) << "a second load while one runs is ignored";
  EXPECT_EQ(sent[0].body["action"], "market:getCardPacks");
  EXPECT_EQ(sent[0].body["data"], Json({{"sort", "name"}, {"page", 2}}));
  EXPECT_EQ(events, std::vector<std::string>{"onLoad"});

  reply(true, Json::array({{{"id", 1}}, {{"id", 2}}}));
  EXPECT_FALSE(store->loading());
  EXPECT_EQ(store->length(), 2);
  store->load();
  sent = calls();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body["data"]["page"], 2) << "extra parameters stay for later loads";
  EXPECT_EQ(sent[0].headers["rpcId"], store->rpc()->rpcId()) << "the one call object is sent again";
}

// A filter changed while its list loads: the latest values go out once the running call ends,
// whether it succeeded or failed, and its reply (for the older values) reaches nobody.
TEST_F(RpcStoreTest, WithLatestWinsALoadDuringALoadIsSentAfterItAndTheStaleReplyDropped) {
  RpcStore::Config config;
  config.rpc = "catalog.getCardsList";
  config.params = {{"raceId", nullptr}, {"cardClassId", "5"}};
  config.latestWins = true;
  make(config);
  store->load();
  ASSERT_EQ(calls().size(), 1u);
  loop().advance(2s);
  // These two loads share one queued call. Their parameters are merged as they come, so raceId
  // goes from "2" to the string "null", and cardClassId keeps its "5".
  store->load({{"raceId", "2"}});
  store->load({{"raceId", "null"}});
  EXPECT_TRUE(store->loadQueued());
  EXPECT_TRUE(calls().empty()) << "nothing more goes out while the first call runs";
  reply(true, Json::array({{{"id", 1}}}));
  // -1 means no data set has arrived, so the dropped reply was not stored either.
  EXPECT_EQ(store->length(), -1) << "the reply for the older values is dropped";
  // The second onLoad belongs to the queued call, which went out as soon as the first reply came
  // in.
  EXPECT_EQ(events, (std::vector<std::string>{"onLoad", "onLoad"}));
  auto sent = calls();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body["data"], Json({{"raceId", "null"}, {"cardClassId", "5"}})) << "the latest values";
  EXPECT_TRUE(store->loading());
  // Queues another load behind the one in flight, this time to see a failure hand over to it.
  store->load({{"cardClassId", "4"}});
  reply(false, nullptr, Json::array({"server_message_incorrect_data"}));
  sent = calls();
  ASSERT_EQ(sent.size(), 1u) << "a failed call hands over to the queued one too";
  EXPECT_EQ(sent[0].body["data"]["cardClassId"], "4");
  // Three onLoad events, one for each call sent, and no onDataError among them.
  EXPECT_EQ(events.size(), 3u) << "the stale failure is not reported";
  reply(true, Json::array({{{"id", 2}}, {{"id", 3}}}));
  EXPECT_EQ(store->length(), 2);
  EXPECT_FALSE(store->loading());
  EXPECT_FALSE(store->loadQueued());
  EXPECT_EQ(events.back(), "onDataReceive");
}

TEST_F(RpcStoreTest, PollsAFullIntervalAfterEachDeliveryAndOnlyAfterOne) {
  // The call is named in the third field here, with the second left empty; the last field is the
  // poll interval in seconds.
  make({{}, "", "play.tournament:getNews", 10});
  loop().advance(30s);
  EXPECT_TRUE(calls().empty()) << "the first load is the caller's";
  store->load();
  ASSERT_EQ(calls().size(), 1u);
  loop().advance(4s);
  // The reply comes 4 s after the load, so the next poll is due 14 s after the load, not 10. The
  // steps of 9999 ms and 1 ms below pin that moment.
  reply(true);
  loop().advance(9999ms);
  EXPECT_TRUE(calls().empty());
  loop().advance(1ms);
  EXPECT_EQ(calls().size(), 1u);
  // Two intervals pass without an answer. The timer is armed by a delivery, so nothing more may be
  // sent.
  loop().advance(20s);
  EXPECT_TRUE(calls().empty()) << "no poll while the load waits for its reply";
  reply(true);
  loop().advance(10s);
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(RpcStoreTest, PollingStartsAfterTheFilterAndAfterSetData) {
  std::function<void()> finishImages;
  auto filter = std::make_shared<ImageLoaderOnListStoreFilter>(ImageLoaderOnListStoreFilter::Config{
      .loadMore = [&](std::vector<std::string>, std::function<void()> done) {
        // Holds on to the completion so that the test decides when the images are in.
        finishImages = std::move(done);
      }});
  make({{.filter = filter}, "user.getFriends", "", 10});
  store->load();
  calls();
  reply(true, Json::array({{{"image", "/data/a.png"}}}));
  EXPECT_TRUE(store->loading()) << "loading lasts until the filter is done";
  EXPECT_EQ(events, std::vector<std::string>{"onLoad"});
  // Time spent waiting for images must not count towards the interval; if it did, the poll would
  // come 3 s early.
  loop().advance(3s);
  finishImages();
  EXPECT_EQ(events.back(), "onDataReceive");
  loop().advance(9999ms);
  EXPECT_TRUE(calls().empty());
  loop().advance(1ms);
  EXPECT_EQ(calls().size(), 1u) << "the interval runs from the delivery after the filter";

  reply(true, Json::array());  // no images to wait for
  // The reply has just armed the timer and this arms it again. Exactly one call after 10 s shows
  // that the first timer was replaced and does not fire as well.
  store->setData(Json::array({1}));
  loop().advance(10s);
  EXPECT_EQ(calls().size(), 1u) << "setData restarts the interval";
}

TEST_F(RpcStoreTest, ChecksAgainEachIntervalWhileDisconnected) {
  make({{}, "chat.getOnline", "", 10});
  // Data set by hand counts as a delivery, so polling starts without a load.
  store->setData(Json::array());
  dropLink();
  ASSERT_FALSE(connection->connected());
  // Two intervals run out while disconnected. Each must arm the next one, or polling would not
  // resume after the reconnect.
  loop().advance(10s);
  loop().advance(10s);
  EXPECT_FALSE(store->loading()) << "no request while the link is down";
  EXPECT_TRUE(store->polling());
  acceptReconnect();
  loop().advance(10s);
  EXPECT_EQ(calls().size(), 1u) << "the poll resumes once connected";
}

TEST_F(RpcStoreTest, AFailureReplyStopsPollingUntilALaterDelivery) {
  make({{}, "rank.getList", "", 10});
  store->load();
  calls();
  reply(true);
  loop().advance(10s);
  ASSERT_EQ(calls().size(), 1u);
  reply(false, nullptr, Json::array({"denied"}));
  EXPECT_EQ(events.back(), "onDataError");
  EXPECT_EQ(lastErrors, Json::array({"denied"}));
  EXPECT_FALSE(store->loading());
  // The first reply carried an empty list, so 0 is its length; a store without data would give -1.
  EXPECT_EQ(store->length(), 0) << "the previous data set stays";
  // Six intervals long, so a poll that was merely delayed would show up too.
  loop().advance(60s);
  EXPECT_TRUE(calls().empty());
  // A failure stops the timer but not the caller: a load by hand still goes out, and its delivery
  // starts polling again.
  store->load();
  ASSERT_EQ(calls().size(), 1u);
  reply(true);
  loop().advance(10s);
  EXPECT_EQ(calls().size(), 1u) << "polling resumes after the next delivery";
}

TEST_F(RpcStoreTest, ACallLostWithTheLinkDoesNotFreezeTheStore) {
  make({{}, "chat.getOnline", "", 10});
  store->load();
  calls();
  dropLink();  // the call was sent but never answered
  EXPECT_FALSE(store->loading());
  EXPECT_EQ(events.back(), "onDataError");
  // A lost call is reported with an error of its own. Unlike a failure reply from the server, it
  // leaves polling on, as the call after the reconnect shows.
  EXPECT_EQ(lastErrors, Json::array({Rpc::kLostError}));
  acceptReconnect();
  loop().advance(10s);
  EXPECT_EQ(calls().size(), 1u) << "polling picks up again after a lost call";
}

TEST_F(RpcStoreTest, AStoreWithoutACallNeverPollsAndDestroyStopsEverything) {
  // Neither name is given, so there is nothing to call: the interval of 10 is without effect and
  // load() sends nothing.
  make({{}, "", "", 10});
  store->setData(Json::array());
  EXPECT_FALSE(store->polling());
  store->load();
  EXPECT_TRUE(calls().empty());

  make({{}, "rank.getList", "", 5});
  // Arms the 5 s timer, so destroy() has something to stop; the 20 s below would otherwise bring a
  // poll.
  store->setData(Json::array());
  store->destroy();
  loop().advance(20s);
  EXPECT_TRUE(calls().empty());
  // Destroying the store also gives up the data that was set just before.
  EXPECT_FALSE(store->dataReady());
}

TEST(ImageLoaderOnListStoreFilter, LoadsOnlyAssetPathsAndHandsTheListOnWhenDone) {
  std::vector<std::string> asked;
  std::function<void()> finish;
  ImageLoaderOnListStoreFilter filter(
      {.loadMore = [&](std::vector<std::string> paths, std::function<void()> done) {
        asked = std::move(paths);
        finish = std::move(done);
      }});
  // A path may be a row's image field or the row itself. Two of the five rows name something under
  // /data/; the row without an image, the one with an outside address and the one with an empty
  // image are passed over.
  Json rows = Json::array({{{"image", "/data/card/art/fireball.jpg"}},
                           {{"name", "no picture"}},
                           {{"image", "http://elsewhere.example/x.png"}},
                           {{"image", ""}},
                           "/data/icons/gold.png"});
  Json kept;
  filter.apply(rows, [&](Json data) { kept = std::move(data); });
  EXPECT_EQ(asked, (std::vector<std::string>{"/data/card/art/fireball.jpg", "/data/icons/gold.png"}));
  EXPECT_TRUE(kept.is_null()) << "nothing is handed on before the images are in";
  finish();
  // The list is handed on whole, including the rows that had no picture to load.
  EXPECT_EQ(kept, rows);

  bool called = false;
  // With no path to load the callback runs inside apply(), so callers must be ready for an answer
  // before it returns.
  filter.apply(Json::array({{{"name", "x"}}}), [&](Json) { called = true; });
  EXPECT_TRUE(called) << "nothing to load passes at once";
}

TEST(ImageLoaderOnListStoreFilter, UsesTheInstalledLoaderAndIgnoresALateAnswerAfterDestroy) {
  std::function<void()> finish;
  // The default loader is static and used by a filter built without a config. It captures this
  // test's local by reference, so it is removed again at the end.
  ImageLoaderOnListStoreFilter::setDefaultLoadMore(
      [&](std::vector<std::string>, std::function<void()> done) { finish = std::move(done); });
  auto filter = std::make_unique<ImageLoaderOnListStoreFilter>();
  bool called = false;
  filter->apply(Json::array({"/data/a.png"}), [&](Json) { called = true; });
  ASSERT_TRUE(finish);
  // The filter is destroyed and freed before the loader answers. The late completion must then
  // neither reach the callback nor touch the freed filter.
  filter->destroy();
  filter.reset();
  finish();
  EXPECT_FALSE(called);
  ImageLoaderOnListStoreFilter::setDefaultLoadMore(nullptr);
}

}  // namespace
}  // namespace qv
