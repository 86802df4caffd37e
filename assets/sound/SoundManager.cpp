/*
 * Holds the loaded sounds by content path, plays them as effects and lets callers wait for ones
 * still loading. loadMore() sends missing paths to the loader pool and files a waiter; the pool's
 * item and end events then move sounds into library_, shrink loading_ and release the waiters that
 * have nothing left to wait for. getSound() and loadTracklist() build on loadMore(), and playlists
 * are cached by name. Playing never starts a download, so a sound has to be loaded beforehand.
 */
#include "assets/sound/SoundManager.h"

#include <algorithm>

#include "assets/loader/SoundLoaderPool.h"
#include "assets/sound/Playlist.h"
#include "core/app/AppManager.h"
#include "core/app/Main.h"
#include "core/net/Rpc.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace qv {

namespace {
// One flag for the whole process, shared by the managers and usable when none exists.
bool& suppressed() {
  static bool value = false;
  return value;
}

void fetchPlaylistByRemoteCall(const std::string& name, std::function<void(const Json& data)> done) {
  Rpc::execute({.procedure = "sound.getPlaylist",
                .params = {{"name", name}},
                .complete = [done = std::move(done)](RpcEvent& event) { done(event.data); }});
}
}  // namespace

std::shared_ptr<SoundManager> SoundManager::create(Config config) {
  auto library = std::shared_ptr<SoundManager>(new SoundManager(std::move(config)));
  // Cannot be done in the constructor: weak_from_this() is empty until a shared_ptr owns the
  // object, and the loader subscriptions need it.
  library->attachLoader();
  return library;
}

SoundManager::SoundManager(Config config) : config_(std::move(config)) {
  // A fetcher given in the config replaces the remote call.
  if (!config_.fetchPlaylist) config_.fetchPlaylist = fetchPlaylistByRemoteCall;
}

void SoundManager::attachLoader() {
  SoundLoaderPool::Config pool;
  pool.http = config_.http;
  // Kept compressed, effects too: a decoder opens in microseconds, and decoded whole the
  // interface's sounds held ten times their compressed size for the whole run.
  pool.decode = [](std::span<const std::uint8_t> bytes) { return Sound::streamFromMemory(bytes); };
  soundLoader_ = SoundLoaderPool::create(std::move(pool));
  loaderEvents_.push_back(
      soundLoader_->on(LoaderPoolEvent::ON_ITEM_SUCCESS, weak_from_this(),
                       [](SoundManager& self, LoaderPoolEvent& event) { self.itemLoaded(event); }));
  loaderEvents_.push_back(soundLoader_->on(LoaderPoolEvent::ON_SUCCESS, weak_from_this(),
                                           [](SoundManager& self, LoaderPoolEvent&) { self.runEnded(); }));
}

SoundManager::~SoundManager() = default;

std::shared_ptr<SoundManager> SoundManager::current() {
  return AppManager::managers().get<SoundManager>();
}

std::shared_ptr<SoundChannel> SoundManager::playSound(const std::string& path) {
  auto library = current();
  return library ? library->play(path) : nullptr;
}

std::shared_ptr<SoundChannel> SoundManager::playNotification(const std::string& path) {
  auto library = current();
  return library ? library->notify(path) : nullptr;
}

bool SoundManager::soundsSuppresed() {
  return suppressed();
}
void SoundManager::setSoundsSuppresed(bool value) {
  suppressed() = value;
}

void SoundManager::listenForActivation(EventDispatcher& application) {
  // Calling this again replaces the earlier subscriptions.
  activation_.clear();
  activation_.push_back(application.on(Main::kDeactivate, weak_from_this(),
                                       [](SoundManager&, Event&) { setSoundsSuppresed(true); }));
  activation_.push_back(application.on(Main::kActivate, weak_from_this(),
                                       [](SoundManager&, Event&) { setSoundsSuppresed(false); }));
}

std::shared_ptr<SoundChannel> SoundManager::play(const std::string& path) const {
  // A volume of 0 yields no channel at all rather than a silent one.
  if (destroyed_ || soundsSuppresed() || mute_ || volume_ < 1) return nullptr;
  auto sound = getLoadedSound(path);
  // A sound that is not loaded is skipped, not fetched, so an effect is never heard late.
  if (!sound) return nullptr;
  return sound->play({.volume = transformVolume_, .group = ChannelGroup::Effects});
}

std::shared_ptr<SoundChannel> SoundManager::notify(const std::string& path) const {
  // Notifications have a mute of their own on top of the checks in play().
  return muteNotifications_ ? nullptr : play(path);
}

void SoundManager::setVolume(int volume) {
  // Out-of-range settings are pulled to the nearest end, so -3 is stored as 0.
  volume_ = std::clamp(volume, 0, kMaxVolume);
  applyVolume();
}

void SoundManager::setMute(bool mute) {
  mute_ = mute;
  applyVolume();
}

void SoundManager::setup(int volume, bool muteNotifications, bool mute) {
  setVolume(volume);
  setMuteNotifications(muteNotifications);
  setMute(mute);
}

void SoundManager::applyVolume() {
  // A volume of 7 gives 0.7. Channels already playing keep the volume they were started with, as
  // only play() reads this value.
  transformVolume_ = mute_ ? 0.0 : volume_ / 10.0;
}

