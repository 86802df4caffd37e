// Reference data whose calls are never answered: the load ends at the batch's time-out.
#include <gtest/gtest.h>

#include "core/data/DataRepository.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ConnectionFixture.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class DataRepositoryTimeoutTest : public test::ConnectionFixture {};

TEST_F(DataRepositoryTimeoutTest, CallsNeverAnsweredEndTheLoadAtTheTimeOutAndSaySo) {
  open();
  const std::size_t listening = connection->listenerCount(ConnectionEvent::ON_RPC_RESPONSE);
  auto repo = DataRepository::create({.connection = connection});
  int done = 0;
  repo->loadMultiple({{"card_frames", "card.getAllFrames"}, {"card_combos", "card.getAllCombos"}},
                     Callback([&] { ++done; }));
  loop().advance(29s);
  EXPECT_EQ(done, 0);
  loop().advance(1s);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(repo->timedOut());
  EXPECT_EQ(repo->loading(), 0);
  EXPECT_EQ(connection->listenerCount(ConnectionEvent::ON_RPC_RESPONSE), listening);  // none left waiting
}

}  // namespace
}  // namespace qv
