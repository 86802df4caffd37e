/*
 * Checks when the way out of a stalled connection is offered and when it is withdrawn. The screens
 * here only count: an offer stores its two callbacks for the test to call as the player would, and
 * returns a function that counts the closing. Time is the loop's, so the wait is stepped to the
 * millisecond.
 */
#include "core/app/ConnectionWaitExit.h"

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ConnectionFixture.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// A server that stops answering: a few seconds under the "Connecting ..." box, then the offer to
// leave or pick another server; the offer goes when the link is back.
class ConnectionWaitExitTest : public test::ConnectionFixture {
 protected:
  ConnectionWaitExitTest() {
    AppManager::switches().exitProcedure = [this] { ++exits; };
    screens.offerExitWhileConnecting = [this](std::function<void()> exit, std::function<void()> pick) {
      ++offers;
      offeredExit = std::move(exit);
      offeredPick = std::move(pick);
      return [this] { ++closes; };
    };
  }
  // The procedure lives in static switches and refers to this fixture, so it must not outlast it.
  ~ConnectionWaitExitTest() override { AppManager::switches().exitProcedure = nullptr; }

  StartUpScreens screens;
  int offers = 0, closes = 0, exits = 0, picks = 0;
  std::function<void()> offeredExit, offeredPick;
};

TEST_F(ConnectionWaitExitTest, ALostServerOffersExitAfterAFewSecondsUntilTheLinkIsBack) {
  open();
  ConnectionWaitExit wait(connection, screens, [this] { ++picks; });
  EXPECT_EQ(offers, 0) << "a confirmed link needs no way out";
  network.last().peerClose();
  ASSERT_TRUE(connection->waiterOpen());
  // One millisecond short of the limit nothing is offered; the next one brings the offer.
  loop().advance(std::chrono::milliseconds(ConnectionWaitExit::kOfferAfterMs - 1));
  EXPECT_EQ(offers, 0);
  loop().advance(1ms);
  ASSERT_EQ(offers, 1);
  EXPECT_TRUE(wait.offered());
  loop().advance(30s);
  EXPECT_EQ(offers, 1) << "one offer while the wait lasts";
  ASSERT_TRUE(offeredExit);
  offeredExit();
  EXPECT_EQ(exits, 1);
  // The event is dispatched by hand, standing for a renewed session, and is enough to close the
  // offer.
  ConnectionEvent back(ConnectionEvent::ON_SESSION_RENEWED.name());
  connection->dispatchEvent(back);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(wait.offered());
}

TEST_F(ConnectionWaitExitTest, AFirstConnectionThatHangsOffersThePickerToo) {
  // Nothing answers this connect, so the wait is already running when the watcher is created.
  connection->connect();
  ConnectionWaitExit wait(connection, screens, [this] { ++picks; });
  loop().advance(std::chrono::milliseconds(ConnectionWaitExit::kOfferAfterMs));
  ASSERT_EQ(offers, 1);
  ASSERT_TRUE(offeredPick);
  offeredPick();
  EXPECT_EQ(picks, 1);
  // Choosing another server ends the offer too, without any event from the link.
  EXPECT_FALSE(wait.offered());
}

}  // namespace
}  // namespace qv
