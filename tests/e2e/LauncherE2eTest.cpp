/*
 * Runs the client with its servers at unanswered loopback addresses and judges the launcher by
 * screenshot pixels, exit codes and printed text. The picture tests first let withArguments store
 * the host in the run's data folder, then start with keepData so that it survives. Times are those
 * of the client's virtual clock.
 */
#include <gtest/gtest.h>

#include "ClientRun.h"
#include "platform/display/BitmapData.h"

#include <fstream>
#include <iterator>

namespace qv::test {
namespace {

// A file that cannot be opened yields no bytes rather than an error here, so the tests assert the
// returned pointer before they use the picture.
BitmapDataPtr load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return BitmapData::decode(bytes);
}

// Share of pixels that are neither white nor black: the logo's colours.
double colouredShare(const BitmapData& bitmap) {
  int coloured = 0;
  for (int y = 0; y < bitmap.height(); y += 4)
    for (int x = 0; x < bitmap.width(); x += 4) {
      // The mask drops the alpha byte, leaving the colour alone to be compared.
      std::uint32_t p = bitmap.getPixel32(x, y) & 0xFFFFFF;
      if (p != 0xFFFFFF && p != 0x000000) ++coloured;
    }
  // Only every fourth pixel in each direction is looked at, so the divisor is the number of
  // samples. At 1280x720 that is 320 times 180, or 57600, and a share of 0.02 means 1152 coloured
  // samples.
  return coloured / double((bitmap.width() / 4) * (bitmap.height() / 4));
}

// The launcher alone: every server the client would reach answers nowhere, on loopback.
std::vector<std::string> withArguments(const std::string& name, std::vector<std::string> arguments) {
  // The call also empties the run's data folder, so it has to happen before the start; as an
  // argument of start it does.
  auto servers = ClientRun::unreachableServers(name);
  arguments.insert(arguments.end(), servers.begin(), servers.end());
  return arguments;
}

TEST(LauncherE2e, ShowsTheLogoThenHandsOver) {
  // The three pictures fall at the start, during the hold and after the launcher, and the exit at
  // 5500 leaves room for the last one at 5000.
  auto run = ClientRun::start(
      "launcher",
      withArguments("launcher",
                    {"--device", "1280x720@320", "--screenshot-at=100,2000,5000", "--exit-after=5500"}),
      /*keepData=*/true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto early = load(run.screenshotAt(100));
  auto held = load(run.screenshotAt(2000));
  auto after = load(run.screenshotAt(5000));
  ASSERT_TRUE(early && held && after) << run.output;
  EXPECT_EQ(early->width(), 1280);
  EXPECT_EQ(early->height(), 720);
  EXPECT_EQ(early->getPixel32(5, 5) & 0xFFFFFF, 0xFFFFFFu) << "white screen";
  EXPECT_GT(colouredShare(*early), 0.02) << "the logo is drawn";
  EXPECT_GT(colouredShare(*held), 0.02) << "held after the start";
  EXPECT_NE(after->getPixel32(5, 5) & 0xFFFFFF, 0xFFFFFFu) << "the launcher is gone";
}

TEST(LauncherE2e, TheScreenIsTheDevicesInLandscape) {
  // The second case is a portrait size: 720x1280 has to come out as 1280 wide and 720 high, while
  // the landscape sizes stay as they are.
  struct Case {
    const char* device;
    int width, height;
  } cases[] = {{"480x320@160", 480, 320}, {"720x1280@320", 1280, 720}, {"1280x800@213", 1280, 800}};
  for (const auto& c : cases) {
    std::string name = std::string("device-") + c.device;
    auto run = ClientRun::start(
        name, withArguments(name, {"--device", c.device, "--screenshot-at=100", "--exit-after=200"}),
        /*keepData=*/true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto shot = load(run.screenshotAt(100));
    ASSERT_TRUE(shot) << c.device;
    EXPECT_EQ(shot->width(), c.width) << c.device;
    EXPECT_EQ(shot->height(), c.height) << c.device;
  }
}

TEST(LauncherE2e, RefusesABadCommandLine) {
  // A refused command line ends with 2, which sets it apart from the 1 of a start that lacks its
  // data.
  auto run = ClientRun::start("badargs", {"--no-such-option"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("quarvyn:"), std::string::npos);
}

TEST(LauncherE2e, MissingDataStopsTheStartWithItsReason) {
  // Without keepData the stored host is wiped again, but the server addresses given as arguments
  // remain.
  auto run = ClientRun::start("nodata", withArguments("nodata", {"--data-root=/nonexistent/quarvyn"}));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // The message has to name both the files that were not found and the root that was searched, so
  // each is looked for separately.
  for (const char* named :
       {"data/skins/theme.json", "content/manifest/packaged-images.txt", "/nonexistent/quarvyn"})
    EXPECT_NE(run.output.find(named), std::string::npos) << named << " in: " << run.output;
}

}  // namespace
}  // namespace qv::test
