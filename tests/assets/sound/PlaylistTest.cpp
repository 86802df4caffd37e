/*
 * Builds playlists from loosely typed server records and checks how they hand out tracks: in list
 * order, by a random pick, or by code. One helper makes track rows from bare codes, the other
 * draws a run of tracks and keeps only their codes. No sound is loaded here.
 */
#include <gtest/gtest.h>

#include "assets/sound/Playlist.h"

namespace qv::test {
namespace {

Json rows(std::initializer_list<const char*> codes) {
  Json list = Json::array();
  for (const char* code : codes)
    list.push_back({{"code", code}, {"url", std::string("/data/music/") + code + ".mp3"}});
  return list;
}

// Draws continue from where the playlist stands, so a second call does not start over. The
// playlist needs at least one track, since an empty one gives no value to take a code from.
std::vector<std::string> drawCodes(Playlist& playlist, int count, const Playlist::RandomPick& pick = {}) {
  std::vector<std::string> codes;
  for (int i = 0; i < count; ++i) codes.push_back(playlist.getNextTrack(pick).value().code);
  return codes;
}

TEST(PlaylistTest, TakesTheServerRecord) {
  // The flags arrive as a number and as the string "0", which has to read as false although it is
  // not empty. Of the four rows, a and b remain; b has no url and gets an empty one.
  auto playlist = Playlist::create(
      {{"name", "menu"},
       {"description", "lobby"},
       {"random", 1},
       {"continuous", "0"},
       {"tracks", {{{"code", "a"}, {"url", "/data/music/a.mp3"}}, "junk", 3, {{"code", "b"}}}}});
  EXPECT_EQ(playlist->name, "menu");
  EXPECT_EQ(playlist->description, "lobby");
  EXPECT_TRUE(playlist->random);
  EXPECT_FALSE(playlist->continuous);
  ASSERT_EQ(playlist->tracks().size(), 2u);  // rows that are not objects are left out
  EXPECT_EQ(playlist->tracks()[0].url, "/data/music/a.mp3");
  EXPECT_EQ(playlist->tracks()[1].url, "");
}

TEST(PlaylistTest, SequentialTracksComeInListOrderAndWrapRound) {
  auto three = Playlist::create({{"tracks", rows({"one", "two", "three"})}});
  EXPECT_EQ(drawCodes(*three, 5), (std::vector<std::string>{"one", "two", "three", "one", "two"}));
  auto single = Playlist::create({{"tracks", rows({"only"})}});
  EXPECT_EQ(drawCodes(*single, 3), (std::vector<std::string>{"only", "only", "only"}));
  auto empty = Playlist::create({{"name", "empty"}});
  EXPECT_FALSE(empty->getNextTrack());
}

TEST(PlaylistTest, RandomTracksAreDrawnFromTheWholeList) {
  auto playlist = Playlist::create({{"random", true}, {"tracks", rows({"one", "two", "three"})}});
  std::vector<std::size_t> draws = {2, 2, 0, 1, 7};  // an out-of-range draw takes the last track
  std::size_t next = 0;
  std::vector<std::size_t> counts;
  // Gets the number of tracks and returns an index. The draws 2, 2, 0, 1, 7 give three, three,
  // one, two and, with 7 held to the last index 2, three again.
  auto pick = [&](std::size_t count) {
    counts.push_back(count);
    return draws[next++];
  };
  EXPECT_EQ(drawCodes(*playlist, 5, pick),
            (std::vector<std::string>{"three", "three", "one", "two", "three"}));
  EXPECT_EQ(counts, std::vector<std::size_t>(5, 3));

  // The default draw stays within the list and reaches every track.
  std::set<std::string> seen;
  // With even odds a given track is missed with chance (2/3)^200, so this does not fail by bad
  // luck.
  for (int i = 0; i < 200; ++i) seen.insert(playlist->getNextTrack()->code);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(PlaylistTest, FindsATrackByItsCode) {
  auto playlist = Playlist::create({{"tracks", rows({"victory", "defeat", "victory"})}});
  ASSERT_TRUE(playlist->getByCode("defeat"));
  // Both victory rows have the same url, so this does not tell which of the duplicates is found.
  EXPECT_EQ(playlist->getByCode("victory")->url, "/data/music/victory.mp3");
  EXPECT_FALSE(playlist->getByCode("Victory"));
  EXPECT_FALSE(playlist->getByCode(""));
}

}  // namespace
}  // namespace qv::test
