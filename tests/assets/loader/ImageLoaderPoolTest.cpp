/*
 * Drives the image loader pool against a hand-operated HTTP client, where a transfer finishes,
 * fails or reports progress when a test says so. Listeners attached in the fixture copy the pool's
 * events into vectors, which the tests compare with the pool's counters and the client's request
 * log. A run begins with load, passes its queue through a fixed number of transfers and ends with
 * one success event, even if downloads failed.
 */
#include "assets/loader/ImageLoaderPool.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/support/ManualHttpClient.h"
#include "assets/support/TestPictures.h"
#include "core/net/UiHooks.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

const std::string kHost = "cdn.test";
std::string urlOf(const std::string& path) {
  return "http://" + kHost + path;
}
std::string pathNumber(int i) {
  return "/data/card/art/card" + std::to_string(i) + ".jpg";
}
// The upper bound is excluded: paths(0, 30) gives numbers 0 to 29.
std::vector<std::string> paths(int from, int to) {
  std::vector<std::string> list;
  for (int i = from; i < to; ++i) list.push_back(pathNumber(i));
  return list;
}

class ImageLoaderPoolTest : public test::VirtualLoopTest {
 protected:
  ImageLoaderPoolTest() {
    UiHooks::install({.warn = [this](const std::string& message) { warnings.push_back(message); }});
    pool = ImageLoaderPool::create({.http = http, .host = kHost});
    subscriptions.push_back(pool->on(LoaderPoolEvent::ON_SUCCESS, [this](LoaderPoolEvent& e) {
      successes.push_back(e.progress);
      lastData = e.data;
    }));
    subscriptions.push_back(pool->on(LoaderPoolEvent::ON_ITEM_SUCCESS, [this](LoaderPoolEvent& e) {
      // An event without a url shows up as a question mark in the comparison; dereferencing the
      // empty optional would be undefined.
      items.push_back(e.url.value_or("?"));
      lastData = e.data;
    }));
    subscriptions.push_back(pool->on(LoaderPoolEvent::ON_ITEM_ERROR, [this](LoaderPoolEvent& e) {
      errors.push_back(e.url.value_or("?") + " " + e.error.value_or("?"));
    }));
    subscriptions.push_back(pool->on(LoaderPoolEvent::ON_PROGRESS,
                                     [this](LoaderPoolEvent& e) { progress.push_back(e.progress); }));
  }
  // The installed warn hook captures this fixture. Without the reset, a warning in a later test
  // would write to a destroyed object.
  ~ImageLoaderPoolTest() override { UiHooks::resetForTesting(); }

  // Answers the request for a path with a square PNG; different sides let a test tell two answers
  // for one path apart. The bytes are PNG although pathNumber ends in .jpg, so loading cannot
  // depend on the extension.
  bool answer(const std::string& path, int side = 4) {
    return http->complete(urlOf(path), test::pngBytes(side, side));
  }

  std::shared_ptr<test::ManualHttpClient> http = std::make_shared<test::ManualHttpClient>();
  std::shared_ptr<ImageLoaderPool> pool;
  std::vector<Subscription> subscriptions;
  // Each entry in successes is the progress figure of one ended run, so its size is the number of
  // runs that ended.
  std::vector<double> successes, progress;
  std::vector<std::string> items, errors, warnings;
  std::shared_ptr<const LoaderData> lastData;
};

TEST_F(ImageLoaderPoolTest, AnEmptyLoadEndsTheRunAtOnce) {
  pool->load();
  // The loop is not advanced in between: the event arrives inside load, and a caller has to be
  // ready for it before load returns.
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0], 100);
  EXPECT_FALSE(pool->loading());
  EXPECT_TRUE(http->requested().empty());
}