void SoundManager::loadMore(const std::vector<std::string>& paths, Done done) {
  if (destroyed_) return;
  // wanted is what this caller waits for, fetch what nobody has asked the pool for yet. If a is
  // loading, c is loaded and the call names a, b, b and c, then wanted holds a and b while fetch
  // holds only b.
  std::set<std::string> wanted;
  std::vector<std::string> fetch;
  for (const auto& path : paths) {
    if (path.empty() || hasSound(path) || !wanted.insert(path).second) continue;
    if (loading_.insert(path).second) fetch.push_back(path);
  }
  if (done) {
    // Nothing is missing, so the callback runs before loadMore() returns.
    if (wanted.empty()) {
      done();
      return;
    }
    // Registered before the pool starts: a run whose transfers cannot start ends at once.
    waiters_.push_back({std::move(wanted), std::move(done)});
  }
  if (!fetch.empty()) soundLoader_->load(fetch);  // joins the run under way, if any
}

void SoundManager::loadMore(const Json& items, Done done) {
  std::vector<std::string> paths;
  if (items.is_array()) {
    for (const auto& item : items) {
      // An item is either the path itself or an object with the path under "url"; items of other
      // kinds are passed over.
      const Json* path = &item;
      if (item.is_object()) {
        auto url = item.find("url");
        path = url != item.end() ? &*url : nullptr;
      }
      if (path && path->is_string()) paths.push_back(path->get<std::string>());
    }
  }
  loadMore(paths, std::move(done));
}

void SoundManager::itemLoaded(const LoaderPoolEvent& event) {
  if (!event.url) return;
  auto loader = soundLoader_->sound(*event.url);
  // A sound that did not decode is not filed, but its path still leaves loading_ below, so its
  // waiters are not held up and find it absent.
  if (auto sound = loader ? loader->sound() : nullptr) library_[*event.url] = sound;
  // Has to come before releaseWaiters(), which judges by loading_ alone.
  loading_.erase(*event.url);
  releaseWaiters();
}

void SoundManager::runEnded() {
  // Whatever the run did not bring has failed; those sounds stay absent.
  loading_.clear();
  releaseWaiters();
}

void SoundManager::releaseWaiters() {
  // Callbacks may load more or give up the library, so the ready ones leave the list first.
  std::vector<Done> ready;
  auto stillWaiting = [this](const Waiter& waiter) {
    // Failed paths are no longer in loading_ either, so a waiter is released when its paths are
    // settled, not only when they all succeeded.
    return std::any_of(waiter.paths.begin(), waiter.paths.end(),
                       [this](const std::string& path) { return loading_.count(path) != 0; });
  };
  // The stable partition keeps the callbacks in the order in which they were registered.
  auto split = std::stable_partition(waiters_.begin(), waiters_.end(), stillWaiting);
  for (auto it = split; it != waiters_.end(); ++it) ready.push_back(std::move(it->done));
  waiters_.erase(split, waiters_.end());
  // Keeps the manager alive through the loop, even if a callback drops the last outside reference.
  auto self = shared_from_this();
  for (auto& done : ready) {
    // A callback may call destroy(); the callbacks after it are then dropped.
    if (destroyed_) return;
    done();
  }
}

void SoundManager::fill(const std::map<std::string, std::shared_ptr<Sound>>& sounds) {
  // Null entries are left out, and a sound already filed under the same path is replaced.
  for (const auto& [path, sound] : sounds)
    if (sound) library_[path] = sound;
}

void SoundManager::getPlaylist(const std::string& name, PlaylistCallback callback) {
  if (destroyed_) return;
  if (auto cached = playlists_.find(name); cached != playlists_.end()) {
    // A cached playlist is handed over before this method returns; otherwise the callback waits
    // for the reply, so callers must cope with both.
    if (callback) callback(cached->second);
    return;
  }
  config_.fetchPlaylist(name, [weak = weak_from_this(), callback = std::move(callback)](const Json& data) {
    auto self = weak.lock();
    // The callback is dropped when the manager is gone or destroyed by the time of the reply.
    if (!self || self->destroyed_) return;
    auto playlist = Playlist::create(data);
    // Filed under the name the reply gives: a reply without one is asked for again next time.
    if (!playlist->name.empty()) self->playlists_[playlist->name] = playlist;
    if (callback) callback(playlist);
  });
}

void SoundManager::loadTracklist(const std::string& name) {
  getPlaylist(name, [weak = weak_from_this()](std::shared_ptr<Playlist> playlist) {
    auto self = weak.lock();
    if (!self || !playlist) return;
    std::vector<std::string> urls;
    for (const auto& track : playlist->tracks()) urls.push_back(track.url);
    // Given no callback, this only warms the library; paths already loaded or loading are not
    // requested twice.
    self->loadMore(urls);
  });
}

void SoundManager::getSound(const std::string& path, SoundCallback callback) {
  // The library is read again when the wait ends, so the callback gets nullptr if the sound failed
  // to load. For a sound already loaded it runs at once.
  loadMore(std::vector<std::string>{path}, [weak = weak_from_this(), path, callback = std::move(callback)] {
    auto self = weak.lock();
    if (callback) callback(self ? self->getLoadedSound(path) : nullptr);
  });
}

std::shared_ptr<Sound> SoundManager::getLoadedSound(const std::string& path) const {
  auto found = library_.find(path);
  return found == library_.end() ? nullptr : found->second;
}

void SoundManager::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  activation_.clear();
  // Unsubscribed before the pool is destroyed, so its last events cannot reach a manager that is
  // closing down. The waiters are then discarded without being called.
  loaderEvents_.clear();
  soundLoader_->destroy();
  waiters_.clear();
  loading_.clear();
}

void SoundManager::resetForTesting() {
  // The flag outlives every manager, so a value set by one test would carry over into the next.
  suppressed() = false;
}

}  // namespace qv
