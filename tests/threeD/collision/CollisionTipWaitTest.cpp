#include <gtest/gtest.h>

#include "game/tutorial/TipEvent.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "platform/display/BitmapData.h"
#include "threeD/collision/CollisionFixture.h"
#include "ui/popups/SmallPopup.h"

namespace qv {
namespace {

// The collision display of the tutorial on the real tip request and tip queue: it waits for each
// of its tips until the player presses the tip's continue button.
class CollisionTipWaitTest : public test::CollisionFixture {
 protected:
  CollisionTipWaitTest() {
    SmallPopup::resetForTesting();
    // The tips' pictures are in the library, so no bubble goes to the network.
    for (const char* picture : {"/data/tutorial/combo_effect.jpg", "/data/tutorial/summed_attributes.jpg",
                                "/data/tutorial/damage_calculation.jpg"})
      images_->put(picture, BitmapData::create(200, 100));
    tips_ = std::make_shared<TutorialManager>(TutorialManager::Config{
        .signedIn = [] { return false; },
        .hasEntry = [this](const std::string&) { return withTexts_; },
        .call = [](const std::string&, const Json&, std::function<void(const Json*)>) {}});
    AppManager::managers().set<TutorialManager>(tips_);
    manager_->switches.tutorialCollisionTips = true;
    manager_->switches.tutorialComboTips = true;
  }
  ~CollisionTipWaitTest() override {
    tips_->stopQueue();
    SmallPopup::resetForTesting();
  }

  std::shared_ptr<CardCollision> duel() {
    return run({{card("h1", {{"damage", 5}})}, {card("o1", {{"damage", 3}})}}, nullptr,
               CollisionRegistration::queueTip);
  }
  // The player presses the continue button of the tip on screen.
  void pressContinue() {
    ASSERT_TRUE(tips_->popup());
    tips_->popup()->closeByUI();
    advanceMs(1000);
  }

  std::shared_ptr<TutorialManager> tips_;
  bool withTexts_ = true;
};

TEST_F(CollisionTipWaitTest, EachTipHoldsTheDisplayUntilItsContinueButtonIsPressed) {
  auto display = duel();
  for (const char* code : {CardCollision::kComboTip, CardCollision::kSumsTip, CardCollision::kMergeTip}) {
    SCOPED_TRACE(code);
    advanceMs(20000);
    EXPECT_EQ(tips_->currentTipName(), code);
    EXPECT_FALSE(display->collisionClosed()) << "waiting";
    pressContinue();
  }
  EXPECT_TRUE(display->collisionClosed()) << "the last tip closes it without the pause";
  advanceMs(2000);
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(tips_->listenerCount(TipEvent::ON_TIP_CLOSED.name()), 0u) << "no wait is left behind";
}

TEST_F(CollisionTipWaitTest, ATipTheQueueDoesNotTakeHoldsNothing) {
  withTexts_ = false;
  auto display = duel();
  advanceMs(20000);
  EXPECT_TRUE(display->collisionClosed());
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(tips_->listenerCount(TipEvent::ON_TIP_CLOSED.name()), 0u);
}

TEST_F(CollisionTipWaitTest, TheQueueStoppedUnderAWaitingTipLetsTheDisplayGoOn) {
  auto display = duel();
  advanceMs(20000);
  ASSERT_EQ(tips_->currentTipName(), CardCollision::kComboTip);
  tips_->stopQueue();  // as the battle's collision or end does
  advanceMs(100);
  EXPECT_EQ(tips_->currentTipName(), CardCollision::kSumsTip);
}

}  // namespace
}  // namespace qv
