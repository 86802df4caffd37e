/*
 * Checks that overlapping waits share one progress window, which closes when as many finishes as
 * starts have arrived. The count and the window are static state of ProgressManager, so the
 * fixture resets them before and after a test.
 */
#include "ui/messages/ProgressManager.h"

#include <gtest/gtest.h>

#include "ui/boxes/BoxTest.h"
#include "ui/boxes/ProgressWindow.h"

namespace qv {
namespace {

class ProgressManagerTest : public test::BoxTest {
 protected:
  ProgressManagerTest() { ProgressManager::resetForTesting(); }
  ~ProgressManagerTest() override {
    // The window is destroyed before the reset, while the manager can still hand it out.
    if (auto window = ProgressManager::window()) window->destroy();
    ProgressManager::resetForTesting();
  }
};

TEST_F(ProgressManagerTest, OverlappingWaitsShareOneWindowUntilTheLastEnds) {
  auto first = ProgressManager::start();
  auto second = ProgressManager::start();
  EXPECT_EQ(first, second);
  EXPECT_EQ(ProgressManager::count(), 2);
  EXPECT_EQ(WindowManager::topModalWindow(), first);
  ProgressManager::finish();
  EXPECT_FALSE(first->closed());
  ProgressManager::finish();
  EXPECT_TRUE(first->closed());
  EXPECT_EQ(ProgressManager::window(), nullptr);
  auto later = ProgressManager::start();
  // The test still holds the first window, so the new one cannot reuse its address and comparing
  // pointers is reliable.
  EXPECT_NE(later, first) << "a later wait gets a new window";
  EXPECT_FALSE(later->closed());
}

// Extra finishes must stop at 0. If two of them left the count at -2, the two starts would only
// bring it back to 0 while both waits were running.
TEST_F(ProgressManagerTest, AFinishWithoutItsStartCannotCloseALaterWaitEarly) {
  ProgressManager::finish();
  ProgressManager::finish();
  EXPECT_EQ(ProgressManager::count(), 0);
  auto first = ProgressManager::start();
  auto second = ProgressManager::start();
  ProgressManager::finish();
  EXPECT_FALSE(first->closed()) << "one wait is still running";
  ProgressManager::finish();
  EXPECT_TRUE(second->closed());
}

TEST_F(ProgressManagerTest, AWindowClosedElsewhereIsNotReused) {
  auto first = ProgressManager::start();
  first->close();
  auto second = ProgressManager::start();
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->closed());
  // Closing the window from elsewhere does not end its wait, so both starts still count.
  EXPECT_EQ(ProgressManager::count(), 2);
}

}  // namespace
}  // namespace qv
