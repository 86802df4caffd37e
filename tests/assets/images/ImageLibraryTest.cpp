/*
 * Drives the downloading image library with a hand-answered client and virtual time, so each run,
 * pause and reload round happens just when a test says so. A path goes from a load call into the
 * pool, and from there it is held, retried after a pause, or given up. Callbacks wait for that
 * outcome, and the tests record them by name to check their order and number. Later tests cover
 * what leaves memory: decoded pictures and downloaded files have separate budgets, and a picture
 * without its bitmap can be decoded again from its file.
 */
#include "assets/images/ImageLibrary.h"

#include <gtest/gtest.h>

#include "assets/images/ImageLibraryEvent.h"
#include "assets/support/ManualHttpClient.h"
#include "assets/support/TestPictures.h"
#include "core/net/UiHooks.h"
#include "platform/lifetime/FreedMemory.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

const std::string kHost = "cdn.test";
// The client's log and its answers go by full address, so this must match what the pool builds
// from host and path.
std::string urlOf(const std::string& path) {
  return "http://" + kHost + path;
}
const std::string kArt = "/data/card/art/fireball.jpg";
const std::string kFrame = "/data/card/frame/card-frame-gold.png";
const std::string kIcon = "/data/card/icon/hp_icon.png";

class ImageLibraryTest : public test::VirtualLoopTest {
 protected:
  ImageLibraryTest() {
    // The hook captures this fixture, so the destructor must remove it before a later warning
    // could reach a destroyed object.
    UiHooks::install({.warn = [this](const std::string& message) { warnings.push_back(message); }});
    // Three reload rounds after the first run mean a path that keeps failing is requested four
    // times in all.
    library = ImageLibrary::create({.pool = {.http = http, .host = kHost}, .maxReloadRounds = 3});
    nothing =
        library->on(ImageLibraryEvent::ON_NOTHING_TO_LOAD, [this](ImageLibraryEvent&) { ++nothingToLoad; });
  }
  ~ImageLibraryTest() override { UiHooks::resetForTesting(); }

  // The name is captured by value because the callback may run long after the argument has gone.
  ImageLibrary::Callback note(const std::string& name) {
    return [this, name] { calls.push_back(name); };
  }
  // Answers with a square PNG. Decoded at four bytes a pixel, the default side of 4 takes 64
  // bytes, the figure the memory budget tests count on.
  bool answer(const std::string& path, int side = 4) {
    return http->complete(urlOf(path), test::pngBytes(side, side));
  }
  bool miss(const std::string& path) { return http->fail(urlOf(path), 404); }

  // Shared by every library a test makes, so the request log continues when a test replaces the
  // one from the constructor.
  std::shared_ptr<test::ManualHttpClient> http = std::make_shared<test::ManualHttpClient>();
  std::shared_ptr<ImageLibrary> library;
  Subscription nothing;
  int nothingToLoad = 0;
  std::vector<std::string> calls, warnings;
};

TEST_F(ImageLibraryTest, NothingToLoadWhileIdleCallsEveryWaitingCallbackBeforeReturning) {
  // With nothing to wait for, the callback runs inside the call itself; the loop is not advanced
  // before the check.
  library->loadMore(std::vector<std::string>{}, note("empty"));
  EXPECT_EQ(calls, std::vector<std::string>{"empty"});
  EXPECT_EQ(nothingToLoad, 1);

  library->loadMore(std::vector<std::string>{kArt}, note("art"));
  answer(kArt);
  EXPECT_EQ(calls, (std::vector<std::string>{"empty", "art"}));
  library->loadMore(std::vector<std::string>{kArt}, note("held"));  // held already, nothing under way
  EXPECT_EQ(calls.back(), "held");
  EXPECT_EQ(http->requestCount(urlOf(kArt)), 1);
}

TEST_F(ImageLibraryTest, ABatchOfHeldPathsDuringARunWaitsForTheRunsEnd) {
  library->loadMore(std::vector<std::string>{kArt}, note("first"));
  answer(kArt);
  library->loadMore(std::vector<std::string>{kFrame}, note("frame"));
  // This path is already held, but a run is under way, so its callback joins the waiting ones
  // instead of running at once, and no event is sent.
  library->loadMore(std::vector<std::string>{kArt}, note("held"));
  EXPECT_TRUE(calls == std::vector<std::string>{"first"});
  EXPECT_EQ(nothingToLoad, 0);
  answer(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "frame", "held"}));  // one pass, in order
}

