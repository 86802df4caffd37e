/*
 * Checks how a gamble event reads its remaining seconds and what the manager announces once a
 * gamble is played.
 */
#include "market/gamble/GambleManager.h"

#include <gtest/gtest.h>

#include "market/gamble/GambleEvent.h"

namespace qv {
namespace {

TEST(GambleEvent, TakesTheWholeSecondsLeftOrZero) {
  struct Case {
    Json params;
    int seconds;
  };
  // Fractions are dropped toward zero, so -30.5 becomes -30 and negative values pass. A missing or
  // non-numeric value gives 0, and 1e12 stops at the largest int.
  const Case cases[] = {{{{"remainSeconds", 5400.9}}, 5400},
                        {{{"remainSeconds", 0}}, 0},
                        {Json::object(), 0},
                        {{{"remainSeconds", "soon"}}, 0},
                        {{{"remainSeconds", 1e12}}, 2147483647},
                        {{{"remainSeconds", -30.5}}, -30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params.dump());
    GambleEvent event(GambleEvent::ON_GAMBLE_TIME_SYNC.name(), c.params);
    EXPECT_EQ(event.remainSeconds, c.seconds);
    auto copy = event.clone();
    EXPECT_EQ(static_cast<GambleEvent&>(*copy).remainSeconds, c.seconds);
  }
}

TEST(GambleManager, AGambleAnnouncesSixHoursAtOnce) {
  auto manager = std::make_shared<GambleManager>();
  std::vector<int> heard;
  auto listening = manager->on(GambleEvent::ON_GAMBLE_PLAY,
                               [&](GambleEvent& event) { heard.push_back(event.remainSeconds); });
  manager->gamblePlayed();
  // Six hours are 6 * 3600 = 21600 seconds, heard exactly once and before gamblePlayed() returns.
  EXPECT_EQ(heard, std::vector<int>{21600});
}

}  // namespace
}  // namespace qv
