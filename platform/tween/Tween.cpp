/*
 * Writes interpolated property values and settles which tween may drive each property. One
 * process-wide table maps a property to its holder: begin() takes the claims and tells earlier
 * holders, render() writes the tracks still live, and a claim is given back when its target is
 * gone or the tween ends. active_ holds this run's values and points into tracks_ by index.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <unordered_map>

namespace qv {

namespace {

// Which tween drives each property: the object's identity and the property's name.
struct ClaimKey {
  const void* identity;
  std::string name;
  bool operator==(const ClaimKey&) const = default;
};
struct ClaimHash {
  std::size_t operator()(const ClaimKey& key) const {
    return std::hash<const void*>()(key.identity) ^ (std::hash<std::string>()(key.name) << 1);
  }
};
using Claims = std::unordered_map<ClaimKey, std::weak_ptr<Tween>, ClaimHash>;

// The entries are weak, so a claim keeps no tween alive.
Claims& claims() {
  static Claims table;
  return table;
}

ClaimKey keyOf(const TweenProperty& property) {
  return {property.identity(), property.name()};
}

bool sameProperty(const TweenProperty& a, const TweenProperty& b) {
  return a.identity() == b.identity() && a.name() == b.name();
}

double sanitisedDuration(double duration) {
  return std::isfinite(duration) && duration > 0 ? duration : 0;
}

}  // namespace

Tween::Tween(std::vector<TweenTrack> tracks, Config config)
    : Animation(config.delay, config.repeat, config.yoyo,
                {std::move(config.onStart), std::move(config.onUpdate), std::move(config.onComplete)}),
      tracks_(std::move(tracks)),
      duration_(sanitisedDuration(config.duration)),
      ease_(config.ease ? config.ease : Ease::kDefault) {}

Tween::~Tween() = default;

std::shared_ptr<Tween> Tween::create(std::vector<TweenTrack> tracks, Config config) {
  return std::shared_ptr<Tween>(new Tween(std::move(tracks), std::move(config)));
}

std::shared_ptr<Tween> Tween::run(std::vector<TweenTrack> tracks, Config config) {
  auto tween = create(std::move(tracks), std::move(config));
  // Without a delay, begin() and the first render have run when this returns, as the engine
  // advances a new animation to 0 at once.
  tween->start();
  return tween;
}

std::size_t Tween::liveTrackCount() const {
  return static_cast<std::size_t>(
      std::count_if(active_.begin(), active_.end(), [](const Active& active) { return active.live; }));
}

void Tween::begin() {
  active_.clear();
  auto self = std::static_pointer_cast<Tween>(shared_from_this());
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    const TweenTrack& track = tracks_[i];
    // Holds the target while its value is read and its claim is taken; a track whose target is
    // gone is left out.
    auto keep = track.property().lock();
    if (!keep) continue;
    double from = track.startValue();
    active_.push_back({i, from, track.endValue(from), true});
    // Claim first, then tell the previous holder: it may end and release its claims.
    std::weak_ptr<Tween>& holder = claims()[keyOf(track.property())];
    auto previous = holder.lock();
    holder = self;
    // Two tracks of one tween on the same property meet here as self: both stay live and the later
    // one writes last.
    if (previous && previous != self) previous->lose(track.property());
    // Ending the older tween can set off callbacks that end this one, and claims taken after that
    // would not be released.
    if (!running()) return;
  }
  // A tween made without tracks is left running, so it can serve as a timer.
  if (!tracks_.empty() && active_.empty()) endSilently();
}

void Tween::render(double fraction, int, double) {
  double eased = fraction >= 1.0 ? 1.0 : fraction <= 0.0 ? 0.0 : ease_(fraction);
  bool anyLive = false;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Active& active = active_[i];
    if (!active.live) continue;
    const TweenProperty& property = tracks_[active.track].property();
    auto keep = property.lock();
    if (!keep) {
      drop(active);
      continue;
    }
    property.write(property.interpolate(active.from, active.to, eased));
    if (!running()) return;  // a setter ended this tween
    anyLive = true;
  }
  if (!tracks_.empty() && !anyLive) endSilently();
}

void Tween::lose(const TweenProperty& property) {
  bool anyLive = false;
  for (Active& active : active_) {
    // The table is left alone, since the entry names the new holder by now.
    if (active.live && sameProperty(tracks_[active.track].property(), property)) active.live = false;
    anyLive = anyLive || active.live;
  }
  if (!anyLive) endSilently();
}

void Tween::drop(Active& active) {
  active.live = false;
  auto it = claims().find(keyOf(tracks_[active.track].property()));
  if (it == claims().end()) return;
  auto holder = it->second.lock();
  // An entry held by another tween stays; one whose holder has expired goes too.
  if (!holder || holder.get() == this) claims().erase(it);
}

void Tween::released() {
  for (Active& active : active_)
    if (active.live) drop(active);
}

}  // namespace qv
