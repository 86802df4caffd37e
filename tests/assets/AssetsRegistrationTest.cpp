/*
 * Checks that installing the asset wiring makes the managers create an embedded library, and gives
 * the store filter a default load function that finds the library when called. The test calls that
 * function before a library exists, creates one in start order, then swaps in another with a
 * hand-driven client to see what is requested.
 */
#include "assets/AssetsRegistration.h"

#include <gtest/gtest.h>

#include "assets/images/EmbeddedImageLibrary.h"
#include "assets/images/ImageResources.h"
#include "assets/support/ManualHttpClient.h"
#include "core/app/AppManager.h"
#include "core/store/ImageLoaderOnListStoreFilter.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

class AssetsRegistrationTest : public test::VirtualLoopTest {
 protected:
  ~AssetsRegistrationTest() override {
    // These settings are static and outlive the fixture; left in place, they would carry over into
    // later tests.
    ImageLoaderOnListStoreFilter::setDefaultLoadMore({});
    AppManager::resetForTesting();
  }
};

TEST_F(AssetsRegistrationTest, TheStartMakesTheEmbeddedLibraryAndTheStoreFilterLoadsThroughIt) {
  AssetsRegistration::install();
  auto& managers = AppManager::managers();
  int done = 0;
  ImageLoaderOnListStoreFilter::defaultLoadMore()({"/data/card/art/fireball.jpg"}, [&] { ++done; });
  EXPECT_EQ(done, 1);  // no library yet: nothing to wait for

  managers.createInStartOrder();
  ASSERT_TRUE(std::dynamic_pointer_cast<EmbeddedImageLibrary>(managers.get<ImageLibrary>()));
  EXPECT_TRUE(managers.get<ImageLibrary>()->hasData("/data/card/art/fireball.jpg"));

  auto http = std::make_shared<test::ManualHttpClient>();
  // The load function was installed before this swap, yet its requests reach the new client: it
  // looks the library up anew.
  managers.set<ImageLibrary>(
      EmbeddedImageLibrary::create({.pool = {.http = http, .host = "cdn.test"}}, ImageResources::assetMap()));
  ImageLoaderOnListStoreFilter::defaultLoadMore()({"/data/card/art/fireball.jpg", "/data/card/art/late.jpg"},
                                                  [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(http->requested(), std::vector<std::string>{"http://cdn.test/data/card/art/late.jpg"});
  // A 403 is final, so the batch ends here with no reload round.
  http->fail("http://cdn.test/data/card/art/late.jpg", 403);
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace qv
