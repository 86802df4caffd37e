#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace qv {

class Animation;

// Animations that start, stop and go away together, with one notice when all have ended. An
// animation leaves the group when it ends. Dropping the group stops what still runs in it.
class TweenGroup : public std::enable_shared_from_this<TweenGroup> {
 public:
  static std::shared_ptr<TweenGroup> create();
  TweenGroup(const TweenGroup&) = delete;
  TweenGroup& operator=(const TweenGroup&) = delete;
  ~TweenGroup();

  // Joins the group and starts now.
  template <class A>
  std::shared_ptr<A> run(std::shared_ptr<A> animation) {
    add(animation);
    if (!disposed_ && animation) animation->start();
    return animation;
  }
  // Makes a tween in the group and starts it now.
  std::shared_ptr<Tween> to(std::vector<TweenTrack> tracks, Tween::Config config = {});
  // Joins the group without starting; start() starts it with the others.
  void add(const std::shared_ptr<Animation>& animation);

  void start();     // every member not running yet
  void stop();      // kills every member: no completions, no group notice
  void complete();  // every member to its end at once
  // Stops everything and takes nothing more: later add() and run() leave the animation alone.
  void dispose();

  bool running() const;
  bool disposed() const { return disposed_; }
  std::size_t size() const { return members_.size(); }

  // Called whenever the last running member has ended, by completion, kill or loss of its
  // targets; not when stop() or dispose() ended them.
  void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

 private:
  friend class Animation;
  TweenGroup() = default;
  void memberEnded(Animation& member);

  std::vector<std::shared_ptr<Animation>> members_;
  std::function<void()> onComplete_;
  bool stopping_ = false;
  bool disposed_ = false;
};

}  // namespace qv
