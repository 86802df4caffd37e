#include <gtest/gtest.h>

#include <fstream>

#include "assets/images/ImageLibrary.h"
#include "assets/images/ImageResources.h"
#include "assets/support/CountingHttpClient.h"
#include "core/net/UiHooks.h"
#include "platform/net/CurlHttpClient.h"
#include "support/TempDir.h"
#include "support/net/LiveServerLoop.h"
#include "support/net/TestServerProcess.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// The protocol test server as the content host, serving a folder laid out for this test: 190 of
// the generated pictures, one damaged picture, and nine paths it does not have.
class ContentHostLoopbackTest : public ::testing::Test {
 protected:
  ContentHostLoopbackTest() {
    test::startRealLoopForServer();
    auto table = ImageResources::load(std::filesystem::path(QUARVYN_BINARY_DIR) / "content");
    auto packaged = table->paths();
    for (std::size_t i = 0; i < 190 && i < packaged.size(); ++i) {
      auto target = folder.path() / packaged[i].substr(1);
      std::filesystem::create_directories(target.parent_path());
      std::filesystem::copy_file(table->find(packaged[i])->file(), target);
      present.push_back(packaged[i]);
    }
    // A real PNG cut short: its header reads, its picture does not.
    std::ifstream whole(table->find("/data/achievement/beta_master.png")->file(), std::ios::binary);
    std::string head(400, '\0');
    whole.read(head.data(), std::streamsize(head.size()));
    std::ofstream(folder.path() / corrupt.substr(1), std::ios::binary) << head;
    for (int i = 0; i < 9; ++i)
      missing.push_back("/data/card/art/not_on_the_host_" + std::to_string(i) + ".jpg");
  }
  ~ContentHostLoopbackTest() override { UiHooks::resetForTesting(); }

  std::string urlOf(const std::string& path) const { return "http://" + server->httpBase() + path; }

  test::TempDir folder;
  std::vector<std::string> present, missing;
  const std::string corrupt = "/data/achievement/damaged_badge.png";
  std::unique_ptr<test::TestServerProcess> server;
};

TEST_F(ContentHostLoopbackTest, ABatchOf200WithMissingAndDamagedPicturesCompletesWithTheRightFigures) {
  ASSERT_EQ(present.size(), 190u);
  server = std::make_unique<test::TestServerProcess>(
      std::vector<std::string>{"--content-dir", folder.path().string()});
  ASSERT_TRUE(server->ready());

  std::vector<std::string> warnings;
  UiHooks::install({.warn = [&](const std::string& message) { warnings.push_back(message); }});
  auto http = std::make_shared<test::CountingHttpClient>(std::make_shared<CurlHttpClient>());
  auto library = ImageLibrary::create(
      {.pool = {.http = http, .host = server->httpBase()}, .reloadDelayMs = 100, .maxReloadRounds = 2});
  auto pool = library->imageLoader();
  struct RunEnd {
    int loaded;
    double progress;
  };
  std::vector<RunEnd> runs;
  std::vector<double> progress;
  int items = 0;
  auto onEnd = pool->on(LoaderPoolEvent::ON_SUCCESS, [&](LoaderPoolEvent& e) {
    runs.push_back({pool->loadedCount(), e.progress});
  });
  auto onProgress =
      pool->on(LoaderPoolEvent::ON_PROGRESS, [&](LoaderPoolEvent& e) { progress.push_back(e.progress); });
  auto onItem = pool->on(LoaderPoolEvent::ON_ITEM_SUCCESS, [&](LoaderPoolEvent&) { ++items; });

  std::vector<std::string> batch = present;
  batch.insert(batch.begin() + 95, corrupt);
  batch.insert(batch.end(), missing.begin(), missing.end());
  ASSERT_EQ(batch.size(), 200u);
  int called = 0;
  library->loadMore(batch, [&] { ++called; });
  ASSERT_TRUE(Loop::main().runUntil([&] { return called > 0; }, 120s));
  EXPECT_EQ(called, 1);

  // Every picture the host has is held; the others are missing, and the batch went on.
  EXPECT_EQ(library->heldCount(), 190u);
  EXPECT_EQ(items, 190);
  for (const auto& path : present) EXPECT_EQ(http->requestCount(urlOf(path)), 1) << path;
  for (const auto& path : missing) {
    EXPECT_FALSE(library->hasData(path));
    EXPECT_EQ(http->requestCount(urlOf(path)), 3) << path;  // the first run and two reload rounds
  }
  EXPECT_FALSE(library->hasData(corrupt));
  EXPECT_EQ(http->requestCount(urlOf(corrupt)), 3);
  ASSERT_EQ(warnings.size(), 1u);  // reported once, not on every round
  EXPECT_NE(warnings[0].find(corrupt), std::string::npos);
  EXPECT_FALSE(library->reloadScheduled());

  // The pool's figures: at most 12 at once, each run ending at 100 with every transfer counted.
  EXPECT_EQ(http->mostAtOnce(), 12u);
  EXPECT_EQ(http->requestTotal(), 220u);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].loaded, 200);
  EXPECT_EQ(runs[1].loaded, 10);
  EXPECT_EQ(runs[2].loaded, 10);
  for (const auto& run : runs) EXPECT_EQ(run.progress, 100);
  ASSERT_FALSE(progress.empty());
  for (double figure : progress) EXPECT_TRUE(figure >= 0 && figure <= 100) << figure;
  library->destroy();
}

}  // namespace
}  // namespace qv
