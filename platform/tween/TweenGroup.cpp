/*
 * Holds its animations strongly while they keep only a weak link back. An ending member calls
 * memberEnded(), which takes it off the list and gives the notice if no other is running. stop()
 * breaks that link before it kills, so its members end unreported.
 */
#include "platform/tween/TweenGroup.h"

#include <algorithm>

#include "platform/tween/Animation.h"

namespace qv {

std::shared_ptr<TweenGroup> TweenGroup::create() {
  return std::shared_ptr<TweenGroup>(new TweenGroup());
}

TweenGroup::~TweenGroup() {
  // Members see an expired group from here on, so nothing calls back into this one.
  stopping_ = true;
  for (auto& member : std::vector<std::shared_ptr<Animation>>(members_)) member->kill();
}

std::shared_ptr<Tween> TweenGroup::to(std::vector<TweenTrack> tracks, Tween::Config config) {
  // run() adds before starting, so a tween that ends during its start still reports to the group.
  return run(Tween::create(std::move(tracks), std::move(config)));
}

void TweenGroup::add(const std::shared_ptr<Animation>& animation) {
  if (disposed_ || !animation) return;
  if (std::find(members_.begin(), members_.end(), animation) != members_.end()) return;
  animation->group_ = weak_from_this();
  members_.push_back(animation);
}

void TweenGroup::start() {
  // A member can end inside start() and leave members_, hence the copy.
  auto members = members_;
  for (auto& member : members)
    if (!member->running()) member->start();
}

void TweenGroup::stop() {
  stopping_ = true;
  auto members = std::move(members_);
  members_.clear();
  for (auto& member : members) {
    member->group_.reset();
    member->kill();
  }
  stopping_ = false;
}

void TweenGroup::complete() {
  auto members = members_;
  for (auto& member : members) member->complete();
}

void TweenGroup::dispose() {
  stop();
  disposed_ = true;
  onComplete_ = nullptr;
}

bool TweenGroup::running() const {
  return std::any_of(members_.begin(), members_.end(), [](const auto& member) { return member->running(); });
}

void TweenGroup::memberEnded(Animation& member) {
  auto self = shared_from_this();
  std::erase_if(members_, [&](const auto& candidate) { return candidate.get() == &member; });
  // Members not yet started do not count as running, so the notice can come while some still wait.
  if (stopping_ || running() || !onComplete_) return;
  auto fn = onComplete_;  // it may replace itself
  fn();
}

}  // namespace qv