TEST_F(ImageLoaderPoolTest, RunsTwelveTransfersAtOnceAndHandsEachFinishedOneTheNext) {
  EXPECT_EQ(pool->loaders().size(), 12u);
  pool->load(paths(0, 30));
  EXPECT_TRUE(pool->loading());
  EXPECT_EQ(http->activeTransfers(), 12u);
  EXPECT_EQ(pool->urlCount(), 30);
  ASSERT_TRUE(answer(pathNumber(0)));
  EXPECT_EQ(http->requested().size(), 13u);
  // A failure frees its place just as an answer does, so the next queued path is requested: 12 at
  // the start, then 13, then 14.
  EXPECT_TRUE(http->fail(urlOf(pathNumber(1))));
  EXPECT_EQ(http->requested().size(), 14u);
  // Finished paths are counted whether they loaded or not: one answer and one failure make 2. The
  // loop below must repeat, because failed transfers make room for queued paths, which then have
  // to fail too.
  EXPECT_EQ(pool->loadedCount(), 2);
  while (http->activeTransfers() > 0) http->failAll();
  EXPECT_EQ(http->mostAtOnce(), 12u);
  EXPECT_EQ(http->requested().size(), 30u);
  ASSERT_EQ(successes.size(), 1u);
  // After the run the finished count stays at 30, while the number of paths in the run is back to
  // 0.
  EXPECT_EQ(pool->loadedCount(), 30);
  EXPECT_EQ(pool->urlCount(), 0);
  EXPECT_EQ(items, std::vector<std::string>{pathNumber(0)});
}

TEST_F(ImageLoaderPoolTest, ProgressAddsTheFinishedShareToTheSharesUnderWay) {
  pool->load(paths(0, 4));
  // Each of the four paths is worth 25 points, and half of one is 12.5.
  http->progress(urlOf(pathNumber(0)), 50, 100);
  EXPECT_DOUBLE_EQ(progress.back(), 12.5);
  http->progress(urlOf(pathNumber(1)), 10, 0);  // total not known yet: no share
  EXPECT_DOUBLE_EQ(progress.back(), 12.5);
  answer(pathNumber(0));
  EXPECT_DOUBLE_EQ(progress.back(), 25);  // its whole share, reported just before it finished
  http->progress(urlOf(pathNumber(1)), 10, 40);
  // 25 for the finished path plus a quarter of another 25, which is 6.25.
  EXPECT_DOUBLE_EQ(progress.back(), 31.25);
  pool->load(paths(4, 8));  // more paths in the same run: the figure falls
  http->progress(urlOf(pathNumber(1)), 10, 40);
  // With eight paths a share is 12.5: one finished path gives 12.5 and a quarter of another 3.125,
  // so 31.25 drops to 15.625.
  EXPECT_DOUBLE_EQ(progress.back(), 100.0 / 8 + 25.0 / 8);
  while (http->activeTransfers() > 0) http->failAll();
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0], 100);
  EXPECT_EQ(pool->progress(), 100);
  for (double figure : progress) EXPECT_TRUE(figure >= 0 && figure <= 100) << figure;
}

TEST_F(ImageLoaderPoolTest, APathTwiceInOneCallIsFetchedOnceAndInTwoCallsTwiceTheLaterWinning) {
  const std::string a = pathNumber(1), b = pathNumber(2);
  // The repeated path and the empty string are both dropped, which leaves two.
  pool->load({a, a, b, ""});
  EXPECT_EQ(http->requestCount(urlOf(a)), 1);
  EXPECT_EQ(pool->urlCount(), 2);
  answer(a, 4);
  answer(b, 4);
  pool->load({a});
  EXPECT_EQ(http->requestCount(urlOf(a)), 2);
  answer(a, 6);
  // Width 6 comes from the second answer; the first was 4 wide.
  EXPECT_EQ(pool->bitmap(a)->width(), 6);
  EXPECT_EQ(successes.size(), 2u);
}

