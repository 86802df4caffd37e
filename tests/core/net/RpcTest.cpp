/*
 * Runs remote calls, single and in batches, against a scripted socket and a loop whose time the
 * test moves by hand. A test opens a connection, starts calls, reads the frames they wrote and
 * feeds back reply frames, which find their call by the rpcId in the header. Callbacks write into
 * a shared log, so one comparison checks which of them ran, with what params and in what order. A
 * lost call is failed on a later loop turn, so the tests that lose one flush the loop before they
 * look at the result.
 */
#include "core/net/Rpc.h"

#include <gtest/gtest.h>

#include "ConnectionFixture.h"
#include "core/net/RpcPool.h"
#include "core/net/ServerLink.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;
using test::serverFrame;

class RpcTest : public test::ConnectionFixture {
 protected:
  void reply(test::ScriptedSocket& socket, std::int64_t rpcId, const Json& body) {
    socket.feed(serverFrame({{"rpcId", rpcId}}, body));
  }
  // Callbacks that write what they saw into the log.
  Rpc::Config logged(std::string name, Rpc::Config config = {}) {
    // Replaces any success, fail or complete handler already in config and leaves the other fields
    // as given. The name is captured by copy because the handlers run long after this method has
    // returned. The dump lists object keys in alphabetical order, so expected strings are sorted
    // that way and not in the order of the reply.
    config.success = [this, name](RpcEvent& e) { log.push_back(name + " success " + e.params.dump()); };
    config.fail = [this, name](RpcEvent& e) { log.push_back(name + " fail " + e.params.dump()); };
    config.complete = [this, name](RpcEvent&) { log.push_back(name + " complete"); };
    return config;
  }
  Strings log;
};

TEST_F(RpcTest, ProcedureTurnsItsFirstDotIntoAColon) {
  auto& socket = open();
  Rpc::execute({.procedure = "hero.getHeroStats", .params = {{"heroId", 3}}});
  Rpc::execute({.procedure = "play.tournament.getLevelCategories"});
  // With both given, procedure decides the action and the action field is not used.
  Rpc::execute({.action = "ignored:one", .procedure = "market.getPrice"});
  auto sent = calls(socket);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].body, Json({{"action", "hero:getHeroStats"}, {"data", {{"heroId", 3}}}}));
  // The second dot stays, so play.tournament.getLevelCategories keeps tournament as part of the
  // handler name.
  EXPECT_EQ(sent[1].body["action"], "play:tournament.getLevelCategories");
  EXPECT_EQ(sent[1].body["data"], nullptr);
  EXPECT_EQ(sent[2].body["action"], "market:getPrice");
  // Ids grow from call to call, so two calls waiting at once can't share one.
  EXPECT_LT(sent[0].headers["rpcId"], sent[1].headers["rpcId"]);
}

TEST_F(RpcTest, WaitingCallsEachTakeOnlyTheirOwnReply) {
  auto& socket = open();
  auto first = Rpc::execute(logged("first", {.action = "a:one"}));
  auto second = Rpc::execute(logged("second", {.action = "a:two", .callbackParams = {{"name", "two"}}}));
  // Answered in reverse order of sending, to show that the id and not the position picks the call.
  reply(socket, second->rpcId(), {{"success", true}, {"data", {1, 2}}});
  reply(socket, first->rpcId(), {{"success", false}, {"errors", {"market_no_gold"}}, {"flags", {{"x", 1}}}});
  // A true success runs success and then complete, a false one runs fail and then complete. The
  // callbackParams of the second call are merged into its event, which is how "name":"two" gets
  // beside the reply's own keys.
  EXPECT_EQ(log, (Strings{R"(second success {"data":[1,2],"name":"two","success":true})", "second complete",
                          R"(first fail {"errors":["market_no_gold"],"flags":{"x":1},"success":false})",
                          "first complete"}));
  // A call started with execute destroys itself once its reply has been handled; one made with
  // create does not and can be requested again.
  EXPECT_TRUE(first->destroyed());
  EXPECT_TRUE(second->destroyed());
}

