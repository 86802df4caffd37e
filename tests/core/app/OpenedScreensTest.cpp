/*
 * Notes pages and windows under their class names and checks the report's text, both filled and
 * after a reset.
 */
#include "core/app/OpenedScreens.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(OpenedScreensTest, ReportsEachPageAndWindowClassOnceInNameOrder) {
  OpenedScreens::resetForTesting();
  for (const char* page : {"MarketPage", "HomePage", "MarketPage"}) OpenedScreens::notePage(page);
  // The first two names both come out as AlertWindow, as the wrapper and the leading namespace are
  // dropped. An inner namespace and a foreign one are kept.
  for (const char* window :
       {"qv::AlertWindow", "qv::construction::Made<qv::AlertWindow>", "std::nothing", "qv::inner::Box"})
    OpenedScreens::noteWindow(window);
  EXPECT_EQ(OpenedScreens::report(),
            "opened pages: HomePage MarketPage\n"
            "opened windows: AlertWindow inner::Box std::nothing");
  OpenedScreens::resetForTesting();
  EXPECT_EQ(OpenedScreens::report(), "opened pages:\nopened windows:");
}

}  // namespace
}  // namespace qv
