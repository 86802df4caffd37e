#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/sound/Playlist.h"
#include "platform/event/Subscription.h"
#include "platform/loop/Loop.h"

namespace qv {

class EventDispatcher;
class Sound;
class SoundChannel;
class SoundManager;
class TweenGroup;

// The music player: plays a server playlist (or one named track of it once), fades a track out
// over 2 s when the music stops or changes, and waits 3 minutes between the tracks of a playlist
// that is not continuous. Nothing plays before setup() brings the player's settings; a play()
// before that is remembered. While paused (the application in the background) nothing sounds:
// what comes due in the meantime waits for resume(), and only the newest play() is heard.
class Player : public std::enable_shared_from_this<Player> {
 public:
  static constexpr double kTrackPauseMs = 180000;
  static constexpr double kFadeSeconds = 2;
  static constexpr int kDefaultVolume = 5;

  struct Config {
    std::function<std::shared_ptr<SoundManager>()> library;  // default: the application's
    Playlist::RandomPick randomPick;                         // default: uniform
  };

  static std::shared_ptr<Player> create(Config config = {});
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // The player's stored settings, given at sign-in; starts what play() asked for before.
  void setup(int volume, bool mute);
  bool isSetUp() const { return setUp_; }

  int volume() const { return volume_; }
  // Going to 0 silences the music and keeps the wish to play; coming back from 0 plays on.
  void setVolume(int volume);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  // volume / 10, or 0 while muted.
  double sysVolume() const;

  // The whole playlist, or only the track with the code, once.
  void play(const std::string& playlist, const std::string& trackCode = "");
  void stop();
  void pause();
  void resume();
  // Pauses while the application (the dispatcher of "deactivate" and "activate") is in the
  // background.
  void listenForActivation(EventDispatcher& application);

  bool playing() const { return playing_; }  // music is wanted
  bool paused() const { return paused_; }
  const std::string& playlistName() const { return playlistName_; }
  const std::string& trackCode() const { return trackCode_; }
  const std::shared_ptr<Playlist>& currentPlaylist() const { return playlist_; }
  const std::shared_ptr<SoundChannel>& channel() const { return channel_; }
  bool waitingBetweenTracks() const { return trackPause_.pending(); }

  void destroy();
  bool destroyed() const { return destroyed_; }

 private:
  explicit Player(Config config);

  void controlPlay();
  void playlistArrived(const std::shared_ptr<Playlist>& playlist, unsigned request);
  void startTrack(const std::optional<Playlist::Track>& track);
  void soundArrived(const std::shared_ptr<Sound>& sound, unsigned request);
  void startChannel(double fromMs);
  void trackEnded(bool played);
  void nextTrack();
  void startTrackPause();
  void stopTrackPause();
  void fadeOut();
  void silenceFades();
  void forgetPausedTrack();

  Config config_;
  int volume_ = kDefaultVolume;
  bool mute_ = false;
  bool setUp_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool fetching_ = false;
  bool nextDueOnResume_ = false;
  bool destroyed_ = false;
  // Numbers each play() and stop(): a playlist or sound that arrives for an older one is not used.
  unsigned request_ = 0;
  std::string playlistName_;
  std::string trackCode_;
  std::shared_ptr<Playlist> playlist_;
  std::shared_ptr<Sound> sound_;
  std::shared_ptr<SoundChannel> channel_;
  Subscription channelEnd_;
  double pausedPosition_ = -1;
  TimerHandle trackPause_;
  std::shared_ptr<TweenGroup> fades_;
  std::vector<std::shared_ptr<SoundChannel>> fading_;
  std::vector<Subscription> activation_;
};

}  // namespace qv