TEST_F(RpcTest, CallbackParamsWinOverTheReply) {
  auto& socket = open();
  RpcEvent seen("none");
  auto rpc = Rpc::execute(
      {.action = "a:b", .callbackParams = {{"data", "mine"}}, .complete = [&](RpcEvent& e) { seen = e; }});
  // Both sides carry a data key and the event shows "mine"; success is missing from
  // callbackParams, so it still comes from the reply.
  reply(socket, rpc->rpcId(), {{"success", true}, {"data", "theirs"}});
  EXPECT_EQ(seen.data, "mine");
  EXPECT_TRUE(seen.success);
}

TEST_F(RpcTest, FalsyResultsStayInParamsOnly) {
  auto& socket = open();
  RpcEvent seen("none");
  auto rpc = Rpc::execute({.action = "a:b", .success = [&](RpcEvent& e) { seen = e; }});
  // The number 1 counts as success. The data of 0 is falsy, so the event's own data field stays
  // null while params keeps the 0.
  reply(socket, rpc->rpcId(), {{"success", 1}, {"data", 0}, {"errors", Json::array()}});
  EXPECT_TRUE(seen.success);
  EXPECT_TRUE(seen.data.is_null());
  EXPECT_EQ(seen.params["data"], 0);
  EXPECT_TRUE(seen.errors.is_array());  // an empty list is truthy
}

TEST_F(RpcTest, ReplyWithoutABodyOrNotJsonIsAFailure) {
  auto& socket = open();
  auto one = Rpc::execute(logged("none", {.action = "a:b"}));
  auto two = Rpc::execute(logged("bad", {.action = "a:c"}));
  socket.feed(serverFrame({{"rpcId", one->rpcId()}}));
  // The contentLength of 3 matches the bytes {x}, so the frame is complete and only its body fails
  // to parse. The rpcId is in the header, which is why the failure still reaches the right call.
  socket.feed(R"(["quavryn-json-1.1",{"contentLength":3,"rpcId":)" + std::to_string(two->rpcId()) + "}]{x}");
  // With no readable body there is nothing to merge, so params is an empty object.
  EXPECT_EQ(log, (Strings{"none fail {}", "none complete", "bad fail {}", "bad complete"}));
}

TEST_F(RpcTest, RequestedAgainACallSendsTheSameIdAndRequestParamsAreForOneRequestOnly) {
  auto& socket = open();
  int completions = 0;
  auto rpc = Rpc::create(
      {.action = "store:list", .params = {{"page", 1}}, .complete = [&](RpcEvent&) { ++completions; }});
  // These params take the place of the configured ones for this request; the plain request()
  // further down sends page 1 again.
  rpc->request({{"page", 7}});
  reply(socket, rpc->rpcId(), {{"success", true}});
  // The reply ends the listening, and the next request() has to start it again under the same id.
  EXPECT_FALSE(rpc->listening());
  rpc->request();
  reply(socket, rpc->rpcId(), {{"success", true}});
  auto sent = calls(socket);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].body["data"], Json({{"page", 7}}));
  EXPECT_EQ(sent[1].body["data"], Json({{"page", 1}}));
  EXPECT_EQ(sent[0].headers["rpcId"], sent[1].headers["rpcId"]);
  EXPECT_EQ(completions, 2);
  reply(socket, rpc->rpcId(), {{"success", true}});  // not listening: ignored
  EXPECT_EQ(completions, 2);
}

