#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace qv {

class TweenEngine;
class TweenGroup;
class Timeline;

// What tweens and timelines share: a delay, a number of runs, the start, update and complete
// notifications, and the ways to end early. Time is given from outside (the engine, or the
// timeline that holds the animation) as seconds since the animation was started.
class Animation : public std::enable_shared_from_this<Animation> {
 public:
  static constexpr int kEndless = -1;
  static constexpr double kForever = std::numeric_limits<double>::infinity();
  // Times closer than this (the clock's resolution) are the same moment, so that sums of
  // offsets in seconds land on the frame they were meant for.
  static constexpr double kTimeEpsilon = 1e-6;

  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;
  virtual ~Animation();

  // Runs it on the engine from now; an animation that has ended starts over. Nothing for one
  // that runs already or that belongs to a timeline (the timeline runs it).
  void start();
  void start(TweenEngine& engine);
  // Stops where it stands: no further updates and no completion.
  void kill();
  // Goes to the end at once: the final values, then onComplete.
  void complete();

  bool started() const { return state_ != State::Idle; }
  // Started and not ended; the delay counts as running.
  bool running() const { return state_ == State::Running; }
  bool ended() const { return state_ == State::Completed || state_ == State::Killed; }
  bool completed() const { return state_ == State::Completed; }

  double delay() const { return delay_; }
  // The length of one run (without delay or repeats).
  virtual double cycleDuration() const = 0;
  // Delay plus every run; kForever when it repeats without end.
  double totalDuration() const;

 protected:
  struct Callbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };
  Animation(double delay, int repeat, bool yoyo, Callbacks callbacks);

  // The time t seconds after the start; called by the engine and by timelines.
  void advanceTo(double t);
  // Back to the state before its start, for a timeline's next run.
  void rewind();
  // Ends without completion from inside (a tween whose targets are gone or taken over).
  void endSilently();

  // Hooks of the concrete animations.
  virtual void begin() {}                                                 // the delay is over
  virtual void render(double fraction, int cycle, double cycleTime) = 0;  // draw one moment of a run
  virtual void finish() { render(finalFraction(), lastCycle(), cycleDuration()); }  // draw the end at once
  virtual void released() {}                                                        // ended in any way
  virtual void rewound() {}

  double finalFraction() const;
  int lastCycle() const;
  bool endless() const { return repeat_ == kEndless; }

 private:
  friend class TweenEngine;
  friend class TweenGroup;
  friend class Timeline;
  enum class State { Idle, Running, Completed, Killed };

  void beginOnce();
  void end(State how);
  void notifyGroup();

  double delay_;
  int repeat_;
  bool yoyo_;
  Callbacks callbacks_;
  State state_ = State::Idle;
  bool begun_ = false;
  std::uint64_t runs_ = 0;
  const Timeline* parent_ = nullptr;
  std::weak_ptr<TweenGroup> group_;
};

}  // namespace qv
