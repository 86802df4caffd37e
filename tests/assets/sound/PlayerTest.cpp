/*
 * Checks the music player on virtual time: tests request playlists, move the clock, and compare
 * which tracks were started, at what volume and from which position. Tracks are put into the
 * library beforehand or left to a hand-answered download, and starts are traced back to track
 * codes by their sample buffers. Sound needs setup first; after that play, stop, pause and resume
 * are mixed in different orders, with late answers in between, to pin down what may still be
 * heard.
 */
#include <gtest/gtest.h>

#include "SoundTestFixture.h"
#include "assets/sound/EmbeddedSoundManager.h"
#include "assets/sound/Player.h"
#include "core/app/Main.h"
#include "platform/sound/SoundChannel.h"

namespace qv::test {
namespace {

// The player over a library whose tracks are held already (so they arrive at once) unless a
// test leaves one to be downloaded.
class PlayerTest : public SoundTest {
 protected:
  // The library is made in the initializer list because the playlist calls below already fill
  // sounds into it.
  PlayerTest() : library_(makeLibrary()) {
    playlist("menu", {{"one", 1000}, {"two", 1000}, {"three", 1000}});
    playlist("battle", {{"fight", 10000}});
    playlist("battle_sounds", {{"victory", 3000}, {"defeat", 3000}});
    // The library is handed over as a callback, so a test can replace library_ after the player
    // exists. Random picks take the queued draws in order; with none queued the last track is
    // picked, for example index 2 of 3.
    player_ = Player::create(
        {.library = [this] { return library_; },
         .randomPick = [this](std::size_t count) { return draws_.empty() ? count - 1 : next(); }});
  }

  // A length of 0 lists the track without putting a sound into the library, so the player has to
  // download it.
  struct TrackSpec {
    std::string code;
    double ms;
  };
  // A playlist of held tracks at /data/music/<code>.mp3.
  void playlist(const std::string& name, std::vector<TrackSpec> tracks, bool continuous = false,
                bool random = false) {
    Json rows = Json::array();
    for (const auto& track : tracks) {
      auto url = urlOf(track.code);
      rows.push_back({{"code", track.code}, {"url", url}});
      if (track.ms > 0) {
        auto sound = tone(track.ms);
        // Starts are recognised by buffer address. Calling playlist again for the same track makes
        // a new tone, and this adds its address under the same code.
        codes_[sound->pcm().get()] = track.code;
        library_->fill({{url, sound}});
      }
    }
    // Using a name again replaces the playlist, which is how tests change the defaults from the
    // constructor.
    playlists_[name] = {
        {"name", name}, {"continuous", continuous ? 1 : 0}, {"random", random ? 1 : 0}, {"tracks", rows}};
  }
  static std::string urlOf(const std::string& code) { return "/data/music/" + code + ".mp3"; }
  // Must not be called with draws_ empty; the randomPick callback checks that first.
  std::size_t next() {
    auto draw = draws_.front();
    draws_.erase(draws_.begin());
    return draw;
  }

  // The tracks started so far, in order.
  std::vector<std::string> played() const {
    std::vector<std::string> codes;
    for (const auto& start : starts()) {
      auto found = codes_.find(start.pcm.get());
      // A question mark stands for a start whose buffer was not registered by playlist, such as
      // other music started by a test.
      codes.push_back(found == codes_.end() ? "?" : found->second);
    }
    return codes;
  }
  int sounding() const { return output_->soundingCount(); }

