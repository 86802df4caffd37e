/*
 * Checks the tree the build generated against the path lists and against the manifest written
 * beside it. The lists say which files must exist, the manifest gives their sizes, durations and
 * avatar layers, and the files' own bytes are read to confirm both. Nothing is generated here, so
 * the content has to be built before these tests run.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "ContentFiles.h"

namespace qv::test {
namespace {

// A missing manifest reads as no bytes, on which the parser throws, and the calling test fails.
nlohmann::json manifest() {
  auto bytes = readBytes(contentDir() / "manifest" / "content.json");
  return nlohmann::json::parse(bytes.begin(), bytes.end());
}

// Pairs a path list with the subfolder of the content tree that holds its files.
struct Root {
  const char* list;
  const char* root;
};

TEST(GeneratedContentTest, EveryListedPathIsMadeInTheFormatItsNameSays) {
  auto files = manifest()["files"];
  for (Root r : {Root{"packaged-images.txt", "packaged"}, Root{"packaged-sounds.txt", "packaged"},
                 Root{"host-only.txt", "host"}}) {
    for (const auto& path : list(r.list)) {
      // The leading slash has to go: joining an absolute path would replace the content folder
      // instead of extending it.
      auto bytes = readBytes(contentDir() / r.root / path.substr(1));
      ASSERT_FALSE(bytes.empty()) << path;
      // A path unknown to the manifest gives a null entry, and the lookup in it on the next line
      // throws.
      const auto& entry = files[path];
      EXPECT_EQ(entry["root"], r.root) << path;
      EXPECT_EQ(entry["bytes"].get<std::size_t>(), bytes.size()) << path;
      if (path.ends_with(".mp3")) {
        EXPECT_TRUE(isMp3(bytes)) << path;
        EXPECT_GT(entry["durationMs"].get<int>(), 20) << path;
        continue;
      }
      EXPECT_TRUE(path.ends_with(".png") ? isPng(bytes) : isJpeg(bytes)) << path;
      auto size = pictureSize(bytes);
      // Stops here when no size was found, as the lines below dereference it.
      ASSERT_TRUE(size) << path;
      EXPECT_EQ(size->first, entry["width"].get<int>()) << path;
      EXPECT_EQ(size->second, entry["height"].get<int>()) << path;
    }
  }
}

TEST(GeneratedContentTest, PackagedFilesStayOutOfTheHostTreeAndTheOtherWayRound) {
  for (const auto& path : list("packaged-images.txt"))
    EXPECT_FALSE(std::filesystem::exists(contentDir() / "host" / path.substr(1))) << path;
  for (const auto& path : list("host-only.txt"))
    EXPECT_FALSE(std::filesystem::exists(contentDir() / "packaged" / path.substr(1))) << path;
}

TEST(GeneratedContentTest, MusicTracksLastTwentyToFortySeconds) {
  auto files = manifest()["files"];
  for (const auto& [path, entry] : files.items()) {
    // A prefix test: rfind from position 0 can only match at the start.
    if (path.rfind("/data/music/", 0) != 0) continue;
    EXPECT_GE(entry["durationMs"].get<int>(), 20'000) << path;
    EXPECT_LE(entry["durationMs"].get<int>(), 40'000) << path;
    EXPECT_LT(entry["bytes"].get<int>(), 300'000) << path;
  }
  EXPECT_GE(files["/data/sound/clock_ticking.mp3"]["durationMs"].get<int>(), 8'000);  // the phase's last 8 s
  EXPECT_LT(files["/data/sound/click.mp3"]["durationMs"].get<int>(), 200);
}

TEST(GeneratedContentTest, AvatarDataListsEveryLayerOnceWithItsDepth) {
  auto avatars = manifest()["avatars"];
  ASSERT_EQ(avatars.size(), 5u);
  auto images = list("packaged-images.txt");
  std::set<std::string> table(images.begin(), images.end());
  std::size_t layers = 0;
  for (const auto& [character, avatar] : avatars.items()) {
    EXPECT_FALSE(avatar["code"].get<std::string>().empty());
    for (const auto& [set, list] : avatar["sets"].items()) {
      // Layer ids need to be unique within one set only; each set starts with a fresh collection.
      std::set<int> ids;
      // -1 means not found. A set without a background fails the check for 0, and one without a
      // figure fails the check that the figure lies above it.
      int backgroundDepth = -1, figureDepth = -1;
      for (const auto& layer : list) {
        auto image = layer["image"].get<std::string>();
        EXPECT_TRUE(table.count(image)) << image;
        EXPECT_TRUE(ids.insert(layer["id"].get<int>()).second) << image;
        if (image.ends_with("/background.jpg"))
          backgroundDepth = layer["z"];
        else if (image.ends_with("/figure.png"))
          figureDepth = layer["z"];
        else
          ++layers;
      }
      EXPECT_EQ(backgroundDepth, 0) << character << " " << set;
      EXPECT_GT(figureDepth, backgroundDepth) << character << " " << set;
    }
  }
  // Backgrounds and figures are left out of this count. The rest equals the pictures in the set
  // folders: 41 + 35 + 49 + 39 + 23 = 187.
  EXPECT_EQ(layers, 187u);
}

// A layer is a shape in its place on a clear canvas: some pixels drawn, the corners left clear.
TEST(GeneratedContentTest, LayersAreShapesOnAClearCanvas) {
  for (const auto& path : list("packaged-images.txt")) {
    // Only the set folders hold layers; other pictures may fill their canvas.
    if (path.find("/set") == std::string::npos) continue;
    auto file = (contentDir() / "packaged" / path.substr(1)).string();
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << path;
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Four bytes a pixel with alpha in the last, as cairo lays out ARGB32 on a little-endian
    // machine. Rows are found by stride because they may be padded.
    auto alpha = [&](int x, int y) { return data[y * stride + x * 4 + 3]; };
    int drawn = 0;
    for (int y = 0; y < h; y += 2)
      for (int x = 0; x < w; x += 2) drawn += alpha(x, y) > 0;
    EXPECT_EQ(w, 400) << path;
    EXPECT_GT(drawn, 30) << path;
    // Every second pixel of every second row is sampled, a quarter of them, and fewer than half of
    // those may be drawn: a 400 by 400 canvas gives 40000 samples and a limit of 20000.
    EXPECT_LT(drawn, w * h / 4 / 2) << path;
    // Alpha is never negative, so a zero sum means that all four corners are clear.
    EXPECT_EQ(alpha(0, 0) + alpha(w - 1, 0) + alpha(0, h - 1) + alpha(w - 1, h - 1), 0) << path;
    cairo_surface_destroy(surface);
  }
}

}  // namespace
}  // namespace qv::test