TEST_F(RpcTest, CallAskedAgainFromItsOwnCompletionHearsTheNextReply) {
  auto& socket = open();
  int completions = 0;
  std::shared_ptr<Rpc> rpc;
  // The handler captures rpc by reference because the pointer is assigned only after create has
  // taken the config. Requesting from inside complete must leave the call listening: if the
  // clean-up after the first reply ended the new wait too, the second reply would go unheard and
  // completions would stay at 1.
  rpc = Rpc::create({.action = "poll:me", .complete = [&](RpcEvent&) {
                       if (++completions == 1) rpc->request();
                     }});
  rpc->request();
  reply(socket, rpc->rpcId(), {{"success", true}});
  reply(socket, rpc->rpcId(), {{"success", true}});
  EXPECT_EQ(completions, 2);
  // A call from create outlives its replies, so the test ends it itself.
  rpc->destroy();
}

TEST_F(RpcTest, ForgottenCallIsKeptAliveByTheConnectionUntilItsReply) {
  auto& socket = open();
  bool replied = false;
  std::weak_ptr<Rpc> weak;
  {
    auto rpc = Rpc::create({.action = "a:b", .complete = [&](RpcEvent&) { replied = true; }});
    rpc->request();
    // Once the block ends the test holds no owning pointer, so a call that is still alive must be
    // owned by whoever waits for the reply.
    weak = rpc;
  }
  ASSERT_FALSE(weak.expired());
  // The temporary from lock() owns the call until this statement ends, so weak can't be expired
  // before the next line.
  reply(socket, weak.lock()->rpcId(), {{"success", true}});
  EXPECT_TRUE(replied);
  EXPECT_TRUE(weak.expired());
}

TEST_F(RpcTest, StoredCallIsRepliedAfterTheSessionIsRenewed) {
  auto& first = open();
  // Signing in comes before the call so that its frame belongs to a session and is stored. When
  // the same session s1 signs in on the second socket, the stored frame is written there again.
  signIn(first, "s1");
  auto rpc = Rpc::execute(logged("kept", {.action = "a:b"}));
  first.peerClose();
  auto& second = network.last();
  second.accept();
  second.feed("-echo-");
  signIn(second, "s1");
  ASSERT_EQ(calls(second).size(), 1u);  // written again
  second.feed(serverFrame({{"id", 1}, {"rpcId", rpc->rpcId()}}, {{"success", true}}));
  EXPECT_EQ(log, (Strings{R"(kept success {"success":true})", "kept complete"}));
}

TEST_F(RpcTest, CallsWhoseFramesAreLostFailInsteadOfWaitingForEver) {
  auto& socket = open();
  // Sent before any sign-in, so its frame is not stored and depends on this socket alone. Changing
  // the session leaves it waiting; closing the socket loses it.
  auto plain = Rpc::execute(logged("plain", {.action = "a:plain"}));
  signIn(socket, "s1");
  auto stored = Rpc::execute(logged("stored", {.action = "a:stored"}));
  signIn(socket, "s2");  // a new session drops the stored frame
  loop().flush();
  EXPECT_EQ(log.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // entry begins with this text.
  EXPECT_EQ(log[0].rfind("stored fail", 0), 0u);
  EXPECT_NE(log[0].find(Rpc::kLostError), std::string::npos);
  socket.peerClose();  // the plain message went down with the socket
  loop().flush();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2].rfind("plain fail", 0), 0u);
  EXPECT_TRUE(plain->destroyed());
  EXPECT_TRUE(stored->destroyed());
}

// A client on the virtual clock waits for the network only while this holds.
TEST_F(RpcTest, AnAnswerIsOwedWhileACallWaitsUntilItsReplyOrItsLoss) {
  auto& socket = open();
  EXPECT_FALSE(ServerLink::awaitingAnswers());
  auto answered = Rpc::execute(logged("answered", {.action = "a:one"}));
  auto lost = Rpc::execute(logged("lost", {.action = "a:two"}));
  // The count covers calls whose reply is still due: 2 after sending, 1 after the reply, 0 once
  // the lost call has been failed on the loop.
  EXPECT_EQ(Rpc::waiting(), 2u);
  EXPECT_TRUE(ServerLink::awaitingAnswers());
  reply(socket, answered->rpcId(), {{"success", true}});
  EXPECT_EQ(Rpc::waiting(), 1u);
  EXPECT_TRUE(ServerLink::awaitingAnswers());
  socket.peerClose();
  loop().flush();
  EXPECT_TRUE(lost->destroyed());
  EXPECT_EQ(Rpc::waiting(), 0u);
}

