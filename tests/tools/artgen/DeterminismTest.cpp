#include <gtest/gtest.h>

#include "ContentFiles.h"
#include "Text.h"

namespace qv::test {
namespace {

// One path of each kind of painter and sound.
const char* const kSample[] = {
    "/data/card/art/fireball.jpg",
    "/data/card/frame/card-frame-leaves.png",
    "/data/card/icon/hp_icon.png",
    "/data/card/textures/card_back_random_deck.jpg",
    "/data/achievement/translator.png",
    "/data/character/base/human_rouge.jpg",
    "/data/character/orc_warrior/set2/banner.png",
    "/data/character/elf_keeper/figure.png",
    "/data/character/icons/elf_archer.png",
    "/data/table/table_crypt.jpg",
    "/data/tutorial/attack_phase.jpg",
    "/data/welcome/welcome2.png",
    "/data/sound/gold.mp3",
    "/data/music/menu/menu_tales1.mp3",
};

artgen::ContentIndex allPaths() {
  std::vector<std::string> paths;
  for (const char* name : {"packaged-images.txt", "packaged-sounds.txt", "host-only.txt"})
    for (auto& path : list(name)) paths.push_back(path);
  return artgen::ContentIndex(paths);
}

// The build made its tree in another process; making the files again here must give the same
// bytes, and so must a second time with fresh fonts.
TEST(DeterminismTest, TheSameFileComesOutByteForByte) {
  auto index = allPaths();
  artgen::Text first, second;
  for (const char* path : kSample) {
    auto once = artgen::Generator::make(path, index, first);
    auto twice = artgen::Generator::make(path, index, second);
    ASSERT_FALSE(once.bytes.empty()) << path;
    EXPECT_EQ(once.bytes, twice.bytes) << path;
    EXPECT_EQ(once.bytes, readBytes(contentDir() / "packaged" / (path + 1))) << path;
  }
}

TEST(DeterminismTest, CardsOfOneFamilyStillDiffer) {
  auto index = allPaths();
  artgen::Text text;
  auto a = artgen::Generator::make("/data/card/art/fireball.jpg", index, text);
  auto b = artgen::Generator::make("/data/card/art/burning_blood.jpg", index, text);
  EXPECT_NE(a.bytes, b.bytes);
}

}  // namespace
}  // namespace qv::test