TEST_F(ImageLoaderPoolTest, OnlyAssetPathsAreQueuedAndNoneCanNameAnotherHost) {
  // Joined straight to the host, a path starting with @ would turn the host into user information
  // and name a different server. Only the entry with a leading slash gets through.
  pool->load({"@elsewhere.example/x.png", "data/x.png", "http://elsewhere.example/y.png", "/data/a b\n.png"});
  EXPECT_EQ(http->requested(), std::vector<std::string>{"http://cdn.test/data/a%20b%0A.png"});
  EXPECT_EQ(pool->urlCount(), 1);
  http->complete(http->requested()[0], test::pngBytes(2, 2));
  // Events carry the path as the caller gave it; the escaping exists only in the request.
  EXPECT_EQ(items, std::vector<std::string>{"/data/a b\n.png"});
}

TEST_F(ImageLoaderPoolTest, CancelWithdrawsOnlyWhatStillWaitsInTheQueue) {
  // Twelve start at once, so numbers 12 and 13 are the two still waiting.
  pool->load(paths(0, 14));
  EXPECT_TRUE(pool->cancel(pathNumber(13)));
  EXPECT_FALSE(pool->cancel(pathNumber(13)));
  EXPECT_EQ(pool->urlCount(), 13);
  EXPECT_FALSE(pool->cancel(pathNumber(0)));  // under way
  EXPECT_FALSE(pool->cancel("/data/never/queued.png"));
  // Ascending order matters: number 12 is requested only after an earlier one finishes, so it is
  // under way by the time the loop reaches it.
  for (int i = 0; i < 13; ++i) answer(pathNumber(i));
  EXPECT_EQ(http->requestCount(urlOf(pathNumber(13))), 0);
  EXPECT_TRUE(pool->bitmap(pathNumber(0)));
  ASSERT_EQ(successes.size(), 1u);
}

TEST_F(ImageLoaderPoolTest, PathsAddedDuringARunAreTakenByTheTransfersStillRunning) {
  pool->load(paths(0, 2));
  pool->load(paths(2, 4));
  EXPECT_EQ(http->requested().size(), 2u);  // the idle loaders stay idle until the next run
  answer(pathNumber(0));
  EXPECT_TRUE(http->waiting(urlOf(pathNumber(2))));
  answer(pathNumber(1));
  answer(pathNumber(2));
  // Answering 0 started 2 and answering 1 started 3, so number 3 is still under way and holds the
  // run open.
  EXPECT_TRUE(successes.empty());
  answer(pathNumber(3));
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(items.size(), 4u);
}

TEST_F(ImageLoaderPoolTest, ARunOfFailuresStillEndsAndTheSuccessCarriesEverythingEverLoaded) {
  pool->load({pathNumber(1)});
  answer(pathNumber(1));
  pool->load(paths(2, 5));
  http->failAll(404);
  ASSERT_EQ(successes.size(), 2u);
  EXPECT_EQ(successes[1], 100);
  ASSERT_TRUE(lastData);
  // The second run loaded nothing, so this one entry is left from the first run: data is kept
  // across runs.
  EXPECT_EQ(lastData->size(), 1u);
  EXPECT_TRUE(lastData->count(pathNumber(1)));
  // Ordinary failures such as 404 raise neither an item error nor a warning; a caller notices them
  // by the missing entry in data.
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ImageLoaderPoolTest, ARefusalOfAccessIsASecurityError) {
  pool->load({pathNumber(1), pathNumber(2)});
  http->fail(urlOf(pathNumber(1)), 403);
  http->fail(urlOf(pathNumber(2)), 500);
  // Only the 403 is reported. The 500 ends silently but still counts towards the end of the run.
  EXPECT_EQ(errors, std::vector<std::string>{pathNumber(1) + " securityError"});
  EXPECT_EQ(successes.size(), 1u);
}

