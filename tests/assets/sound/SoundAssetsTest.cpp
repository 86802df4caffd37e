/*
 * Compares the fixed list of interface sounds with the packaged list in the source tree, then
 * checks how packaged sounds are read from a content folder on disk. The tests that read sounds
 * set the content root first, because the listed paths and their files are looked up under it. The
 * fixture's HTTP client records requests, which separates a sound read from disk from one that was
 * downloaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "SoundTestFixture.h"
#include "assets/sound/EmbeddedSoundManager.h"
#include "assets/sound/SoundAssets.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

// Takes one path per line and skips blank lines. A list that cannot be opened comes back empty
// without an error, so it is up to the caller to notice.
std::vector<std::string> listedPackagedSounds() {
  std::ifstream in(std::string(QUARVYN_SOURCE_DIR) + "/tools/artgen/lists/packaged-sounds.txt");
  std::vector<std::string> paths;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) paths.push_back(line);
  return paths;
}

TEST(SoundAssetsTest, TheInterfaceSoundsAreTwentyPackagedPaths) {
  const auto& all = SoundAssets::all();
  // Stops the test here if the count is off, because the checks below index into the list. The set
  // of the same size then shows that no path is there twice.
  ASSERT_EQ(all.size(), 20u);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 20u);
  EXPECT_EQ(all.front(), SoundAssets::CLICK);
  EXPECT_EQ(all[16], SoundAssets::RAGE);
  EXPECT_EQ(all.back(), "/data/sound/injure_elf.mp3");
  auto packaged = listedPackagedSounds();
  ASSERT_EQ(packaged.size(), 30u);
  // Exactly one match means neither missing nor listed twice. The 20 interface sounds thus account
  // for 20 of the 30 packaged lines.
  for (const auto& path : all) EXPECT_EQ(std::count(packaged.begin(), packaged.end(), path), 1) << path;
}

TEST(SoundAssetsTest, InjurySoundsGoByCharacterCode) {
  EXPECT_EQ(SoundAssets::injure("male_orc_warrior"), "/data/sound/injure_orc.mp3");
  EXPECT_EQ(SoundAssets::injure("male_human_rouge"), "/data/sound/injure_human.mp3");
  EXPECT_EQ(SoundAssets::injure("male_human_knight"), "/data/sound/injure_human.mp3");
  EXPECT_EQ(SoundAssets::injure("female_elf_keeper"), "/data/sound/injure_elf.mp3");
  // The race in the code does not decide alone: male_orc_warrior has an injury sound, this orc has
  // none.
  EXPECT_FALSE(SoundAssets::injure("female_orc_shaman"));
  EXPECT_FALSE(SoundAssets::injure(""));
}

class EmbeddedSoundsTest : public SoundTest {};

TEST_F(EmbeddedSoundsTest, TheTableIsThePackagedListServedFromTheGeneratedContent) {
  // Set in each test that reads packaged sounds, since the fixture resets SoundResources around
  // every test.
  SoundResources::setContentRoot(std::string(QUARVYN_BINARY_DIR) + "/content");
  auto listed = listedPackagedSounds();
  EXPECT_EQ(SoundResources::paths(), std::set<std::string>(listed.begin(), listed.end()));
  for (const auto& path : listed) EXPECT_TRUE(SoundResources::create(path)) << path;
  EXPECT_FALSE(SoundResources::has("/data/sound/Click.mp3"));                // exact case
  EXPECT_FALSE(SoundResources::create("/data/music/menu/menu_hearth.mp3"));  // the host's only
}

TEST_F(EmbeddedSoundsTest, GetSoundAnswersAtOnceWithANewSoundForAPackagedPath) {
  SoundResources::setContentRoot(std::string(QUARVYN_BINARY_DIR) + "/content");
  auto library = EmbeddedSoundManager::create();
  std::vector<std::shared_ptr<Sound>> got;
  for (int i = 0; i < 2; ++i)
    library->getSound("/data/music/menu/menu_field.mp3",
                      [&](std::shared_ptr<Sound> sound) { got.push_back(sound); });
  // The loop has not been advanced, so both answers must have come inside the getSound calls.
  ASSERT_EQ(got.size(), 2u);
  ASSERT_TRUE(got[0] && got[1]);
  // Each request gets a Sound object of its own, while the compressed bytes behind the two are
  // shared.
  EXPECT_NE(got[0], got[1]);
  ASSERT_NE(got[0]->encoded(), nullptr) << "a track streams";
  EXPECT_EQ(got[0]->encoded(), got[1]->encoded());  // read once
  EXPECT_GT(got[0]->durationMs(), 1000);
  EXPECT_TRUE(http_->requested().empty());
  // Only getSound looks there: the library itself still holds nothing.
  EXPECT_FALSE(library->hasSound("/data/music/menu/menu_field.mp3"));

  host("/data/music/menu/menu_hearth.mp3");
  library->getSound("/data/music/menu/menu_hearth.mp3",
                    [&](std::shared_ptr<Sound> sound) { got.push_back(sound); });
  // Still two: this track is not packaged, so it is downloaded and its answer waits for the loop.
  EXPECT_EQ(got.size(), 2u);
  loop().advance(1ms);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_TRUE(got[2]);
  EXPECT_EQ(http_->requested(), std::vector<std::string>{contentUrl("/data/music/menu/menu_hearth.mp3")});
}

TEST_F(EmbeddedSoundsTest, PackagedTracksStreamOverOneCopyOfTheirCompressedBytes) {
  SoundResources::setContentRoot(std::string(QUARVYN_BINARY_DIR) + "/content");
  const std::string path = "/data/music/menu/menu_field.mp3";
  auto first = SoundResources::create(path);
  auto second = SoundResources::create(path);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->streamed());
  EXPECT_EQ(first->encoded(), second->encoded());
  // A size equal to the file on disk shows that the track is held compressed, not decoded into
  // samples.
  EXPECT_EQ(first->byteSize(), std::filesystem::file_size(QUARVYN_BINARY_DIR "/content/packaged" + path));
}

TEST_F(EmbeddedSoundsTest, ListedPathsStayInsideThePackagedFolder) {
  TempDir content;
  std::filesystem::create_directories(content.path() / "manifest");
  std::filesystem::create_directories(content.path() / "packaged/data/sound");
  // Five lines, of which two count: ok.wav, once its carriage return is stripped, and missing.wav,
  // which is listed but has no file. The two paths with ".." and the blank line are dropped. The
  // temporary stream closes at the end of the statement, so the list is complete on disk before it
  // is read.
  std::ofstream(content.path() / "manifest/packaged-sounds.txt")
      << "/data/sound/ok.wav\r\n/data/../secret.wav\n../outside.wav\n\n/data/sound/missing.wav\n";
  auto bytes = wavFile(100);
  std::ofstream(content.path() / "packaged/data/sound/ok.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  SoundResources::setContentRoot(content.path());
  EXPECT_EQ(SoundResources::paths(),
            (std::set<std::string>{"/data/sound/ok.wav", "/data/sound/missing.wav"}));
  EXPECT_TRUE(SoundResources::create("/data/sound/ok.wav"));
  EXPECT_FALSE(SoundResources::create("/data/sound/missing.wav"));

  // A packaged file that cannot be read is downloaded instead.
  auto library = EmbeddedSoundManager::create();
  host("/data/sound/missing.wav");
  std::shared_ptr<Sound> got;
  library->getSound("/data/sound/missing.wav", [&](std::shared_ptr<Sound> sound) { got = sound; });
  loop().advance(1ms);
  EXPECT_TRUE(got);
}

}  // namespace
}  // namespace qv::test