  std::shared_ptr<SoundManager> library_;
  std::shared_ptr<Player> player_;
  std::map<const PcmBuffer*, std::string> codes_;
  std::vector<std::size_t> draws_;
};

TEST_F(PlayerTest, NothingPlaysBeforeSetupWhichThenStartsTheFirstTrack) {
  player_->play("menu");
  // playing tells that music is wanted, not that it is heard: no start and no playlist fetch has
  // happened yet.
  EXPECT_TRUE(player_->playing());
  EXPECT_TRUE(starts().empty());
  EXPECT_EQ(playlistFetches_["menu"], 0);
  player_->setup(5, false);
  ASSERT_EQ(played(), std::vector<std::string>{"one"});
  // The volume setting counts in tenths, so 5 comes out as 0.5.
  EXPECT_DOUBLE_EQ(starts()[0].volume, 0.5);
  EXPECT_DOUBLE_EQ(starts()[0].fromMs, 0);
  ASSERT_TRUE(player_->channel());
  EXPECT_EQ(player_->channel()->group(), ChannelGroup::Music);
}

TEST_F(PlayerTest, APlaylistThatIsNotContinuousWaitsThreeMinutesAfterEachTrack) {
  player_->setup(5, false);
  player_->play("menu");
  loop().advance(1s);  // the first track ends
  EXPECT_TRUE(player_->waitingBetweenTracks());
  EXPECT_EQ(sounding(), 0);
  // One millisecond short of the three minutes, so the next step lands exactly on the limit.
  loop().advance(179'999ms);
  EXPECT_EQ(played().size(), 1u);
  loop().advance(1ms);
  EXPECT_EQ(played(), (std::vector<std::string>{"one", "two"}));
  // One cycle is a 1 s track and a 180 s wait. Three cycles from the start of "two" bring "three",
  // then "one" again, then "two".
  loop().advance(3 * 181s);
  EXPECT_EQ(played(), (std::vector<std::string>{"one", "two", "three", "one", "two"}));
}

TEST_F(PlayerTest, AContinuousPlaylistGoesOnAtOnce) {
  playlist("menu", {{"one", 1000}, {"two", 1000}, {"three", 1000}}, /*continuous=*/true);
  player_->setup(5, false);
  player_->play("menu");
  loop().advance(1s);
  EXPECT_EQ(played(), (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(player_->waitingBetweenTracks());
  // "two" began at 1 s, "three" follows at 2 s and the list wraps round to "one" at 3 s.
  loop().advance(2s);
  EXPECT_EQ(played(), (std::vector<std::string>{"one", "two", "three", "one"}));
  EXPECT_EQ(sounding(), 1);
}

TEST_F(PlayerTest, ARandomPlaylistDrawsEachTrack) {
  playlist("menu", {{"one", 1000}, {"two", 1000}, {"three", 1000}}, /*continuous=*/true, /*random=*/true);
  // Four draws for four starts, at 0, 1, 2 and 3 s. The double 2 shows that the same track may
  // come twice in a row.
  draws_ = {2, 2, 0, 1};
  player_->setup(5, false);
  player_->play("menu");
  loop().advance(3s);
  EXPECT_EQ(played(), (std::vector<std::string>{"three", "three", "one", "two"}));
}

TEST_F(PlayerTest, VolumeZeroSilencesAndWaitsThenTheNextTrackComes) {
  // Ten-second tracks, so none ends on its own while the volume is being changed.
  playlist("menu", {{"one", 10000}, {"two", 10000}});
  player_->setup(5, false);
  player_->play("menu");
  auto channel = player_->channel();
  player_->setVolume(7);  // only louder
  // The same channel means that the track was not restarted.
  EXPECT_EQ(player_->channel(), channel);
  EXPECT_DOUBLE_EQ(channel->volume(), 0.7);
  EXPECT_DOUBLE_EQ(output_->slot(channel->slot()).volume, 0.7);

  player_->setVolume(0);
  EXPECT_EQ(sounding(), 0);  // at once, not faded
  EXPECT_TRUE(player_->playing());
  // Far longer than the track and the three-minute wait together, so a timer left running would
  // show up as a second start.
  loop().advance(10min);
  EXPECT_EQ(played().size(), 1u);

  player_->setVolume(3);
  // The silenced track is given up, not paused: raising the volume starts the next one.
  EXPECT_EQ(played(), (std::vector<std::string>{"one", "two"}));
  EXPECT_DOUBLE_EQ(starts().back().volume, 0.3);
}

TEST_F(PlayerTest, MutingCutsTheTrackAtOnceAndUnmutingPlaysTheNext) {
  playlist("menu", {{"one", 10000}, {"two", 10000}});
  player_->setup(5, false);
  player_->play("menu");
  player_->setMute(true);
  EXPECT_DOUBLE_EQ(player_->sysVolume(), 0);
  EXPECT_EQ(sounding(), 0);
  EXPECT_FALSE(player_->channel());
  loop().advance(5min);
  EXPECT_EQ(played().size(), 1u);
  player_->setMute(false);
  EXPECT_EQ(played(), (std::vector<std::string>{"one", "two"}));
  // The setting of 5 survives the muting, although sysVolume was 0 meanwhile.
  EXPECT_DOUBLE_EQ(starts().back().volume, 0.5);
}

TEST_F(PlayerTest, StoppingFadesTheTrackOutOverTwoSeconds) {
  player_->setup(5, false);
  player_->play("battle");
  loop().advance(3s);
  // The test keeps its own pointer, because the player lets go of the channel as soon as stop is
  // called, while the sound fades on.
  auto channel = player_->channel();
  ASSERT_TRUE(channel);
  player_->stop();
  EXPECT_FALSE(player_->channel());
  EXPECT_FALSE(player_->playing());
  loop().advance(1s);
  EXPECT_TRUE(channel->playing());
  EXPECT_GT(channel->volume(), 0);
  EXPECT_LT(channel->volume(), 0.5);
  double halfway = channel->volume();
  // The fade is now 1.9 s old and still audible; the next 200 ms carry it past its end at 2 s.
  loop().advance(900ms);
  EXPECT_TRUE(channel->playing());
  EXPECT_LT(channel->volume(), halfway);
  loop().advance(200ms);
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(sounding(), 0);
  // Long enough to show that stop also prevents the next track from being scheduled.
  loop().advance(10min);
  EXPECT_EQ(played().size(), 1u);
}

TEST_F(PlayerTest, ANewPlaylistStartsWhileTheOldTrackFadesOut) {
  player_->setup(5, false);
  player_->play("battle");
  player_->play("menu");
  EXPECT_EQ(played(), (std::vector<std::string>{"fight", "one"}));
  EXPECT_EQ(sounding(), 2);
  // "one" ended after 1 s, while "fight" has 100 ms of its fade left.
  loop().advance(1'900ms);
  EXPECT_EQ(sounding(), 1);  // the first track of menu has ended on its own
  loop().advance(200ms);
  EXPECT_EQ(sounding(), 0);

  // The same playlist again fades the current track and goes on with the next.
  loop().advance(180s);
  // "two" started 181 s after the switch to menu and ended at 182 s; it is now 182.1 s. The
  // repeated request cuts the wait short and moves on to "three" without going back to "one".
  player_->play("menu");
  EXPECT_EQ(played(), (std::vector<std::string>{"fight", "one", "two", "three"}));
}

TEST_F(PlayerTest, ANamedTrackPlaysOnceAndAnUnknownOneNotAtAll) {
  player_->setup(5, false);
  player_->play("battle_sounds", "victory");
  loop().advance(10min);
  EXPECT_EQ(played(), std::vector<std::string>{"victory"});
  // A named track is a single piece: its end starts no wait and brings no other track from the
  // list.
  EXPECT_FALSE(player_->waitingBetweenTracks());

  player_->play("battle_sounds", "triumph");
  loop().advance(10min);
  // An unknown code does not fall back to another track of the playlist.
  EXPECT_EQ(played(), std::vector<std::string>{"victory"});
}

TEST_F(PlayerTest, ASoundThatArrivesAfterStopIsNotPlayed) {
  playlist("menu", {{"slow", 0}});  // not held: downloaded
  player_->setup(5, false);
  player_->play("menu");
  ASSERT_EQ(http_->requested(), std::vector<std::string>{contentUrl(urlOf("slow"))});
  player_->stop();
  ASSERT_TRUE(http_->answer(contentUrl(urlOf("slow")), wav(1000)));
  EXPECT_TRUE(starts().empty());
  // The finished download is still kept, so a later request finds the sound in the library.
  EXPECT_TRUE(library_->hasSound(urlOf("slow")));
}

TEST_F(PlayerTest, TheLastRequestIsTheOneHeard) {
  // The first request's playlist comes back last.
  holdPlaylists_ = true;
  player_->setup(5, false);
  player_->play("menu");
  player_->play("battle");
  ASSERT_EQ(heldPlaylists_.size(), 2u);
  // Answered in reverse order: "fight" starts, and the late answer for menu must not replace it.
  heldPlaylists_[1]();
  heldPlaylists_[0]();
  EXPECT_EQ(played(), std::vector<std::string>{"fight"});

  // The first request's track is still downloading when the second one's arrives.
  holdPlaylists_ = false;
  playlist("slow", {{"slow", 0}});
  player_->play("slow");
  player_->play("menu");
  // "one" was held and is already playing, so the late arrival of "slow" has to be ignored.
  ASSERT_TRUE(http_->answer(contentUrl(urlOf("slow")), wav(1000)));
  EXPECT_EQ(played(), (std::vector<std::string>{"fight", "one"}));
  EXPECT_EQ(player_->playlistName(), "menu");
}

TEST_F(PlayerTest, PauseHaltsAtOnceAndResumeGoesOnFromThePosition) {
  player_->setup(5, false);
  player_->play("battle");
  loop().advance(4s);
  player_->pause();
  EXPECT_EQ(sounding(), 0);
  EXPECT_FALSE(player_->channel());
  loop().advance(1min);
  EXPECT_EQ(played().size(), 1u);
  player_->resume();
  // Resuming is a new start of the same track, hence "fight" twice; only the start position shows
  // that it continues.
  ASSERT_EQ(played(), (std::vector<std::string>{"fight", "fight"}));
  EXPECT_NEAR(starts().back().fromMs, 4000, 0.01);
  EXPECT_DOUBLE_EQ(starts().back().volume, 0.5);
  // Of the 10 s track 4 s were heard before the pause, so 6 s remain, and the last millisecond is
  // tested separately.
  loop().advance(5'999ms);
  EXPECT_EQ(sounding(), 1);
  loop().advance(1ms);
  EXPECT_EQ(sounding(), 0);
  EXPECT_TRUE(player_->waitingBetweenTracks());
}

TEST_F(PlayerTest, PauseWithNothingPlayingThenResumeDoesNothing) {
  // Tried both before and after setup: with no track to remember, resume must not start anything.
  player_->pause();
  player_->resume();
  player_->setup(5, false);
  player_->pause();
  player_->resume();
  EXPECT_TRUE(starts().empty());
}

TEST_F(PlayerTest, WhatComesDueDuringAPauseWaitsForResume) {
  player_->setup(5, false);
  player_->play("menu");
  loop().advance(1s);
  player_->pause();  // between tracks
  // The 180 s wait runs out during the pause. The due track is held back without being lost and
  // starts as soon as resume is called.
  loop().advance(181s);
  EXPECT_EQ(played().size(), 1u);
  player_->resume();
  EXPECT_EQ(played(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(PlayerTest, APlayDuringAPauseIsHeardAloneAfterResume) {
  player_->setup(5, false);
  player_->play("battle");
  loop().advance(1s);
  player_->stop();
  player_->play("battle");  // the first fight fades while a second begins
  // Two channels are sounding here, the fading fight and the new one, and the pause has to silence
  // both.
  player_->pause();
  EXPECT_EQ(sounding(), 0);  // the fading track goes quiet too
  player_->play("menu");
  EXPECT_EQ(sounding(), 0);
  player_->resume();
  // The request made during the pause replaces what was paused: neither fight returns, and "one"
  // starts from the beginning.
  EXPECT_EQ(played(), (std::vector<std::string>{"fight", "fight", "one"}));
  EXPECT_EQ(sounding(), 1);
  EXPECT_DOUBLE_EQ(starts().back().fromMs, 0);
}

TEST_F(PlayerTest, ATrackDownloadedDuringAPauseStartsAtResume) {
  playlist("menu", {{"slow", 0}});
  player_->setup(5, false);
  player_->play("menu");
  player_->pause();
  ASSERT_TRUE(http_->answer(contentUrl(urlOf("slow")), wav(1000)));
  // The download completes but may not break the pause. It starts at resume from 0, since nothing
  // of it has been heard.
  EXPECT_TRUE(starts().empty());
  player_->resume();
  ASSERT_EQ(starts().size(), 1u);
  EXPECT_DOUBLE_EQ(starts()[0].fromMs, 0);
}

TEST_F(PlayerTest, NothingComesBackAfterAStopDuringAPause) {
  player_->setup(5, false);
  player_->play("battle");
  loop().advance(2s);
  player_->pause();
  // stop must also discard the remembered position, or resume would bring the track back.
  player_->stop();
  player_->resume();
  loop().advance(10min);
  EXPECT_EQ(played().size(), 1u);
  EXPECT_EQ(sounding(), 0);
}

TEST_F(PlayerTest, AContinuousPlaylistWithoutChannelsWaitsInsteadOfSpinning) {
  playlist("menu", {{"one", 1000}, {"two", 1000}}, /*continuous=*/true);
  // Other music holds every music channel.
  auto filler = tone(5000);
  std::vector<std::shared_ptr<SoundChannel>> fillers;
  for (int i = 0; i < AudioMixer::kMusicSlots; ++i)
    fillers.push_back(filler->play({.group = ChannelGroup::Music}));
  player_->setup(5, false);
  player_->play("menu");
  loop().advance(2s);
  // Only the fillers were started. Going to the next track at once after each refused start would
  // loop without end, so the player waits as if a track had ended.
  EXPECT_EQ(starts().size(), fillers.size());
  EXPECT_TRUE(player_->waitingBetweenTracks());
  for (auto& channel : fillers) channel->stop();
  // 2 s and 178 s make up the three-minute wait. "one" counts as used up although it was never
  // heard, so "two" is next.
  loop().advance(178s);
  EXPECT_EQ(played().back(), "two");
  EXPECT_EQ(sounding(), 1);
}

TEST_F(PlayerTest, TheApplicationInTheBackgroundPausesTheMusic) {
  player_->listenForActivation(AppManager::instance());
  player_->setup(5, false);
  player_->play("battle");
  loop().advance(2500ms);
  // Events are dispatched by hand in place of a real window losing and regaining focus.
  Event deactivate(Main::kDeactivate);
  AppManager::instance().dispatchEvent(deactivate);
  EXPECT_TRUE(player_->paused());
  EXPECT_EQ(sounding(), 0);
  loop().advance(30s);
  Event activate(Main::kActivate);
  AppManager::instance().dispatchEvent(activate);
  EXPECT_EQ(sounding(), 1);
  // The 30 s in the background do not count: the track goes on from 2.5 s.
  EXPECT_NEAR(starts().back().fromMs, 2500, 0.01);
}

TEST_F(PlayerTest, PackagedTracksStreamThroughAPauseAndACrossFade) {
  // The content root is set before the manager that reads packaged sounds is made. The player
  // picks up the new library_ through its callback.
  SoundResources::setContentRoot(std::string(QUARVYN_BINARY_DIR) + "/content");
  library_ = makeLibrary<EmbeddedSoundManager>();
  auto list = [](const std::string& code, const std::string& url) {
    // With no continuous entry, the list behaves as not continuous, which the wait at the end of
    // the test relies on.
    return Json{{"name", code}, {"tracks", {{{"code", code}, {"url", url}}}}};
  };
  playlists_["lobby"] = list("lobby", "/data/music/menu/menu_field.mp3");
  playlists_["fight"] = list("fight", "/data/music/battle/battle1.mp3");
  player_->setup(5, false);
  player_->play("lobby");
  ASSERT_EQ(starts().size(), 1u);
  auto lobby = starts()[0].encoded;
  ASSERT_TRUE(lobby);
  // Equal sizes show that the sound holds the encoded bytes and not the much larger decoded
  // samples.
  EXPECT_EQ(player_->channel()->sound()->byteSize(), lobby->byteSize());

  loop().advance(10s);
  player_->pause();
  player_->resume();
  // The same encoded object is used after the pause, so resuming does not load the track again.
  EXPECT_EQ(starts().back().encoded, lobby);
  EXPECT_NEAR(starts().back().fromMs, 10000, 0.01);

  player_->play("fight");
  auto fight = starts().back().encoded;
  ASSERT_TRUE(fight);
  EXPECT_NE(fight, lobby);
  EXPECT_EQ(sounding(), 2);  // the lobby track fades while the fight begins
  loop().advance(2100ms);
  EXPECT_EQ(sounding(), 1);
  // The cast drops a fraction of a millisecond, but 2.1 s of the track have already passed, so
  // this is sure to reach its end.
  loop().advance(std::chrono::milliseconds(static_cast<int>(fight->durationMs())));
  EXPECT_EQ(sounding(), 0);
  EXPECT_TRUE(player_->waitingBetweenTracks());
}

}  // namespace
}  // namespace qv::test
