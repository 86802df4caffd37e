/*
 * Pins the path lists that the content is generated from: how many paths there are, how they
 * spread over the folders, how they are spelled, and that packaged and host-only files do not
 * overlap. Only the list files are read here, not the generated pictures or sounds. Adding or
 * removing a packaged path means changing the totals and the folder count together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ContentFiles.h"
#include "ContentIndex.h"

namespace qv::test {
namespace {

// Matches the folder exactly, not as a prefix, so files in subfolders are counted under their own
// folder only.
std::size_t countIn(const std::vector<std::string>& paths, const std::string& folder) {
  return static_cast<std::size_t>(std::count_if(paths.begin(), paths.end(), [&](const std::string& p) {
    return artgen::ContentPath::parse(p).folder == folder;
  }));
}

TEST(ContentListsTest, ThePackagedPicturesAreTheTableOf494) {
  auto images = list("packaged-images.txt");
  ASSERT_EQ(images.size(), 494u);
  // A set drops repeats, so an equal size proves that no path is listed twice.
  EXPECT_EQ(std::set<std::string>(images.begin(), images.end()).size(), 494u);
  auto jpegs = std::count_if(images.begin(), images.end(), [](auto& p) { return p.ends_with(".jpg"); });
  auto pngs = std::count_if(images.begin(), images.end(), [](auto& p) { return p.ends_with(".png"); });
  // 257 and 237 make up all 494, which leaves no room for another extension.
  EXPECT_EQ(jpegs, 257);
  EXPECT_EQ(pngs, 237);
  // The table accounts for every picture: 297 in the first fifteen folders, 187 in the set folders
  // and 2 directly under each of the five characters, 494 in all. A path in an unlisted folder
  // would therefore upset one of the counts.
  const std::map<std::string, std::size_t> folders = {
      {"/data/achievement/", 7},
      {"/data/campaign/", 9},
      {"/data/card/art/", 203},
      {"/data/card/frame/", 9},
      {"/data/card/icon/", 16},
      {"/data/card/textures/", 4},
      {"/data/character/", 1},
      {"/data/character/base/", 5},
      {"/data/character/icons/", 5},
      {"/data/character/premium_sets/", 5},
      {"/data/menu/", 1},
      {"/data/table/", 6},
      {"/data/tournament/", 1},
      {"/data/tutorial/", 22},
      {"/data/welcome/", 3},
      {"/data/character/elf_archer/set1/", 13},
      {"/data/character/elf_archer/set2/", 13},
      {"/data/character/elf_archer/set3/", 15},
      {"/data/character/elf_keeper/set1/", 8},
      {"/data/character/elf_keeper/set2/", 10},
      {"/data/character/elf_keeper/set3/", 17},
      {"/data/character/human_knight/set1/", 16},
      {"/data/character/human_knight/set2/", 16},
      {"/data/character/human_knight/set3/", 17},
      {"/data/character/human_rogue/set1/", 11},
      {"/data/character/human_rogue/set2/", 13},
      {"/data/character/human_rogue/set3/", 15},
      {"/data/character/orc_warrior/set1/", 7},
      {"/data/character/orc_warrior/set2/", 8},
      {"/data/character/orc_warrior/set3/", 8},
  };
  for (const auto& [folder, count] : folders) EXPECT_EQ(countIn(images, folder), count) << folder;
  for (const char* character : {"elf_archer", "elf_keeper", "human_knight", "human_rogue", "orc_warrior"})
    EXPECT_EQ(countIn(images, std::string("/data/character/") + character + "/"), 2u) << character;
}

// The odd spellings are the real names and must not be corrected in the list. The lookup is
// case-sensitive: soul_Illness is present while soul_illness is not.
TEST(ContentListsTest, PathsKeepTheirExactSpelling) {
  auto images = list("packaged-images.txt");
  std::set<std::string> table(images.begin(), images.end());
  for (const char* path :
       {"/data/character/base/human_rouge.jpg", "/data/card/art/soul_Illness.jpg",
        "/data/card/art/the_master_paln.jpg", "/data/menu/menu_eviorment.jpg",
        "/data/character/human_rogue/set3/belt_itmes.png", "/data/character/elf_keeper/set3/gridle.png"})
    EXPECT_TRUE(table.count(path)) << path;
  for (const char* path : {"/data/character/base/human_rogue.jpg", "/data/card/art/soul_illness.jpg"})
    EXPECT_FALSE(table.count(path)) << path;
}

TEST(ContentListsTest, ThePackagedSoundsAreTheTableOf30) {
  auto sounds = list("packaged-sounds.txt");
  ASSERT_EQ(sounds.size(), 30u);
  EXPECT_EQ(std::set<std::string>(sounds.begin(), sounds.end()).size(), 30u);
  // 20 + 7 + 3 covers all 30 sounds.
  EXPECT_EQ(countIn(sounds, "/data/sound/"), 20u);
  EXPECT_EQ(countIn(sounds, "/data/music/battle/"), 7u);
  EXPECT_EQ(countIn(sounds, "/data/music/menu/"), 3u);
  EXPECT_TRUE(std::all_of(sounds.begin(), sounds.end(), [](auto& p) { return p.ends_with(".mp3"); }));
}

TEST(ContentListsTest, HostOnlyFilesAreNotPackaged) {
  auto images = list("packaged-images.txt"), sounds = list("packaged-sounds.txt"),
       host = list("host-only.txt");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(host.empty());
  std::set<std::string> packaged(images.begin(), images.end());
  packaged.insert(sounds.begin(), sounds.end());
  for (const auto& path : host) EXPECT_FALSE(packaged.count(path)) << path;
}

}  // namespace
}  // namespace qv::test