TEST_F(RpcTest, CallWithNoLinkFailsOnTheNextTurn) {
  auto rpc = Rpc::execute(logged("early", {.action = "a:b"}));  // before any connect
  // The failure waits for the loop, so execute returns its pointer before any callback runs.
  EXPECT_TRUE(log.empty());
  loop().flush();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(RpcTest, RepliedCallIsNotFailedLater) {
  auto& socket = open();
  auto rpc = Rpc::execute(logged("done", {.action = "a:b"}));
  reply(socket, rpc->rpcId(), {{"success", true}});
  socket.peerClose();
  loop().flush();
  // The two entries are success and complete. Had the call still been registered as waiting,
  // closing the socket would have added a fail and a second complete.
  EXPECT_EQ(log.size(), 2u);
}

class RpcPoolTest : public RpcTest {
 protected:
  // Returns the ids of the calls written so far in sending order, answered ones included. It
  // relies on calls() handing out a frame once: new ids are appended to waiting, so an index keeps
  // its meaning from one read to the next. The result is a copy and doesn't grow with later calls.
  std::vector<std::int64_t> outstanding(test::ScriptedSocket& socket) {
    for (auto& call : calls(socket)) waiting.push_back(call.headers["rpcId"]);
    return waiting;
  }
  std::vector<std::int64_t> waiting;
};

TEST_F(RpcPoolTest, AtMostTwoCallsAreOutAndTheNextGoesWhenOneCompletes) {
  auto& socket = open();
  std::vector<Rpc::Config> six;
  for (int i = 0; i < 6; ++i) six.push_back({.action = "play:load" + std::to_string(i)});
  bool done = false;
  RpcPool::execute({.complete = [&](RpcEvent& e) { done = e.success; }, .rpcs = six});
  std::size_t answered = 0;
  while (!done) {
    outstanding(socket);
    // The difference is the number of calls without an answer: 2 - 0 at the start, 3 - 1 after the
    // first reply, 6 - 5 before the last.
    ASSERT_LE(waiting.size() - answered, 2u);
    // Ends the test when no call is left to answer though the batch is not done; otherwise the
    // index below would run past the end.
    ASSERT_LT(answered, waiting.size());
    reply(socket, waiting[answered++], {{"success", true}});
  }
  EXPECT_EQ(answered, 6u);
}

TEST_F(RpcPoolTest, ACallNeverAnsweredFailsTheBatchAtItsTimeOutAndLeavesNothingBehind) {
  auto& socket = open();
  std::weak_ptr<RpcPool> batch =
      RpcPool::execute({.complete = [&](RpcEvent& e) { log.push_back("batch complete " + e.params.dump()); },
                        .fail = [&](RpcEvent&) { log.push_back("batch fail"); },
                        .rpcs = {logged("one", {.action = "a:1"}), logged("two", {.action = "a:2"})}});
  auto ids = outstanding(socket);
  ASSERT_EQ(ids.size(), 2u);
  reply(socket, ids[0], {{"success", true}});
  // The batch sets no timeoutMs, so the default of 30,000 ms applies: nothing happens at 29,999
  // and the next millisecond ends it.
  loop().advance(29'999ms);
  EXPECT_EQ(log, (Strings{R"(one success {"success":true})", "one complete"}));
  loop().advance(1ms);
  // The unanswered member runs none of its own callbacks; only the batch reports, with timedOut in
  // its params.
  EXPECT_EQ(log, (Strings{R"(one success {"success":true})", "one complete", "batch fail",
                          R"(batch complete {"success":false,"timedOut":true})"}));
  loop().advance(16ms);
  EXPECT_TRUE(batch.expired());
  reply(socket, ids[1], {{"success", true}});  // too late: nobody listens
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(RpcPoolTest, BatchesStillRunningWhenTheLinkShutsDownAreDestroyed) {
  open();
  bool heard = false;
  // Only a weak pointer is kept, so its expiry shows that the running batch has let go of itself.
  // Shutdown does that without calling complete.
  std::weak_ptr<RpcPool> batch = RpcPool::execute(
      {.complete = [&](RpcEvent&) { heard = true; }, .rpcs = {{.action = "a:1"}}, .timeoutMs = 0});
  ServerLink::shutdown();
  loop().advance(16ms);
  EXPECT_TRUE(batch.expired());
  EXPECT_FALSE(heard);
}

TEST_F(RpcPoolTest, MemberCallbacksRunBeforeTheBatchResult) {
  auto& socket = open();
  auto pool =
      RpcPool::create({.complete = [&](RpcEvent& e) { log.push_back("batch complete " + e.params.dump()); },
                       .fail = [&](RpcEvent&) { log.push_back("batch fail"); },
                       .rpcs = {logged("one", {.action = "a:1"}), logged("two", {.action = "a:2"}),
                                logged("three", {.action = "a:3"})}});
  pool->request();
  auto ids = outstanding(socket);
  reply(socket, ids[0], {{"success", true}});
  reply(socket, ids[1], {{"success", false}});
  // Read again because the third call is sent only after one of the first two has been answered.
  ids = outstanding(socket);
  reply(socket, ids[2], {{"success", true}});
  // A failed member doesn't stop the batch: the third call still goes out, and the failure shows
  // in the batch result after the last member has completed.
  EXPECT_EQ(log, (Strings{R"(one success {"success":true})", "one complete", R"(two fail {"success":false})",
                          "two complete", R"(three success {"success":true})", "three complete", "batch fail",
                          R"(batch complete {"success":false})"}));
  // Requested again, the failures are counted afresh.
  log.clear();
  // Old ids must go, or index 0 would still point at the first run.
  waiting.clear();
  pool->request();
  for (int i = 0; i < 3; ++i) {
    ids = outstanding(socket);
    reply(socket, ids[static_cast<std::size_t>(i)], {{"success", true}});
  }
  EXPECT_EQ(log.back(), R"(batch complete {"success":true})");
  pool->destroy();
}

TEST_F(RpcPoolTest, EmptyBatchFinishesExactlyOnce) {
  open();
  int successes = 0, completions = 0;
  RpcPool::execute(
      {.complete = [&](RpcEvent&) { ++completions; }, .success = [&](RpcEvent&) { ++successes; }});
  // The flush gives a second completion the chance to show, so a count of 1 means exactly once.
  loop().flush();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(RpcPoolTest, BatchWithALostCallFinishesWithFailure) {
  auto& socket = open();
  bool failed = false;
  // The lost call counts as a failed member, and as no other is left the batch ends with it.
  RpcPool::execute({.fail = [&](RpcEvent&) { failed = true; }, .rpcs = {{.action = "a:1"}}});
  socket.peerClose();
  loop().flush();
  EXPECT_TRUE(failed);
}

TEST_F(RpcPoolTest, DestroyingABatchNeverRequestedReleasesItsCalls) {
  auto pool = RpcPool::create({.rpcs = {{.action = "a:1"}, {.action = "a:2"}}});
  // getRpc adds its call to the batch, which makes three with the two from the config. Holding the
  // pointer lets the test see that destroy() reached the call as well as emptying the batch.
  auto member = pool->getRpc({.action = "a:3"});
  EXPECT_EQ(pool->length(), 3u);
  pool->destroy();
  EXPECT_TRUE(member->destroyed());
  EXPECT_EQ(pool->length(), 0u);
}

}  // namespace
}  // namespace qv