TEST_F(ImageLoaderPoolTest, ContentThatIsNoPictureIsReportedOncePerPath) {
  const std::string path = pathNumber(7);
  pool->load({path});
  // The transfer itself succeeds here; it is the decoding that fails.
  http->complete(urlOf(path), "<html>gateway error</html>");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "DecodeError:the content is not a PNG or JPEG picture from " + urlOf(path));
  EXPECT_TRUE(items.empty());
  EXPECT_FALSE(pool->bitmap(path));
  EXPECT_EQ(successes.size(), 1u);

  pool->load({path});
  http->complete(urlOf(path), "still no picture");
  // The content differs from the first time, yet the count stays at 1, because the path decides
  // whether a warning was already given.
  EXPECT_EQ(warnings.size(), 1u);
  pool->load({pathNumber(8)});
  // These eight bytes are the PNG signature with no picture behind it: a matching start alone is
  // not enough.
  http->complete(urlOf(pathNumber(8)), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(ImageLoaderPoolTest, DestroyCancelsTheTransfersAndSilencesThePool) {
  pool->load(paths(0, 20));
  pool->destroy();
  EXPECT_EQ(http->activeTransfers(), 0u);
  EXPECT_TRUE(pool->data().empty());
  EXPECT_FALSE(pool->loading());
  pool->load(paths(0, 3));
  // Still the twelve requests from before destroy; the later load asked for nothing.
  EXPECT_EQ(http->requested().size(), 12u);
  EXPECT_TRUE(successes.empty());
}

TEST_F(ImageLoaderPoolTest, AListenerMayDropThePoolWhenTheRunEnds) {
  // The fixture's pointer is the owner, so this reset can release the pool in the middle of its
  // own dispatch. The pool has to survive until that call returns, and be gone afterwards, which
  // weak checks.
  auto sub = pool->on(LoaderPoolEvent::ON_SUCCESS, [this](LoaderPoolEvent&) { pool.reset(); });
  std::weak_ptr<ImageLoaderPool> weak = pool;
  pool->load(paths(0, 2));
  answer(pathNumber(0));
  answer(pathNumber(1));
  EXPECT_FALSE(pool);
  EXPECT_TRUE(weak.expired());
}

TEST_F(ImageLoaderPoolTest, ConfiguredPathsAndListenersTakePart) {
  int ends = 0;
  auto configured = ImageLoaderPool::create({.urls = {pathNumber(1)},
                                             .success = [&](LoaderPoolEvent&) { ++ends; },
                                             .http = http,
                                             .host = kHost,
                                             .maxTransfers = 3});
  EXPECT_EQ(configured->loaders().size(), 3u);
  // Configured urls are queued at creation but wait for load.
  EXPECT_EQ(configured->urlCount(), 1);
  configured->load();
  answer(pathNumber(1));
  EXPECT_EQ(ends, 1);
  // assetPath undoes what urlOf does: the host is removed and the path remains.
  EXPECT_EQ(configured->assetPath(urlOf("/data/x.png")), "/data/x.png");
}

TEST(LoaderPoolEventTest, CopiesTheKeysItHoldsAndLeavesTheOthersUnset) {
  LoaderPoolEvent bare(LoaderPoolEvent::ON_PROGRESS);
  // NaN marks progress as unset, since 0 is a valid figure.
  EXPECT_TRUE(std::isnan(bare.progress));
  EXPECT_FALSE(bare.url);
  EXPECT_FALSE(bare.error);
  EXPECT_FALSE(bare.data);

  auto data = std::make_shared<const LoaderData>(LoaderData{{"/data/a.png", Value(1)}});
  LoaderPoolEvent full(
      LoaderPoolEvent::ON_ITEM_ERROR,
      {{"url", "/data/a.png"}, {"error", "securityError"}, {"progress", 40}, {"data", data}});
  auto copy = full.clone();
  // clone returns a base pointer; the cast shows that the copy kept its own type and was not cut
  // down to the base.
  auto* typed = dynamic_cast<LoaderPoolEvent*>(copy.get());
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->url, "/data/a.png");
  EXPECT_EQ(typed->error, "securityError");
  EXPECT_EQ(typed->progress, 40);
  // Pointer equality: the copy shares the loaded data and does not duplicate it.
  EXPECT_EQ(typed->data, data);
  EXPECT_NE(full.toString().find("LoaderPoolEvent"), std::string::npos);
  EXPECT_NE(full.toString().find("securityError"), std::string::npos);
}

}  // namespace
}  // namespace qv