TEST_F(ImageLibraryTest, ItemsArePathsOrObjectsWithAnImageAndOutsideAddressesAreSkipped) {
  // Two requests come of these eight items: the plain path and the object's image. The repeated
  // path is asked for once, while the object without an image, the empty text, the full addresses
  // and the number are passed over.
  Json items = Json::array({kArt,
                            {{"image", kFrame}},
                            {{"name", "no image"}},
                            "",
                            "http://elsewhere/x.png",
                            "https://elsewhere/y.png",
                            kArt,
                            7});
  library->loadMoreItems(items, note("batch"));
  EXPECT_EQ(http->requested(), (std::vector<std::string>{urlOf(kArt), urlOf(kFrame)}));
  answer(kArt);
  answer(kFrame);
  EXPECT_EQ(calls, std::vector<std::string>{"batch"});
  EXPECT_FALSE(library->getBitmapData("http://elsewhere/x.png"));
}

TEST_F(ImageLibraryTest, CopiesAreTheCallersAndTheReferenceIsShared) {
  library->loadMore(std::vector<std::string>{kArt});
  answer(kArt, 6);
  auto copy = library->getBitmapData(kArt);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, library->getBitmapDataRef(kArt));
  EXPECT_NE(copy, library->getBitmapData(kArt));
  EXPECT_EQ(library->getBitmapDataRef(kArt), library->getBitmapDataRef(kArt));
  // Disposing a copy must leave the library's picture usable, since other callers share that one.
  copy->dispose();
  EXPECT_EQ(library->getBitmapDataRef(kArt)->width(), 6);
  EXPECT_FALSE(library->getBitmapData(kFrame));
  // 6 x 6 pixels at 4 bytes each give 144. The copies handed out above add nothing to the figure.
  EXPECT_EQ(library->heldBytes(), 6u * 6 * 4);
}

TEST_F(ImageLibraryTest, LoadImageCallsBackWhenThePathIsHeldAndNotOnFailure) {
  library->loadImage(kIcon, note("icon"));
  library->loadImage(kIcon, note("again"));
  // The second call for a pending path adds its callback without a second request.
  EXPECT_EQ(http->requestCount(urlOf(kIcon)), 1);
  miss(kIcon);
  EXPECT_TRUE(calls.empty());
  loop().advance(2s);  // the reload round asks again; the callbacks waited
  answer(kIcon);
  EXPECT_EQ(calls, (std::vector<std::string>{"icon", "again"}));
  library->loadImage(kIcon, note("held"));
  EXPECT_EQ(calls.back(), "held");
}

// A caller waiting for one picture hears when it is given up as well, and finds it missing.
TEST_F(ImageLibraryTest, LoadImageCallsBackOnceThePathIsGivenUp) {
  struct Case {
    const char* how;
    std::string path;
    int misses;  // 404s answered, one a round; -1: refused with a 403
  };
  for (const Case& c :
       {Case{"after the last round", kIcon, 4}, Case{"refused", kArt, -1},
        Case{"an outside address", "http://elsewhere.test/a.png", 0}, Case{"no path", "", 0}}) {
    SCOPED_TRACE(c.how);
    calls.clear();
    library->loadImage(c.path, note("done"));
    if (c.misses < 0) http->fail(urlOf(c.path), 403);
    // With four misses, the first ends the initial run and the other three end the reload rounds.
    // The callback must still be waiting before each miss and runs on the fourth.
    for (int round = 0; round < c.misses; ++round) {
      EXPECT_TRUE(calls.empty()) << round;
      miss(c.path);
      loop().advance(2s);
    }
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_FALSE(library->hasData(c.path));
    // Enough time for several more rounds, to show that giving up leaves no retry behind.
    loop().advance(10s);
    EXPECT_EQ(calls.size(), 1u) << "called once";
  }
}

