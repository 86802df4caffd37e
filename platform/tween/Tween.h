#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Animation.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenProperty.h"

namespace qv {

// How a tween runs. Designated initialisers name what differs: {.duration = 0.4, .ease = Ease::linear}.
struct TweenConfig {
  double duration = 0.5;             // seconds of one run
  Easing ease = nullptr;             // nullptr: Ease::kDefault (quintic ease-out)
  double delay = 0;                  // seconds before the first run
  int repeat = 0;                    // further runs after the first; Animation::kEndless for no end
  bool yoyo = false;                 // every other run goes backwards
  std::function<void()> onStart;     // the delay is over
  std::function<void()> onUpdate;    // after every step
  std::function<void()> onComplete;  // the last run has ended (not after kill)
};

// Moves one or more properties from their start values to their end values over a duration.
// Start values are taken when the delay is over (from the track, or from where the property
// stands then), and at that moment the tween takes its properties over from any older tween that
// drives them: the older one leaves them, and ends without completion when it has none left.
// A tween whose objects are all gone ends silently.
class Tween : public Animation {
 public:
  static constexpr double kDefaultDuration = 0.5;
  using Config = TweenConfig;

  static std::shared_ptr<Tween> create(std::vector<TweenTrack> tracks, Config config = {});
  // Creates it and starts it on the process-wide engine.
  static std::shared_ptr<Tween> run(std::vector<TweenTrack> tracks, Config config = {});

  ~Tween() override;

  double cycleDuration() const override { return duration_; }
  // Properties this tween still drives (those not taken over and whose objects live).
  std::size_t liveTrackCount() const;

 private:
  struct Active {
    std::size_t track;
    double from;
    double to;
    bool live;
  };

  Tween(std::vector<TweenTrack> tracks, Config config);
  void begin() override;
  void render(double fraction, int cycle, double cycleTime) override;
  void released() override;
  void rewound() override { active_.clear(); }
  // Another tween has taken this property over.
  void lose(const TweenProperty& property);
  void drop(Active& active);

  std::vector<TweenTrack> tracks_;
  std::vector<Active> active_;
  double duration_;
  Easing ease_;
};

}  // namespace qv
