/*
 * Turns the wish to hear a playlist into one music channel at a time, in asynchronous steps:
 * play() asks for the playlist, playlistArrived() picks a track, soundArrived() receives its sound
 * and startChannel() plays it. When the channel completes, trackEnded() goes on at once, waits, or
 * ends after a single named track. The request number ties replies to the play() that asked for
 * them, and callbacks hold the player weakly. Muting, pausing and stopping each take the channel
 * away but keep different parts of the state.
 */
#include "assets/sound/Player.h"

#include <algorithm>

#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/app/Main.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/tween/TweenGroup.h"

namespace qv {

std::shared_ptr<Player> Player::create(Config config) {
  return std::shared_ptr<Player>(new Player(std::move(config)));
}

Player::Player(Config config) : config_(std::move(config)), fades_(TweenGroup::create()) {
  if (!config_.library) config_.library = [] { return AppManager::managers().create<SoundManager>(); };
}

Player::~Player() = default;

double Player::sysVolume() const {
  // A volume of 5 gives 0.5, and 12 is capped at 1.0; the stored volume_ itself is not clamped.
  return mute_ ? 0.0 : std::clamp(volume_ / 10.0, 0.0, 1.0);
}

void Player::setup(int volume, bool mute) {
  volume_ = volume;
  mute_ = mute;
  setUp_ = true;
  controlPlay();
}

void Player::setVolume(int volume) {
  bool wasSilent = volume_ <= 0;
  volume_ = volume;
  // Only crossing zero stops or restarts the music: 5 to 0 silences it, 0 to 5 starts it again,
  // while 3 to 7 just adjusts the channel below.
  if (wasSilent != (volume_ <= 0)) controlPlay();
  if (channel_) channel_->setVolume(sysVolume());
}

void Player::setMute(bool mute) {
  mute_ = mute;
  controlPlay();
  if (channel_) channel_->setVolume(sysVolume());
}

void Player::controlPlay() {
  if (sysVolume() <= 0) {
    // The wish to play stays, so the music comes back with the volume.
    fadeOut();
    stopTrackPause();
    return;
  }
  // Goes through play() again, so the music comes back with a newly picked track, not at the
  // position where it fell silent.
  if (playing_) play(playlistName_, trackCode_);
}

void Player::play(const std::string& playlist, const std::string& trackCode) {
  if (destroyed_) return;
  if (playing_) {
    fadeOut();
    stopTrackPause();
  }
  // Replies to older requests no longer match from here on. fetching_ must be cleared with it,
  // because soundArrived() returns before clearing it for an outdated reply and startTrack() would
  // then refuse the new track.
  ++request_;
  fetching_ = false;
  forgetPausedTrack();
  playlistName_ = playlist;
  trackCode_ = trackCode;
  playing_ = true;
  if (sysVolume() <= 0 || !setUp_) return;  // controlPlay starts it later
  auto library = config_.library();
  if (!library) return;
  library->getPlaylist(playlist,
                       [weak = weak_from_this(), request = request_](std::shared_ptr<Playlist> list) {
                         if (auto self = weak.lock(); self && !self->destroyed_)
                           self->playlistArrived(list, request);
                       });
}

void Player::playlistArrived(const std::shared_ptr<Playlist>& playlist, unsigned request) {
  // A reply is dropped after a newer play() or a stop(), as both raise request_.
  if (request != request_ || !playing_) return;
  playlist_ = playlist;
  if (!playlist_) return;
  startTrack(trackCode_.empty() ? playlist_->getNextTrack(config_.randomPick)
                                : playlist_->getByCode(trackCode_));
}

void Player::startTrack(const std::optional<Playlist::Track>& track) {
  if (!track || fetching_) return;
  auto library = config_.library();
  if (!library) return;
  // Holds back further tracks until this sound arrives, so two fetches of one request cannot both
  // start a channel.
  fetching_ = true;
  library->getSound(track->url, [weak = weak_from_this(), request = request_](std::shared_ptr<Sound> sound) {
    if (auto self = weak.lock(); self && !self->destroyed_) self->soundArrived(sound, request);
  });
}

void Player::soundArrived(const std::shared_ptr<Sound>& sound, unsigned request) {
  if (request != request_) return;
  fetching_ = false;
  if (!playing_ || !sound) return;
  channelEnd_.cancel();
  channel_ = nullptr;
  sound_ = sound;
  if (paused_) {
    pausedPosition_ = 0;  // heard from its start once the application is back
    return;
  }
  if (sysVolume() > 0) startChannel(0);
}

void Player::startChannel(double fromMs) {
  channel_ = sound_->play({.startMs = fromMs, .volume = sysVolume(), .group = ChannelGroup::Music});
  // Without a channel no completion event will come, so the end of the track is reported by hand.
  if (!channel_) {
    trackEnded(false);
    return;
  }
  channelEnd_ = channel_->on(SoundChannel::ON_COMPLETE, weak_from_this(),
                             [](Player& self, Event&) { self.trackEnded(true); });
}

void Player::trackEnded(bool played) {
  channelEnd_.cancel();
  channel_ = nullptr;
  if (!trackCode_.empty()) return;  // a single track plays once
  // A track that got no channel waits like any other, so a continuous playlist cannot spin.
  if (played && playlist_ && playlist_->continuous)
    nextTrack();
  else
    startTrackPause();
}

void Player::nextTrack() {
  if (!playing_ || !playlist_) return;
  if (paused_) {
    // Remembers only that a track is due; resume() then picks it.
    nextDueOnResume_ = true;
    return;
  }
  startTrack(playlist_->getNextTrack(config_.randomPick));
}

void Player::startTrackPause() {
  // Drops a wait already running, so one timer at most leads to nextTrack().
  stopTrackPause();
  trackPause_ = Loop::main().after(kTrackPauseMs, [weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    self->trackPause_.cancel();
    self->nextTrack();
  });
}

void Player::stopTrackPause() {
  trackPause_.cancel();
}

void Player::fadeOut() {
  sound_ = nullptr;
  if (!channel_) return;
  // Frees channel_ at once, so a new track can start while the old one is still fading; the two
  // may overlap for up to kFadeSeconds.
  auto channel = std::exchange(channel_, nullptr);
  channelEnd_.cancel();
  if (sysVolume() <= 0) {
    channel->stop();  // nothing to fade while muted
    return;
  }
  fading_.push_back(channel);
  auto volume = TweenProperty::accessor(channel, "volume", &SoundChannel::volume, &SoundChannel::setVolume);
  fades_->to({volume.fromTo(sysVolume(), 0)},
             {.duration = kFadeSeconds, .onComplete = [weak = weak_from_this(), raw = channel.get()] {
                auto self = weak.lock();
                if (!self) return;
                auto& fading = self->fading_;
                auto found = std::find_if(fading.begin(), fading.end(),
                                          [raw](const auto& channel) { return channel.get() == raw; });
                // silenceFades() may have emptied the list already, which leaves nothing to stop.
                if (found == fading.end()) return;
                (*found)->stop();
                fading.erase(found);
              }});
}

void Player::silenceFades() {
  fades_->stop();
  for (auto& channel : fading_) channel->stop();
  fading_.clear();
}

void Player::forgetPausedTrack() {
  // -1 means no track to resume; 0 is a real position, used for a sound that arrived during a
  // pause.
  pausedPosition_ = -1;
  nextDueOnResume_ = false;
  sound_ = nullptr;
}

void Player::stop() {
  fadeOut();
  stopTrackPause();
  playing_ = false;
  // Makes a playlist or sound still on its way outdated.
  ++request_;
  fetching_ = false;
  forgetPausedTrack();
}

void Player::pause() {
  paused_ = true;
  silenceFades();
  if (!channel_) return;
  // The position is read before the channel is stopped: a track paused at 42000 ms goes on from
  // there in resume(). The end subscription is cancelled first, so stopping cannot count as the
  // end of the track.
  pausedPosition_ = channel_->positionMs();
  channelEnd_.cancel();
  std::exchange(channel_, nullptr)->stop();
}

void Player::resume() {
  if (!paused_) return;
  paused_ = false;
  // Both marks are taken and reset together, even when nothing is to be played, so a later
  // resume() cannot act on them again.
  double position = std::exchange(pausedPosition_, -1);
  bool nextDue = std::exchange(nextDueOnResume_, false);
  if (!playing_ || destroyed_) return;
  if (position >= 0 && sound_) {
    if (sysVolume() > 0) startChannel(position);
  } else if (nextDue) {
    nextTrack();
  }
}

void Player::listenForActivation(EventDispatcher& application) {
  // A repeated call replaces the earlier subscriptions instead of doubling them.
  activation_.clear();
  activation_.push_back(
      application.on(Main::kDeactivate, weak_from_this(), [](Player& self, Event&) { self.pause(); }));
  activation_.push_back(
      application.on(Main::kActivate, weak_from_this(), [](Player& self, Event&) { self.resume(); }));
}

void Player::destroy() {
  if (destroyed_) return;
  // Set first, because callbacks still on their way test it before they touch the player.
  destroyed_ = true;
  activation_.clear();
  stopTrackPause();
  silenceFades();
  channelEnd_.cancel();
  if (auto channel = std::exchange(channel_, nullptr)) channel->stop();
  sound_ = nullptr;
  playing_ = false;
}

}  // namespace qv
