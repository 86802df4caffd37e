#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"

namespace qv {

class EventDispatcher;
class HttpClient;
class Playlist;
class LoaderPoolEvent;
class Sound;
class SoundChannel;
class SoundLoaderPool;

// The application's sounds by content path: the interface sounds, downloaded once and played at
// one shared volume, the tracks the music player asks for (getSound) or a playlist brings
// (loadTracklist), and the server's playlists. Every sound is kept compressed and streamed. Sounds
// whose download fails stay absent and are not asked for again.
class SoundManager : public std::enable_shared_from_this<SoundManager> {
 public:
  using Done = std::function<void()>;
  using SoundCallback = std::function<void(std::shared_ptr<Sound>)>;
  using PlaylistCallback = std::function<void(std::shared_ptr<Playlist>)>;
  // Asks the server for a playlist; done gets the reply's data, also after a failed call.
  using PlaylistFetch =
      std::function<void(const std::string& name, std::function<void(const Json& data)> done)>;

  struct Config {
    std::shared_ptr<HttpClient> http;  // default: the application's
    PlaylistFetch fetchPlaylist;       // default: the remote call "sound.getPlaylist"
  };

  static constexpr int kDefaultVolume = 5;
  static constexpr int kMaxVolume = 10;

  static std::shared_ptr<SoundManager> create(Config config = {});
  virtual ~SoundManager();

  // The application's library (nothing before the start has made one).
  static std::shared_ptr<SoundManager> current();
  // Effects through the application's library; nothing plays (and nothing is returned) while
  // the application is in the background, muted, at volume 0, or for a sound not held.
  static std::shared_ptr<SoundChannel> playSound(const std::string& path);
  // As playSound, unless notification sounds are muted.
  static std::shared_ptr<SoundChannel> playNotification(const std::string& path);

  // True while the application is in the background: no effect plays.
  static bool soundsSuppresed();
  static void setSoundsSuppresed(bool suppressed);
  // Suppresses effects while the application (the dispatcher of "deactivate" and "activate")
  // is in the background.
  void listenForActivation(EventDispatcher& application);

  std::shared_ptr<SoundChannel> play(const std::string& path) const;
  std::shared_ptr<SoundChannel> notify(const std::string& path) const;

  int volume() const { return volume_; }
  void setVolume(int volume);  // 0 to 10
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool muteNotifications() const { return muteNotifications_; }
  void setMuteNotifications(bool mute) { muteNotifications_ = mute; }
  // The player's stored settings, given at sign-in.
  void setup(int volume, bool muteNotifications, bool mute);
  // What every effect starts at: volume / 10, or 0 while muted.
  double transformVolume() const { return transformVolume_; }

  // Loads the sounds not held yet through the download pool; done runs once every one of them
  // has arrived or failed (at once when nothing needs loading). Each call keeps its own
  // callback, so overlapping calls are all answered, and a sound on its way is not fetched twice.
  void loadMore(const std::vector<std::string>& paths, Done done = {});
  // Items are content paths or objects whose "url" holds one.
  void loadMore(const Json& items, Done done = {});
  void fill(const std::map<std::string, std::shared_ptr<Sound>>& sounds);

  void getPlaylist(const std::string& name, PlaylistCallback callback);
  // Loads every track of the playlist into the library.
  void loadTracklist(const std::string& name);
  const std::map<std::string, std::shared_ptr<Playlist>>& playlists() const { return playlists_; }

  // The music player's track, loading it first when needed; nullptr when it cannot be had.
  virtual void getSound(const std::string& path, SoundCallback callback);
  std::shared_ptr<Sound> getLoadedSound(const std::string& path) const;
  bool hasSound(const std::string& path) const { return library_.count(path) != 0; }
  bool isLoading(const std::string& path) const { return loading_.count(path) != 0; }
  const std::shared_ptr<SoundLoaderPool>& soundLoader() const { return soundLoader_; }

  void destroy();
  bool destroyed() const { return destroyed_; }

  static void resetForTesting();

 protected:
  explicit SoundManager(Config config);
  // The factories' second step: the pool's notices reach the library weakly.
  void attachLoader();

 private:
  struct Waiter {
    std::set<std::string> paths;
    Done done;
  };
  void itemLoaded(const LoaderPoolEvent& event);
  void runEnded();
  void releaseWaiters();
  void applyVolume();

  Config config_;
  std::shared_ptr<SoundLoaderPool> soundLoader_;
  std::vector<Subscription> loaderEvents_;
  std::map<std::string, std::shared_ptr<Sound>> library_;
  std::set<std::string> loading_;
  std::vector<Waiter> waiters_;
  std::map<std::string, std::shared_ptr<Playlist>> playlists_;
  int volume_ = kDefaultVolume;
  bool mute_ = false;
  bool muteNotifications_ = false;
  double transformVolume_ = kDefaultVolume / 10.0;
  std::vector<Subscription> activation_;
  bool destroyed_ = false;
};

}  // namespace qv
