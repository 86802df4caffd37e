/*
 * Checks the table that maps packaged paths to picture files, from reading the list file to
 * decoding a bitmap. Some tests use the content folder generated by the build, where counts and
 * sizes are known; others write a small folder of their own and then damage the list or the
 * pictures. Loading takes in the paths, while a picture file is not decoded until a bitmap is
 * asked for.
 */
#include "assets/images/ImageResources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "assets/support/TestPictures.h"
#include "support/TempDir.h"

namespace qv {
namespace {

std::filesystem::path generatedContent() {
  return std::filesystem::path(QUARVYN_BINARY_DIR) / "content";
}

// The size test comes first: for a text shorter than the ending, the subtraction would wrap round
// and compare would throw.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ImageResourcesTest, ThePackagedTableHoldsThe494GeneratedPictures) {
  auto table = ImageResources::load(generatedContent());
  ASSERT_EQ(table->size(), 494u);
  int jpeg = 0, png = 0;
  for (const auto& path : table->paths()) {
    jpeg += endsWith(path, ".jpg");
    png += endsWith(path, ".png");
    EXPECT_TRUE(std::filesystem::is_regular_file(table->find(path)->file())) << path;
  }
  // 257 and 237 add up to the 494 entries, so no path has another ending.
  EXPECT_EQ(jpeg, 257);
  EXPECT_EQ(png, 237);
}

TEST(ImageResourcesTest, PathsMatchExactlyLetterCaseIncluded) {
  auto table = ImageResources::load(generatedContent());
  // The names are matched as the list spells them, odd spellings included.
  for (const char* listed :
       {"/data/character/base/human_rouge.jpg", "/data/character/human_rogue/set1/belt.png",
        "/data/card/art/soul_Illness.jpg", "/data/menu/menu_eviorment.jpg",
        "/data/card/frame/card-frame-gold.png", "/data/welcome/welcome3.png"})
    EXPECT_TRUE(table->has(listed)) << listed;
  // Near misses of listed paths: another spelling, a changed letter case in name or ending, no
  // leading slash, a trailing space. The last is a well-formed path that is not in the list.
  for (const char* unlisted :
       {"/data/character/base/human_rogue.jpg", "/data/card/art/soul_illness.jpg",
        "/data/card/art/Fireball.jpg", "/data/card/art/fireball.JPG", "data/card/art/fireball.jpg",
        "/data/card/art/fireball.jpg ", "/data/card/art/frost_nova.jpg"})
    EXPECT_FALSE(table->has(unlisted)) << unlisted;
}

TEST(ImageResourcesTest, EachInstanceIsANewBitmapOfThePackagedPicture) {
  auto table = ImageResources::load(generatedContent());
  const PackagedImage* art = table->find("/data/card/art/fireball.jpg");
  ASSERT_TRUE(art);
  auto first = art->instantiate();
  auto second = art->instantiate();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->width(), 300);
  EXPECT_EQ(first->height(), 220);
  auto frame = table->find("/data/card/frame/card-frame-gold.png")->instantiate();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width(), 330);
  EXPECT_EQ(frame->height(), 450);
}

TEST(ImageResourcesTest, BadListLinesAreLeftOutAndAMissingListGivesAnEmptyTable) {
  test::TempDir dir;
  test::writePackagedFolder(dir.path(), {"/data/a/one.png"});
  {
    // Appending keeps the valid entry already in the list. The added lines hold parent and dot
    // steps, a path outside the data folder, a doubled slash, a trailing slash, a blank line, a
    // backslash, and the valid path again with a carriage return, which must not give a second
    // entry.
    std::ofstream list(dir.path() / ImageResources::kListFile, std::ios::app);
    list << "/data/../../etc/passwd\n/data/a/./x.png\n/other/b.png\n/data//c.png\n/data/a/\n\n"
         << "/data/a/one.png\r\n/data/a\\b.png\n";
  }
  auto table = ImageResources::load(dir.path());
  EXPECT_EQ(table->paths(), std::vector<std::string>{"/data/a/one.png"});
  EXPECT_TRUE(table->find("/data/a/one.png")->instantiate());

  test::TempDir empty;
  EXPECT_EQ(ImageResources::load(empty.path())->size(), 0u);
}

TEST(ImageResourcesTest, AMissingOrDamagedPictureGivesNoBitmap) {
  test::TempDir dir;
  test::writePackagedFolder(dir.path(), {"/data/a/one.png", "/data/a/two.png"});
  // The list still names both pictures, so the table finds them; the failure shows up as a null
  // bitmap when they are decoded.
  std::filesystem::remove(dir.path() / "packaged/data/a/one.png");
  std::ofstream(dir.path() / "packaged/data/a/two.png") << "not a picture";
  auto table = ImageResources::load(dir.path());
  EXPECT_FALSE(table->find("/data/a/one.png")->instantiate());
  EXPECT_FALSE(table->find("/data/a/two.png")->instantiate());
}

TEST(ImageResourcesTest, TheApplicationsTableIsFoundBesideTheProgramOrWhereTheSettingSays) {
  // Clears the shared table so that the one checked below is loaded afresh.
  ImageResources::resetForTesting();
  // Both sides are normalized because the same folder can be reached by differently written paths.
  EXPECT_EQ(std::filesystem::weakly_canonical(ImageResources::findContentDirectory()),
            std::filesystem::weakly_canonical(generatedContent()));
  EXPECT_EQ(ImageResources::assetMap()->size(), 494u);

  test::TempDir dir;
  test::writePackagedFolder(dir.path(), {"/data/a/one.png"});
  // Takes effect without a reset, so the folder is worked out on each call. The variable belongs
  // to the whole process and is removed below for the tests that follow.
  setenv("QUARVYN_CONTENT_DIR", dir.path().c_str(), 1);
  EXPECT_EQ(ImageResources::findContentDirectory(), dir.path());
  unsetenv("QUARVYN_CONTENT_DIR");
  ImageResources::resetForTesting();
}

}  // namespace
}  // namespace qv
