/*
 * Exercises how the server's beast pushes travel to the screen, and how raw status data is read.
 * The fixture's push() hands a message to the router, the battle manager raises an event from it,
 * and both a test listener and the open beast page react. The page has to be open before the first
 * push, because its button and dead flag are checked after each one. The last test calls the
 * status reader directly, without page or router.
 */
#include <gtest/gtest.h>

#include "PlayHubTest.h"
#include "core/events/GameEvent.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "play/beast/SlayTheBeastPage.h"
#include "play/beast/SlayTheBeastService.h"
#include "ui/button/Button.h"

namespace qv::test {
namespace {

class BeastServiceTest : public PlayHubTest {
 protected:
  static void push(const Json& data) {
    Router(PushServices::registry())
        .route({{"type", "play.slayTheBeastService"}, {"command", "updateStats"}, {"data", data}});
  }
  static Json status(int hp, int dead) {
    return {{"opponent", {{"scaleHp", hp}, {"scaleMaxHp", 90}}},
            {"dead", dead},
            {"timeRemain", 120},
            {"count", 3}};
  }
};

// The beast's pushes are routed to its service, raised on the battle manager and heard by the beast
// page, which holds the subscription while it is open; a push that is no status changes nothing.
TEST_F(BeastServiceTest, StatusPushesReachTheBattleManagerAndTheBeastPage) {
  manager()->updateHeroList(Json::array({hero(7)}), true);
  manager()->setBattleHero(manager()->getHeroById(7));
  // Declared before the listener that captures it by reference, so it outlives that listener at
  // the end of the test.
  std::vector<Json> heard;
  auto listening = manager()->on(GameEvent::ON_UPDATE_SLAY_THE_BEAST_STATUS, [&](GameEvent& event) {
    heard.push_back(event.params ? event.params->toJson() : Json());
  });
  openInLobby(SlayTheBeastPage::kName);
  auto page = std::dynamic_pointer_cast<SlayTheBeastPage>(section()->page());
  ASSERT_TRUE(page);
  EXPECT_EQ(sentOf("play.slayTheBeast:subscribe").size(), 1u);

  push(status(40, 1));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0]["opponent"]["scaleHp"], 40);
  EXPECT_TRUE(page->beastDead());
  EXPECT_TRUE(page->fightButton()->disabled());
  push(status(90, 0));
  EXPECT_FALSE(page->fightButton()->disabled());

  // Three ways to be no status: a bare string, a word where a number belongs, and a number far
  // beyond the range of int.
  for (const Json& odd : {Json("dead"), Json{{"opponent", {{"scaleHp", "lots"}}}}, Json{{"dead", 1e300}}})
    push(odd);
  // The two events are those of the valid pushes with 40 and 90 points.
  EXPECT_EQ(heard.size(), 2u) << "odd statuses are refused before anything hears them";
  EXPECT_FALSE(page->beastDead());

  SectionManager::moveToPage(PageNames::kPlayPage);
  settle();
  EXPECT_EQ(sentOf("play.slayTheBeast:unsubscribe").size(), 1u);
}

TEST(BeastStatusTest, ReadsWholeNumbersAndFlags) {
  auto status = BeastStatus::read({{"opponent", {{"scaleHp", "12"}, {"scaleMaxHp", 90}}}, {"dead", true}});
  ASSERT_TRUE(status);
  EXPECT_EQ(status->scaleHp, 12);
  EXPECT_TRUE(status->dead);
  EXPECT_EQ(status->timeRemain, 0);
  // 1e20 is a whole number but exceeds even a 64-bit integer, so the entire status is refused
  // rather than cut down.
  EXPECT_FALSE(BeastStatus::read({{"count", 1e20}}));
}

}  // namespace
}  // namespace qv::test