TEST_F(ImageLibraryTest, CancelWithdrawsAQueuedPathButNotOneUnderWay) {
  std::vector<std::string> paths;
  // The pool runs 12 transfers at once, so of these 13 paths the last one, index 12, stays in the
  // queue.
  for (int i = 0; i < 13; ++i) paths.push_back("/data/card/art/card" + std::to_string(i) + ".jpg");
  library->loadMore(paths, note("batch"));
  library->cancel(paths[0]);   // under way: no effect
  library->cancel(paths[12]);  // still queued: withdrawn
  EXPECT_FALSE(library->isPending(paths[12]));
  for (int i = 0; i < 12; ++i) answer(paths[i]);
  EXPECT_TRUE(library->hasData(paths[0]));
  EXPECT_EQ(http->requestCount(urlOf(paths[12])), 0);
  // The batch ends after 12 answers: a withdrawn path no longer holds back its callback.
  EXPECT_EQ(calls, std::vector<std::string>{"batch"});
  // An empty list is accepted as well.
  library->cancelMore({});
}

TEST_F(ImageLibraryTest, AFailedPathIsAskedForAgainTwoSecondsAfterTheRunAndItsBatchWaits) {
  library->loadMore(std::vector<std::string>{kArt, kFrame}, note("batch"));
  answer(kArt);
  miss(kFrame);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(library->reloadScheduled());
  EXPECT_EQ(library->reloadingList(), std::vector<std::string>{kFrame});
  // One millisecond short of the pause: no second request yet. The next step completes the two
  // seconds and the request goes out.
  loop().advance(1999ms);
  EXPECT_EQ(http->requestCount(urlOf(kFrame)), 1);
  loop().advance(1ms);
  EXPECT_EQ(http->requestCount(urlOf(kFrame)), 2);
  answer(kFrame);
  EXPECT_EQ(calls, std::vector<std::string>{"batch"});
  EXPECT_FALSE(library->reloadScheduled());
}

TEST_F(ImageLibraryTest, ARunEndingDuringThePauseReplacesTheLeftoversAndReleasesTheBatches) {
  library->loadMore(std::vector<std::string>{kFrame}, note("frame"));
  miss(kFrame);
  // Starts a run while the frame waits for its retry. When this run ends without failures, its
  // empty list of leftovers replaces the one naming the frame, so the frame is not asked for again
  // and both batches are released.
  library->loadMore(std::vector<std::string>{kArt}, note("art"));  // a new run during the 2 s pause
  answer(kArt);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "art"}));
  EXPECT_TRUE(library->reloadingList().empty());
  // The timer set by the first failure still fires. It finds an empty list, which counts as
  // nothing to load and sends the event once.
  loop().advance(2s);  // the round that follows requests nothing
  EXPECT_EQ(http->requestCount(urlOf(kFrame)), 1);
  EXPECT_EQ(nothingToLoad, 1);
}

TEST_F(ImageLibraryTest, APathThatNeverLoadsIsGivenUpAfterTheLastRoundAndTheBatchGoesOn) {
  library->loadMore(std::vector<std::string>{kArt, kFrame}, note("batch"));
  answer(kArt);
  for (int round = 0; round < 3; ++round) {
    miss(kFrame);
    EXPECT_TRUE(calls.empty()) << round;
    loop().advance(2s);
  }
  miss(kFrame);  // the fourth try: the first and three rounds
  EXPECT_EQ(calls, std::vector<std::string>{"batch"});
  EXPECT_FALSE(library->reloadScheduled());
  loop().advance(10s);
  EXPECT_EQ(http->requestCount(urlOf(kFrame)), 4);
  EXPECT_FALSE(library->getBitmapData(kFrame));

  // Giving up is not remembered against the path: a new request starts over, here with the fifth
  // transfer.
  library->loadMore(std::vector<std::string>{kFrame}, note("later"));  // asked for anew: tried again
  EXPECT_EQ(http->requestCount(urlOf(kFrame)), 5);
  answer(kFrame);
  EXPECT_EQ(calls.back(), "later");
}

TEST_F(ImageLibraryTest, AnUndecodablePictureIsReportedOnceRetriedBoundedlyAndThenLetGo) {
  library->loadMore(std::vector<std::string>{kArt, kFrame}, note("batch"));
  answer(kArt);
  for (int attempt = 0; attempt < 4; ++attempt) {
    // The transfer itself succeeds but the bytes are no picture. That counts as a failed try, so
    // it goes through the same four tries as a 404, with the warning given on the first alone.
    ASSERT_TRUE(http->complete(urlOf(kFrame), "<html>502 Bad Gateway</html>")) << attempt;
    loop().advance(2s);
  }
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(calls, std::vector<std::string>{"batch"});
  EXPECT_EQ(http->requestCount(urlOf(kFrame)), 4);
  EXPECT_FALSE(library->hasData(kFrame));
}

