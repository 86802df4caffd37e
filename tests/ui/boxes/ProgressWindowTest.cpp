/*
 * Drives a progress window through its two bar states, busy on frame 2 and measured on frame 1,
 * and checks what moves it from one to the other: a countdown or a notice from a download source.
 * The fixture lays out a window as it opens it and keeps it in a list, so TearDown can destroy it
 * even when a test ends early. FakePool plays the download source and notifies its listeners
 * directly, while time passes by hand through the loop.
 */
#include "ui/boxes/ProgressWindow.h"

#include <gtest/gtest.h>

#include "assets/loader/ImageLoaderPool.h"
#include "assets/loader/LoaderPoolEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/event/EventDispatcher.h"
#include "support/net/FakeHttpClient.h"
#include "ui/base/ZOrder.h"
#include "ui/boxes/BoxTest.h"
#include "ui/boxes/DownloadProgress.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ScriptedLink.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// A download pool as far as the progress window follows it.
class FakePool final : public DownloadProgress {
 public:
  // The listener is copied into the handler, because it runs long after this call has returned.
  // The subscription handed back is the follower's only tie to the pool, and listeners() shows
  // whether it was let go.
  Subscription onProgress(std::function<void(double)> listener) override {
    return events_.on("progress", [listener](ProgressNotice& notice) { listener(notice.percent); });
  }
  Subscription onAllLoaded(std::function<void()> listener) override {
    return events_.on("loaded", [listener](ProgressNotice&) { listener(); });
  }
  void progress(double percent) {
    ProgressNotice notice("progress", percent);
    events_.dispatchEvent(notice);
  }
  // The 100 in this notice goes nowhere, since onAllLoaded's handler drops it. A bar that fills at
  // the end of a run is therefore filled by the window itself.
  void loaded() {
    ProgressNotice notice("loaded", 100);
    events_.dispatchEvent(notice);
  }
  // Both kinds are added up, so zero means that neither listener was left behind.
  std::size_t listeners() const {
    return events_.listenerCount("progress") + events_.listenerCount("loaded");
  }

 private:
  struct ProgressNotice : Event {
    ProgressNotice(std::string type, double percent) : Event(std::move(type)), percent(percent) {}
    double percent;
  };
  EventDispatcher events_;
};

class ProgressWindowTest : public test::BoxTest {
 protected:
  std::shared_ptr<ProgressWindow> open(ProgressWindow::Config config = {}) {
    auto box = ProgressWindow::create(config);
    box->doLayout();
    boxes_.push_back(box);
    return box;
  }
  void TearDown() override {
    // Some tests have destroyed their window already, so destroy has to bear a second call.
    for (auto& box : boxes_) box->destroy();
  }
  // The bar is measured by the horizontal scale of its fill clip: 0 is empty, 1 is full, and 37
  // percent reads as 0.37.
  static double fill(const ProgressWindow& box) {
    return box.progressBar()->getChildByName("fill")->scaleX();
  }
  static std::string headingOf(const ProgressWindow& box) {
    auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(box.visual());
    return clip->getChild<TextField>("heading")->text();
  }
  std::vector<std::shared_ptr<ProgressWindow>> boxes_;
};

