/*
 * Follows tips from request to close: which requests are queued, how the player steps through
 * them, how a closed tip is remembered and what listeners hear. While signed in, requests are held
 * until the server's list of closed tips arrives; signed out, the list in device storage decides.
 * One tip at a time is current and has the bubble, and closing it ends the sequence. Remote calls
 * wait in the fixture until a test answers them, and storage outlives a single queue, so tests
 * that loop make a new queue and clear what the last round stored.
 */
#include "game/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include "game/tutorial/TipEvent.h"
#include "game/tutorial/TipQueueFixture.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// Adds nothing to the fixture but a suite name of its own.
class TutorialManagerTest : public test::TipQueueTest {};

TEST_F(TutorialManagerTest, RequestsAreQueuedByTheRules) {
  struct Case {
    const char* name;
    std::function<void()> requests;
    Names queued;
  };
  // The closures reach tips through this when they run, so they act on the queue made in their own
  // round, not on the one present when the table is built.
  const std::vector<Case> cases = {
      {"one code at two targets is queued once",
       [this] {
         auto first = tile(10, 10, 20, 20), second = tile(50, 10, 20, 20);
         EXPECT_TRUE(tips->tip("a", first));
         EXPECT_FALSE(tips->tip("a", first));
         EXPECT_FALSE(tips->tip("a", second));
       },
       {"a"}},
      {"a code without a target is queued each time",
       [this] {
         // The refusal in the case above depends on a target: requested twice with none, the same
         // code gives two entries.
         tips->tip("a");
         tips->tip("a");
       },
       {"a", "a"}},
      {"a code without a language entry is ignored",
       [this] {
         EXPECT_FALSE(tips->tip("missing"));
         tips->tip("b");
       },
       {"b"}},
      {"a tip closed on this device is not shown again",
       [this] {
         // A stored 1 marks a tip as closed and a 0 does not, so "a" is refused and "c" passes.
         // The loop made its queue before this write, so a new one is made after it.
         storage->setVar(TutorialManager::kClosedTipsKey, Json{{"a", 1}, {"c", 0}});
         tips = makeQueue();
         tips->tip("a");
         tips->tip("c");
       },
       {"c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tips = makeQueue();
    c.requests();
    EXPECT_EQ(codes(), c.queued);
    EXPECT_TRUE(tips->queueStarted());
    ASSERT_NE(tips->popup(), nullptr);
    // The first tip stays current while later requests line up behind it. front() needs a
    // non-empty list, so a new case has to leave at least one tip queued.
    EXPECT_EQ(tips->currentTipName(), c.queued.front());
    tips->stopQueue();
    // Emptied because the next round uses the same storage and would find its tips closed.
    storage->setVar(TutorialManager::kClosedTipsKey, Json::object());
  }
}

TEST_F(TutorialManagerTest, ASignedInPlayersRequestsWaitForTheServersListAndKeepTheirOrder) {
  signedIn = true;
  // False means "not queued now" here, not "refused": "a" and "c" do appear once the list has
  // arrived.
  for (const char* code : {"a", "b", "missing", "c"}) EXPECT_FALSE(tips->tip(code));
  EXPECT_EQ(procedures(), Names{"tip.getClosedTips"}) << "one load for every held request";
  EXPECT_TRUE(codes().empty());
  EXPECT_TRUE(tips->loadingClosed());
  const Json closed = Json::array({"b"});
  // The held requests are now run in their old order. "b" is on the list and "missing" has no
  // text, which leaves "a" and "c".
  answer("tip.getClosedTips", &closed);
  EXPECT_EQ(codes(), (Names{"a", "c"}));
  EXPECT_TRUE(tips->isClosed("b"));
  // Forgets that the list was loaded, so the next request starts a second load.
  tips->reset();
  EXPECT_FALSE(tips->closedListLoaded());
  tips->tip("d");
  EXPECT_EQ(procedures(), (Names{"tip.getClosedTips", "tip.getClosedTips"})) << "signing in again reloads";
}

TEST_F(TutorialManagerTest, AFailedOrEmptyListAnswerCountsAsNoClosedTipsAndIsAskedOnce) {
  const Json notAList = Json{{"rows", 3}};
  // The cast gives both elements the type const Json*; a bare nullptr beside &notAList would leave
  // the list without a common type.
  for (const Json* reply : {static_cast<const Json*>(nullptr), &notAList}) {
    SCOPED_TRACE(reply ? "answer without a list" : "failed call");
    calls.clear();
    // "b" is closed on the device and still gets queued below, because the server's list decides
    // while the player is signed in.
    storage->setVar(TutorialManager::kClosedTipsKey, Json{{"b", 1}});
    tips = makeQueue();
    signedIn = true;
    tips->tip("a");
    tips->tip("b");
    answer("tip.getClosedTips", reply);
    EXPECT_TRUE(tips->closedListLoaded());
    EXPECT_FALSE(tips->loadingClosed());
    EXPECT_EQ(codes(), (Names{"a", "b"})) << "replayed once against an empty server list";
    EXPECT_EQ(procedures(), Names{"tip.getClosedTips"}) << "no further load";
    // The queue asks for the sign-in state through a callback, so flipping the flag changes the
    // list isClosed() uses without a new queue.
    signedIn = false;
    EXPECT_TRUE(tips->isClosed("b")) << "signed out, the local list applies";
  }
}

TEST_F(TutorialManagerTest, ClosingATipRemembersItOnTheServerOrOnTheDevice) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "signed in" : "signed out");
    calls.clear();
    storage->setVar(TutorialManager::kClosedTipsKey, Json::object());
    tips = makeQueue();
    signedIn = online;
    tips->tip("a");
    tips->tip("b");
    tips->tip("c");
    // Signed in, the three requests are still held and there is no bubble to close until this
    // answer; signed out, they were queued at once.
    if (online) {
      const Json none = Json::array();
      answer("tip.getClosedTips", &none);
    }
    closeBubble();
    EXPECT_FALSE(tips->queueStarted());
    EXPECT_TRUE(codes().empty());
    if (online) {
      ASSERT_EQ(procedures().back(), "tip.hideTip");
      // Kept as it stands: every queued tip counts as read on the server.
      EXPECT_EQ(calls.back().params, (Json{{"tipCodes", {"a", "b", "c"}}}));
      EXPECT_EQ(tips->getClosedTipCodes(), (Names{"a", "b", "c"}));
    } else {
      // Signed out, the tip that was showing is stored alone, although "b" and "c" left the queue
      // with it.
      EXPECT_EQ(storage->getVar(TutorialManager::kClosedTipsKey), (Json{{"a", 1}}));
      EXPECT_EQ(procedures(), Names{});
    }
    // Clearing the stored list does not clear the memory of this run, so "a" stays hidden. "b" was
    // reported as read in the signed-in round but was not the tip closed, and it is accepted
    // again.
    tips->resetAllTips();
    EXPECT_EQ(storage->getVar(TutorialManager::kClosedTipsKey), Json::object());
    EXPECT_FALSE(tips->tip("a")) << "closed during this run: hidden until the next start";
    EXPECT_TRUE(tips->tip("b"));
    tips->stopQueue();
  }
}