TEST_F(ImageLibraryTest, ASecurityFailureDropsThePathAndTheBatchEndsWithTheRun) {
  library->loadMore(std::vector<std::string>{kArt, kFrame}, note("batch"));
  // Unlike a 404, a 403 takes the path out of the pending ones at once, with no retry. The batch
  // still waits for the other picture in the run.
  http->fail(urlOf(kFrame), 403);
  EXPECT_FALSE(library->isPending(kFrame));
  answer(kArt);
  EXPECT_EQ(calls, std::vector<std::string>{"batch"});
  loop().advance(5s);
  EXPECT_EQ(http->requestCount(urlOf(kFrame)), 1);
  EXPECT_FALSE(library->getBitmapData(kFrame));
}

TEST_F(ImageLibraryTest, PutAndFillHoldOnlyPicturesWithAWidth) {
  library->loadImage(kIcon, note("icon"));
  // Neither a null nor a disposed bitmap has a width, so both are ignored: the path stays pending
  // and its callback goes on waiting.
  library->put(kIcon, nullptr);
  auto disposed = BitmapData::create(3, 3);
  disposed->dispose();
  library->put(kIcon, disposed);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(library->isPending(kIcon));
  // The bitmap is taken and releases the waiting callback although the download was never
  // answered. The number under the other path is skipped.
  library->fill({{kIcon, Value(BitmapData::create(2, 2))}, {kArt, Value(5)}});
  EXPECT_EQ(calls, std::vector<std::string>{"icon"});
  EXPECT_TRUE(library->hasData(kIcon));
  EXPECT_FALSE(library->hasData(kArt));
}

// Each 4 x 4 picture holds 64 bytes of pixels; the budget holds two of them.
TEST_F(ImageLibraryTest, PastItsBudgetTheLeastRecentlyUsedPictureNothingShowsGoesFirst) {
  library = ImageLibrary::create({.pool = {.http = http, .host = kHost}, .memoryBudget = 150});
  auto put = [this](const std::string& path) { library->put(path, BitmapData::create(4, 4)); };
  put(kArt);
  put(kFrame);
  library->getBitmapDataRef(kArt);  // read: the frame is now the older one
  // 64 + 64 + 64 = 192 is over 150, so one picture has to go. Reading the art made it newer than
  // the frame, so the frame goes and 128 bytes remain.
  put(kIcon);
  EXPECT_TRUE(library->hasData(kArt));
  EXPECT_FALSE(library->hasData(kFrame));
  EXPECT_EQ(library->heldBytes(), 128u);

  // A picture still shown, by reference or through a copy's shared pixels, is not let go.
  auto shown = library->getBitmapDataRef(kArt);
  auto copy = library->getBitmapData(kIcon);
  put(kFrame);
  EXPECT_TRUE(library->hasData(kArt));
  EXPECT_TRUE(library->hasData(kIcon));
  EXPECT_EQ(library->heldBytes(), 192u) << "over the budget while every picture is shown";
  shown.reset();
  copy.reset();
  // Trimming happens on this put, not when the holders above were reset. The art was read before
  // the icon, so it goes first; one removal brings 192 down to 128, within the budget.
  put(kFrame);
  EXPECT_FALSE(library->hasData(kArt));
  EXPECT_EQ(library->heldCount(), 2u);

  // Asked for again, a let-go picture loads again.
  library->loadMore(std::vector<std::string>{kArt}, note("again"));
  EXPECT_TRUE(answer(kArt));
  EXPECT_EQ(calls, std::vector<std::string>{"again"});
}