TEST_F(ProgressWindowTest, WithoutConfigurationItIsBusyAndFull) {
  auto box = open();
  EXPECT_FALSE(box->progressMode());
  EXPECT_EQ(box->progressBar()->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(fill(*box), 1);
  EXPECT_EQ(headingOf(*box), "Summoning ...");
  // The overlay lies one step below its own window, so it covers what is behind without covering
  // the window.
  EXPECT_EQ(box->zOrder() - 1, box->overlay()->zOrder());
  EXPECT_LT(box->zOrder(), ZOrder::IMPORTANT_MODAL_WINDOW) << "with the ordinary modal windows";
  backKey();
  EXPECT_FALSE(box->closed()) << "the back key does nothing";

  // The text source is taken away before the second window is made. Its heading then comes from a
  // fixed fallback, while the loader heading has none and stays empty.
  context().setTextSource(nullptr);
  auto early = open();
  EXPECT_EQ(headingOf(*early), "Loading ...") << "before a language exists";
  EXPECT_EQ(early->loaderHeading(), "");
}

// Every change of the bar is a whole presented frame on software GL: the pulse steps, it does
// not move every frame.
TEST_F(ProgressWindowTest, TheBusyBarPulsesInAFewStepsASecond) {
  // BoxTest switches animations off, so this test allows them again before it opens the window.
  context().setAllowUIAnimations(true);
  auto box = open();
  auto fillClip = box->progressBar()->getChildByName("fill");
  int changes = 0;
  double last = fillClip->alpha();
  double lowest = last;
  // 120 frames of 17 ms make 2040 ms. At five steps a second that gives about ten changes, while a
  // bar that moved with each frame would give well over a hundred.
  for (int frame = 0; frame < 120; ++frame) {
    advanceMs(17);
    if (fillClip->alpha() != last) ++changes;
    last = fillClip->alpha();
    lowest = std::min(lowest, last);
  }
  EXPECT_LT(lowest, 0.6) << "it still pulses";
  EXPECT_GE(changes, 6);
  EXPECT_LE(changes, 12) << "about five steps a second over two seconds";
}

TEST_F(ProgressWindowTest, AGivenProgressIsTakenEvenAtZeroAndAnEmptyHeadingIsIgnored) {
  ProgressWindow::Config config;
  // Zero must count as a given value. If it were taken as unset, the bar would be full, as it is
  // without a configuration.
  config.progress = 0;
  config.heading = "";
  auto box = open(config);
  EXPECT_DOUBLE_EQ(fill(*box), 0);
  EXPECT_EQ(headingOf(*box), "Summoning ...");
  box->setHeading("");
  EXPECT_EQ(headingOf(*box), "Summoning ...");
  box->setHeading("Saving the deck ...");
  EXPECT_EQ(headingOf(*box), "Saving the deck ...");
}

TEST_F(ProgressWindowTest, TheCountdownFillsOncePerSecondAndFiresTimeoutAtTheEnd) {
  test::Trace trace;
  ProgressWindow::Config config;
  // The timeout is in seconds, and a full second adds 1/120 to the bar. After 1 s it stands at
  // 1/120, after 60 s at 60/120 = 0.5, and 999 ms alone leave it at 0.
  config.timeout = 120;
  config.progress = 0;
  config.loaderHeading = "Waiting for your opponent ...";
  config.callbacks = traced(trace);
  auto box = open(config);
  EXPECT_TRUE(box->progressMode());
  EXPECT_EQ(box->progressBar()->currentFrame(), 1);
  EXPECT_EQ(headingOf(*box), "Waiting for your opponent ...");
  EXPECT_DOUBLE_EQ(fill(*box), 0);
  loop().advance(999ms);
  EXPECT_DOUBLE_EQ(fill(*box), 0);
  loop().advance(1ms);
  EXPECT_NEAR(fill(*box), 1.0 / 120, 1e-9);
  loop().advance(59s);
  EXPECT_NEAR(fill(*box), 0.5, 1e-9);
  // This brings the clock to 119.999 s, one millisecond short of the end, to show that the timeout
  // does not come early.
  loop().advance(59'999ms);
  EXPECT_TRUE(trace.events.empty());
  loop().advance(1ms);
  EXPECT_DOUBLE_EQ(fill(*box), 1);
  EXPECT_EQ(trace.events, std::vector<std::string>{"timeout"});
  EXPECT_FALSE(box->closed()) << "the owner decides";
  // Running on past the end shows that the countdown has stopped and does not fire a second time.
  loop().advance(5s);
  EXPECT_EQ(trace.events.size(), 1u);
}

TEST_F(ProgressWindowTest, ItFollowsADownloadPoolUntilItsRunEnds) {
  auto pool = std::make_shared<FakePool>();
  ProgressWindow::Config config;
  config.loaderPool = pool;
  auto box = open(config);
  // Following a pool is not enough to leave the busy state; the first progress notice does that.
  EXPECT_EQ(box->progressBar()->currentFrame(), 2);
  pool->progress(37);
  EXPECT_TRUE(box->progressMode());
  EXPECT_EQ(box->progressBar()->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(fill(*box), 0.37);
  EXPECT_EQ(headingOf(*box), "Gathering the scrolls ...");
  pool->progress(20);
  EXPECT_DOUBLE_EQ(fill(*box), 0.2) << "paths added during a run lower the figure";
  pool->loaded();
  EXPECT_DOUBLE_EQ(fill(*box), 1);
  // The listeners are counted only after the loop has run, which leaves the window free to drop
  // them after the notice instead of in the middle of it.
  loop().flush();
  EXPECT_EQ(pool->listeners(), 0u) << "no longer followed";
  pool->progress(10);
  EXPECT_DOUBLE_EQ(fill(*box), 1);
  EXPECT_FALSE(box->closed()) << "the pool's owner closes it";
  box->destroy();
}

TEST_F(ProgressWindowTest, DestroyStopsFollowingAndCounting) {
  auto pool = std::make_shared<FakePool>();
  test::Trace trace;
  ProgressWindow::Config config;
  config.loaderPool = pool;
  config.timeout = 3;
  config.callbacks = traced(trace);
  auto box = open(config);
  // The trace would also record onStartClose and onClose, so its staying empty shows that destroy
  // is not reported as a close.
  box->destroy();
  EXPECT_EQ(pool->listeners(), 0u);
  loop().advance(5s);
  EXPECT_TRUE(trace.events.empty());
}

TEST_F(ProgressWindowTest, ItClosesOnADisconnectOnlyWhenAsked) {
  test::ScriptedLink link(loop());
  auto& socket = link.open();
  ProgressWindow::Config config;
  auto stays = open(config);
  // open() takes the configuration by value, so this change reaches only the second window.
  config.closeOnDisconnect = true;
  auto leaves = open(config);
  ASSERT_TRUE(link.connection->connected());
  socket.peerClose();
  EXPECT_TRUE(leaves->closed());
  EXPECT_FALSE(stays->closed());
}

TEST_F(ProgressWindowTest, TheImagePoolIsFollowedThroughItsNotices) {
  auto pool =
      ImageLoaderPool::create({.http = std::make_shared<test::FakeHttpClient>(loop()), .host = "cdn.test"});
  ProgressWindow::Config config;
  config.loaderPool = std::make_shared<LoaderPoolProgress>(pool);
  auto box = open(config);
  // The adapter passes the notice's "progress" parameter on as a percentage, so 37 arrives at the
  // bar as 0.37.
  LoaderPoolEvent progress(LoaderPoolEvent::ON_PROGRESS, Params{{"progress", 37}});
  pool->dispatchEvent(progress);
  EXPECT_DOUBLE_EQ(fill(*box), 0.37);
  EXPECT_TRUE(box->progressMode());
  pool->load();  // an empty run ends at once
  EXPECT_DOUBLE_EQ(fill(*box), 1);
  box->destroy();
  pool->destroy();
  pool.reset();
  // An adapter without a pool answers with an inactive subscription, so a follower needs no check
  // of its own.
  LoaderPoolProgress gone(nullptr);
  EXPECT_FALSE(gone.onProgress([](double) {}).active());
}

}  // namespace
}  // namespace qv