// With closable off, closing ends the sequence but marks the tip neither in storage nor for this
// run, so it can be requested again at once.
TEST_F(TutorialManagerTest, ATipThatIsNotClosableOnlyHidesTheQueue) {
  tips->tip("a", {}, TipConfig{.closable = false});
  tips->tip("b");
  closeBubble();
  EXPECT_FALSE(tips->queueStarted());
  EXPECT_TRUE(tips->tip("a")) << "not remembered";
  EXPECT_EQ(storage->getVar(TutorialManager::kClosedTipsKey), Json::object());
}

TEST_F(TutorialManagerTest, RemovingTipsAndLosingTargetsShortenTheSequence) {
  // Separate targets let one tip be dropped by taking its tile off the stage while the others
  // stay.
  auto first = tile(10, 10, 20, 20), second = tile(50, 10, 20, 20), third = tile(90, 10, 20, 20);
  tips->tip("a", first);
  tips->tip("b", second);
  tips->tip("c", third);
  tips->nextTip();
  EXPECT_EQ(tips->currentTipName(), "b");
  EXPECT_EQ(tips->popup()->counterText(), "2/3");
  uiLayer()->removeChild(first);
  EXPECT_EQ(codes(), (Names{"b", "c"})) << "a target leaving the stage takes its tip along";
  EXPECT_EQ(tips->currentTipName(), "b");
  EXPECT_EQ(tips->popup()->counterText(), "1/2") << "the shown tip keeps its place: one fewer before it";
  tips->nextTip();
  EXPECT_EQ(tips->currentTipName(), "c") << "the last tip is still reached going forward";
  EXPECT_EQ(tips->popup()->counterText(), "2/2");
  // Steps back so that the tip removed next is the current one. That ends the sequence although
  // "c" still follows, whereas losing "a" before the current tip merely shortened it.
  tips->prevTip();
  tips->removeTip("b");
  EXPECT_FALSE(tips->queueStarted()) << "removing the current tip ends the sequence";
  EXPECT_EQ(tips->popup(), nullptr);
}

