/*
 * Exercises the sound library from two sides: the static calls that start effects and
 * notifications, and the loading that fetches sounds and playlists and answers through callbacks.
 * The fixture registers its library with the application's managers, where the static calls find
 * it. Downloads finish when a test advances the virtual loop or answers a request by hand, so
 * checks before and after that step tell an immediate answer from a later one. The volume tests
 * rely on the library starting at 5, heard as 0.5.
 */
#include <gtest/gtest.h>

#include "SoundTestFixture.h"
#include "assets/sound/Playlist.h"
#include "assets/sound/SoundAssets.h"
#include "core/app/Main.h"
#include "platform/sound/SoundChannel.h"

namespace qv::test {
namespace {

// The base constructor has already reset the application and the sound state, so the library is
// registered with the fresh application object. Click and horn are put in directly, without a
// download, which is why loading tests never see a request for them.
class SoundManagerTest : public SoundTest {
 protected:
  SoundManagerTest() : library_(makeLibrary()) {
    AppManager::managers().set<SoundManager>(library_);
    library_->fill({{SoundAssets::CLICK, tone(300)}, {SoundAssets::HORN, tone(300)}});
  }
  std::shared_ptr<SoundManager> library_;
};

TEST_F(SoundManagerTest, EffectsPlayAtTheSharedVolumeUnlessSilenced) {
  // Volumes count in tenths, so heard is volume / 10 held to 1.0: 5 gives 0.5, and 14 gives 1.0
  // rather than 1.4. A volume of 0 starts no channel at all instead of a silent one.
  struct Case {
    const char* name;
    int volume;
    bool mute;
    bool suppressed;
    double heard;  // negative: nothing plays
  };
  const Case cases[] = {
      {"default", 5, false, false, 0.5},         {"one tenth", 1, false, false, 0.1},
      {"full", 10, false, false, 1.0},           {"above the scale", 14, false, false, 1.0},
      {"volume 0", 0, false, false, -1},         {"muted", 7, true, false, -1},
      {"in the background", 5, false, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    library_->setup(c.volume, false, c.mute);
    // Set in every case, false as well as true, because suppression is static and would otherwise
    // carry over from the case before.
    SoundManager::setSoundsSuppresed(c.suppressed);
    auto channel = SoundManager::playSound(SoundAssets::CLICK);
    auto notice = SoundManager::playNotification(SoundAssets::HORN);
    if (c.heard < 0) {
      EXPECT_FALSE(channel);
      EXPECT_FALSE(notice);
      // There is no channel to look at, and the checks below would dereference null.
      continue;
    }
    ASSERT_TRUE(channel);
    ASSERT_TRUE(notice);
    EXPECT_DOUBLE_EQ(channel->volume(), c.heard);
    // The notification was played last, so the newest start is its own; the line above covers the
    // effect.
    EXPECT_DOUBLE_EQ(starts().back().volume, c.heard);
    EXPECT_DOUBLE_EQ(starts().back().fromMs, 0);
    EXPECT_EQ(channel->group(), ChannelGroup::Effects);
  }
}

TEST_F(SoundManagerTest, AnEffectKeepsTheVolumeItStartedWith) {
  auto channel = SoundManager::playSound(SoundAssets::CLICK);
  ASSERT_TRUE(channel);
  // The new volume is for sounds started from now on: transformVolume moves to 0.9 while the
  // running channel stays at 0.5. Muting likewise brings transformVolume to 0 without stopping
  // what already plays.
  library_->setVolume(9);
  EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
  EXPECT_DOUBLE_EQ(library_->transformVolume(), 0.9);
  library_->setMute(true);
  EXPECT_DOUBLE_EQ(library_->transformVolume(), 0);
  EXPECT_TRUE(channel->playing());
}

TEST_F(SoundManagerTest, NotificationsHaveASwitchOfTheirOwn) {
  library_->setMuteNotifications(true);
  EXPECT_FALSE(SoundManager::playNotification(SoundAssets::HORN));
  // The same sound as in the line above, so the difference lies in the kind of call and not in the
  // sound.
  EXPECT_TRUE(SoundManager::playSound(SoundAssets::HORN));
}

TEST_F(SoundManagerTest, NothingPlaysWithoutALibraryOrASoundHeld) {
  EXPECT_FALSE(SoundManager::playSound(SoundAssets::GONG));  // never loaded
  // The library object still holds the click; only its registration is gone, and that is enough to
  // keep the static call from playing it.
  AppManager::managers().set<SoundManager>(nullptr);
  EXPECT_FALSE(SoundManager::playSound(SoundAssets::CLICK));
  EXPECT_TRUE(starts().empty());
}

TEST_F(SoundManagerTest, TheApplicationInTheBackgroundSilencesEffectsUntilItReturns) {
  // The library has to be listening before the events are dispatched, and on the same application
  // object that dispatches them.
  library_->listenForActivation(AppManager::instance());
  Event deactivate(Main::kDeactivate);
  AppManager::instance().dispatchEvent(deactivate);
  EXPECT_TRUE(SoundManager::soundsSuppresed());
  EXPECT_FALSE(SoundManager::playSound(SoundAssets::CLICK));
  EXPECT_FALSE(SoundManager::playNotification(SoundAssets::HORN));
  Event activate(Main::kActivate);
  AppManager::instance().dispatchEvent(activate);
  EXPECT_TRUE(SoundManager::playSound(SoundAssets::CLICK));
  EXPECT_TRUE(SoundManager::playNotification(SoundAssets::HORN));
}

TEST_F(SoundManagerTest, LoadsEachSoundFromTheContentHostOnce) {
  // All 20 paths are served, but click and horn are held, which leaves 18 to fetch: 12 go out
  // within the call and the other 6 as those finish. One step of the loop completes them all, and
  // the callback comes once for the whole batch.
  for (const auto& path : SoundAssets::all()) host(path);
  int calls = 0;
  library_->loadMore(SoundAssets::all(), [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  // At most the host's connection limit at once; the rest follow as transfers finish.
  EXPECT_EQ(http_->requested().size(), 12u);
  loop().advance(1ms);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(http_->requested().size(), 18u);  // click and horn were held already
  // Click heads the list and is held, so the first request is for a later entry.
  EXPECT_EQ(http_->requested().front(), contentUrl(SoundAssets::GOLD));
  for (const auto& path : SoundAssets::all()) EXPECT_TRUE(library_->hasSound(path)) << path;

  library_->loadMore(SoundAssets::all(), [&] { ++calls; });
  EXPECT_EQ(calls, 2);  // nothing to load: answered before returning
  EXPECT_EQ(http_->requested().size(), 18u);
}

TEST_F(SoundManagerTest, ASoundThatFailsStaysAbsentAndIsNotAskedForAgain) {
  http_->respond(contentUrl(SoundAssets::GONG), "", 404);
  // This reply has a body of over 4 KB, but it is a web page and not sound, so it has to be turned
  // down by its content.
  http_->respond(contentUrl(SoundAssets::BELL),
                 "<html><body>Not here</body></html>" + std::string(4096, '.'));
  std::vector<std::shared_ptr<Sound>> got;
  library_->getSound(SoundAssets::GONG, [&](std::shared_ptr<Sound> sound) { got.push_back(sound); });
  library_->getSound(SoundAssets::BELL, [&](std::shared_ptr<Sound> sound) { got.push_back(sound); });
  // Ten seconds leave room for a retry to show up. The count of two at the end means one request
  // for each sound, and playing the absent gong adds none.
  loop().advance(10s);
  // A failed load still answers its caller, with a null sound, so nobody is left waiting.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[0]);
  EXPECT_FALSE(got[1]);
  EXPECT_FALSE(library_->hasSound(SoundAssets::GONG));
  EXPECT_FALSE(SoundManager::playSound(SoundAssets::GONG));
  EXPECT_EQ(http_->requested().size(), 2u);
}

TEST_F(SoundManagerTest, OverlappingRequestsAreEachAnsweredWhenTheirOwnSoundsArrive) {
  // Two callers ask for the same sound while it loads; a third asks for another one.
  std::vector<std::string> answered;
  std::shared_ptr<Sound> first, second;
  library_->getSound(SoundAssets::GONG, [&](std::shared_ptr<Sound> sound) {
    first = sound;
    answered.push_back("first");
  });
  library_->getSound(SoundAssets::GONG, [&](std::shared_ptr<Sound> sound) {
    second = sound;
    answered.push_back("second");
  });
  library_->loadMore(std::vector<std::string>{SoundAssets::BELL}, [&] { answered.push_back("bell"); });
  // One download of the gong; the bell joins the run and follows when a transfer is free.
  EXPECT_EQ(http_->requested(), std::vector<std::string>{contentUrl(SoundAssets::GONG)});

  ASSERT_TRUE(http_->answer(contentUrl(SoundAssets::GONG), wav(100)));
  // Both gong callers are answered inside answer(), in the order they asked and without a loop
  // step, while the bell's caller goes on waiting for its own sound.
  EXPECT_EQ(answered, (std::vector<std::string>{"first", "second"}));
  ASSERT_TRUE(http_->answer(contentUrl(SoundAssets::BELL), wav(100)));
  EXPECT_EQ(answered, (std::vector<std::string>{"first", "second", "bell"}));
  ASSERT_TRUE(first);
  // One download makes one Sound, shared by both callers and the library.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, library_->getLoadedSound(SoundAssets::GONG));
}

TEST_F(SoundManagerTest, LoadMoreTakesPathsAndRowsWithAUrl) {
  host("/data/music/menu/menu_field.mp3");
  host(SoundAssets::GONG);
  bool done = false;
  // Two of the five entries load: the plain path and the row with a url. The row without one, the
  // empty string and the number are passed over, and the callback still comes.
  library_->loadMore(Json::array({SoundAssets::GONG,
                                  {{"code", "field"}, {"url", "/data/music/menu/menu_field.mp3"}},
                                  {{"code", "no url"}},
                                  "",
                                  7}),
                     [&] { done = true; });
  loop().advance(1ms);
  EXPECT_TRUE(done);
  EXPECT_EQ(http_->requested().size(), 2u);
  EXPECT_TRUE(library_->hasSound("/data/music/menu/menu_field.mp3"));
}

TEST_F(SoundManagerTest, PlaylistsAreKeptUnderTheNameTheReplyGives) {
  playlists_["menu"] = {{"name", "menu"}, {"tracks", Json::array()}};
  std::shared_ptr<Playlist> got;
  library_->getPlaylist("menu", [&](std::shared_ptr<Playlist> playlist) { got = playlist; });
  ASSERT_TRUE(got);
  auto cached = got;
  // Cleared so that the second answer has to set it again; the copy kept in cached then shows that
  // it is the same object.
  got = nullptr;
  library_->getPlaylist("menu", [&](std::shared_ptr<Playlist> playlist) { got = playlist; });
  EXPECT_EQ(got, cached);  // from the cache, before returning
  EXPECT_EQ(playlistFetches_["menu"], 1);

  // A reply without a name (a failed call) still answers, with no tracks, and is not kept.
  playlists_["battle"] = Json::object();
  library_->getPlaylist("battle", [&](std::shared_ptr<Playlist> playlist) { got = playlist; });
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->tracks().empty());
  library_->getPlaylist("battle", [](std::shared_ptr<Playlist>) {});
  // Two fetches for two requests: the nameless reply was not cached, so the second request went
  // out again.
  EXPECT_EQ(playlistFetches_["battle"], 2);
}

TEST_F(SoundManagerTest, APlaylistAsksTheServerByRemoteCall) {
  // Without a connection the call fails on the next turn, and the caller hears a playlist
  // without tracks rather than nothing.
  auto library = SoundManager::create();
  std::shared_ptr<Playlist> got;
  library->getPlaylist("menu", [&](std::shared_ptr<Playlist> playlist) { got = playlist; });
  // Nothing yet, because this library was made without the fixture's playlist source and goes by
  // its own remote call, which answers only on the loop.
  EXPECT_FALSE(got);
  loop().advance(1ms);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->tracks().empty());
}

TEST_F(SoundManagerTest, LoadTracklistLoadsEveryTrackOfThePlaylist) {
  playlists_["battle_sounds"] = {{"name", "battle_sounds"},
                                 {"tracks",
                                  {{{"code", "victory"}, {"url", "/data/music/battle/victory.mp3"}},
                                   {{"code", "defeat"}, {"url", "/data/music/battle/defeat.mp3"}}}}};
  host("/data/music/battle/victory.mp3");
  host("/data/music/battle/defeat.mp3");
  // Gives no callback to wait on. The fixture serves the playlist at once, so the step below only
  // has to finish the two downloads.
  library_->loadTracklist("battle_sounds");
  loop().advance(1ms);
  EXPECT_TRUE(library_->hasSound("/data/music/battle/victory.mp3"));
  EXPECT_TRUE(library_->hasSound("/data/music/battle/defeat.mp3"));
}

TEST_F(SoundManagerTest, TracksAndInterfaceSoundsAllArriveCompressed) {
  auto mp3 = packagedFile("/data/music/battle/victory.mp3");
  ASSERT_FALSE(mp3.empty()) << "the content target generates it";
  const std::string asked = "/data/music/menu/menu_hearth.mp3";
  const std::string listed = "/data/music/battle/victory.mp3";
  // One real compressed file is served under three paths, so that size and length can be compared
  // across the three ways of loading used below: getSound, loadTracklist and loadMore.
  for (const auto& path : {asked, listed, std::string(SoundAssets::GONG)})
    http_->respond(contentUrl(path), std::string(mp3.begin(), mp3.end()));
  playlists_["battle_sounds"] = {{"name", "battle_sounds"},
                                 {"tracks", {{{"code", "victory"}, {"url", listed}}}}};
  std::shared_ptr<Sound> track;
  library_->getSound(asked, [&](std::shared_ptr<Sound> sound) { track = sound; });
  library_->loadTracklist("battle_sounds");
  library_->loadMore(std::vector<std::string>{SoundAssets::GONG});
  loop().advance(1ms);
  for (const auto& sound : {track, library_->getLoadedSound(listed)}) {
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->streamed());
    EXPECT_EQ(sound->byteSize(), mp3.size());
  }
  auto effect = library_->getLoadedSound(SoundAssets::GONG);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->streamed());
  EXPECT_EQ(effect->byteSize(), mp3.size());
  // Both come from the same bytes, so their lengths may differ by no more than the 60 ms
  // tolerance.
  EXPECT_NEAR(effect->durationMs(), track->durationMs(), 60);
}

}  // namespace
}  // namespace qv::test
