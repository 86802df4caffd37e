#include "WorldArt.h"

#include <gtest/gtest.h>

#include "ContentFiles.h"
#include "support/TempDir.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Every picture the test world names under /data/world/, cut into a fresh folder from the art
// package, with the credits beside them; skipped where the package is not installed.
TEST(WorldArtTest, CutsEveryPictureTheWorldNamesWithItsCredits) {
  const fs::path art = "/usr/share/games/wesnoth/1.16/data/core/images";
  if (!fs::is_directory(art / "portraits")) GTEST_SKIP() << "the art package is not installed";
  test::TempDir out;
  artgen::WorldArt cutter(
      {.world = fs::path(QUARVYN_SOURCE_DIR) / "tools/testserver/world", .source = art, .out = out.path()});
  ASSERT_TRUE(cutter.run());
  const fs::path world = out.path() / "data/world";
  for (const char* file : {"card/vicious_cleave.jpg", "avatar/portrait/grukk.png", "avatar/item/bow.png",
                           "enemy/lich.png", "map/great_continent.jpg", "background/crypt.jpg"}) {
    const auto bytes = test::readBytes(world / file);
    EXPECT_TRUE(fs::path(file).extension() == ".png" ? test::isPng(bytes) : test::isJpeg(bytes)) << file;
  }
  int cards = 0;
  for (const auto& entry : fs::directory_iterator(world / "card")) cards += entry.is_regular_file();
  EXPECT_GE(cards, 120);
  std::ifstream credits(world / "CREDITS.txt");
  const std::string text((std::istreambuf_iterator<char>(credits)), {});
  EXPECT_NE(text.find("wesnoth-1.16-data"), std::string::npos);
  EXPECT_NE(text.find("version 2 or (at your option) any later version"), std::string::npos);
}

}  // namespace
}  // namespace qv