TEST_F(TutorialManagerTest, EveryTipThatLeavesTheQueueIsAnnouncedOnceAfterTheQueueSettled) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    Names announced;
  };
  // The order of the codes is part of the expectation: removing the current tip "a" announces "b"
  // and "c" first and "a" last.
  const std::vector<Case> cases = {
      {"the bubble closed by the player", [this] { closeBubble(); }, {"a", "b", "c"}},
      {"the queue stopped", [this] { tips->stopQueue(); }, {"a", "b", "c"}},
      {"a tip behind the current one removed", [this] { tips->removeTip("c"); }, {"c"}},
      {"the current tip removed", [this] { tips->removeTip("a"); }, {"b", "c", "a"}},
      {"stepping on closes bubbles but no tip leaves", [this] { tips->nextTip(); }, {}},
      {"a code never queued removed", [this] { tips->removeTip("d"); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tips = makeQueue();
    // Not closable, so the round that closes the bubble stores nothing that would hide these tips
    // in the rounds after it.
    for (const char* code : {"a", "b", "c"}) tips->tip(code, {}, TipConfig{.closable = false});
    Names announced;
    bool settled = true;
    auto listening = tips->on(TipEvent::ON_TIP_CLOSED, [&](TipEvent& event) {
      announced.push_back(event.code());
      // Stays true only if every announced code has already left the queue when its event arrives.
      settled = settled && !tips->queued(event.code());
    });
    c.leave();
    EXPECT_EQ(announced, c.announced);
    EXPECT_TRUE(settled);
  }
}

TEST_F(TutorialManagerTest, AListenerMayQueueTheNextTipWhenOneCloses) {
  tips->tip("a", {}, TipConfig{.closable = false});
  auto listening = tips->on(TipEvent::ON_TIP_CLOSED, [&](TipEvent& event) {
    // The check on the code matters: without it, the closing of "b" would queue "b" again.
    if (event.code() == "a") tips->tip("b", {}, TipConfig{.closable = false});
  });
  closeBubble();
  EXPECT_EQ(codes(), (Names{"b"}));
  EXPECT_TRUE(tips->queueStarted());
  EXPECT_EQ(tips->currentTipName(), "b");
}

TEST_F(TutorialManagerTest, StepsThroughTheQueueWithinItsEnds) {
  for (const char* code : {"a", "b", "c"}) tips->tip(code);
  // Already at the first tip, so this does nothing, like the third nextTip() below: positions run
  // from 1 to 3 and do not wrap.
  tips->prevTip();
  EXPECT_EQ(tips->currentPosition(), 1);
  // Holding the first bubble keeps it alive, so its closed state can still be read after the queue
  // has moved on.
  auto firstBubble = tips->popup();
  tips->nextTip();
  tips->nextTip();
  tips->nextTip();
  EXPECT_EQ(tips->currentPosition(), 3);
  EXPECT_EQ(tips->currentTipName(), "c");
  EXPECT_NE(tips->popup(), firstBubble) << "each step makes a new bubble";
  EXPECT_TRUE(firstBubble->closed());
}

TEST_F(TutorialManagerTest, TheHelpPageListsLocalCodesFirstAndOnlyTipsWithAHeader) {
  storage->setVar(TutorialManager::kClosedTipsKey, Json{{"c", 1}, {"gone", 1}});
  tips = makeQueue();
  signedIn = true;
  // This request starts the load; without it there would be no call to answer.
  tips->tip("e");
  const Json closed = Json::array({"a"});
  answer("tip.getClosedTips", &closed);
  // Device codes come before the server's. "gone" has no language entry, so it appears among the
  // codes but not in getClosedTips(), which leaves two of three.
  EXPECT_EQ(tips->getClosedTipCodes(), (Names{"c", "gone", "a"}));
  auto listed = tips->getClosedTips();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].name, "Header c");
  EXPECT_EQ(listed[1].description, "Text of a");
}

}  // namespace
}  // namespace qv