TEST_F(ImageLibraryTest, ADownloadedPictureNothingHoldsGoesWithFreedMemoryAndDecodesAgainFromItsFile) {
  library->loadMore(std::vector<std::string>{kArt, kFrame, kIcon});
  EXPECT_TRUE(answer(kArt, 4));
  EXPECT_TRUE(answer(kFrame, 6));
  EXPECT_TRUE(answer(kIcon));
  auto shown = library->getBitmapDataRef(kFrame);
  // Replacing the picture cuts it off from its downloaded file. Letting it go would lose it for
  // good, so it has to stay in memory.
  library->put(kIcon, BitmapData::create(2, 2));  // made here: its downloaded file no longer shows it
  FreedMemory::returnToSystem();
  EXPECT_EQ(library->heldCount(), 2u) << "the shown picture and the one with no file stay";
  EXPECT_EQ(library->getBitmapDataRef(kIcon)->width(), 2);

  // The art has no bitmap in memory now, yet it still counts as present because its file can be
  // decoded.
  ASSERT_TRUE(library->hasData(kArt));
  EXPECT_EQ(library->getBitmapData(kArt)->width(), 4);
  EXPECT_EQ(library->heldCount(), 2u) << "a copy alone does not hold it again";
  EXPECT_EQ(library->getBitmapDataRef(kArt)->width(), 4);
  EXPECT_EQ(library->heldCount(), 3u);
  library->loadMore(std::vector<std::string>{kArt}, note("held"));
  EXPECT_EQ(calls, std::vector<std::string>{"held"});
  EXPECT_EQ(http->requested().size(), 3u) << "nothing downloaded again";
}

TEST_F(ImageLibraryTest, PastTheirBudgetTheFilesOfLetGoPicturesGoAndThosePicturesLoadAgain) {
  // One byte is less than any picture file, so the files are over the budget from the first
  // download on.
  library = ImageLibrary::create({.pool = {.http = http, .host = kHost}, .fileBudget = 1});
  library->loadMore(std::vector<std::string>{kArt, kFrame});
  EXPECT_TRUE(answer(kArt));
  EXPECT_TRUE(answer(kFrame));
  // Drops both bitmaps, leaving just their files. These are now open to trimming, and by the end
  // of the next load they are gone too.
  FreedMemory::returnToSystem();
  library->loadMore(std::vector<std::string>{kIcon});
  EXPECT_TRUE(answer(kIcon));
  EXPECT_FALSE(library->hasData(kArt));
  EXPECT_FALSE(library->hasData(kFrame));
  EXPECT_TRUE(library->hasData(kIcon)) << "a held picture keeps its file";
  library->loadMore(std::vector<std::string>{kArt}, note("again"));
  EXPECT_TRUE(answer(kArt));
  EXPECT_EQ(calls, std::vector<std::string>{"again"});
}

TEST_F(ImageLibraryTest, ABatchOverTheBudgetIsWholeForItsCallbacks) {
  library = ImageLibrary::create({.pool = {.http = http, .host = kHost}, .memoryBudget = 100});
  const std::vector<std::string> paths{kArt, kFrame, kIcon};
  std::size_t seen = 0;
  // The three pictures take 192 bytes against a budget of 100. Trimming during the run would leave
  // the callback with fewer than it asked for, so it has to wait until the callbacks have run.
  library->loadMore(paths, [&] {
    for (const auto& path : paths) seen += library->hasData(path);
  });
  for (const auto& path : paths) EXPECT_TRUE(answer(path));
  EXPECT_EQ(seen, 3u);
  EXPECT_LE(library->heldBytes(), 100u) << "trimmed once the batch is served";
  EXPECT_TRUE(library->hasData(kIcon)) << "the last one loaded stays";
}

TEST_F(ImageLibraryTest, ACallbackMayDropTheLibrary) {
  std::weak_ptr<ImageLibrary> weak = library;
  // Drops the fixture's reference while the library is still going through its callbacks. The
  // second one must run all the same, and nothing may keep the library alive afterwards.
  library->loadMore(std::vector<std::string>{kArt}, [this] { library.reset(); });
  library->loadMore(std::vector<std::string>{kFrame}, note("second"));
  answer(kArt);
  answer(kFrame);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(ImageLibraryTest, DestroyReleasesEverythingAndTakesNoMoreRequests) {
  library->loadMore(std::vector<std::string>{kArt}, note("batch"));
  // Ends the transfer under way and discards the waiting callback without calling it. The later
  // load is neither sent nor called back.
  library->destroy();
  EXPECT_EQ(http->activeTransfers(), 0u);
  library->loadMore(std::vector<std::string>{kFrame}, note("late"));
  loop().advance(3s);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(http->requested().size(), 1u);
}

}  // namespace
}  // namespace qv
