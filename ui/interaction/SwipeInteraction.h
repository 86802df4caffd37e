#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/callbacks/CallbackManager.h"
#include "platform/display/Point.h"
#include "platform/event/Subscription.h"

namespace qv {

class Animation;
class Bitmap;
class DisplayObject;
class Stage;
class TweenGroup;

// Tells a tap from a swipe on one display object. Once the pointer has moved more than
// SWIPE_TOLERANCE units along a tracked axis the swipe begins and the feedback object follows the
// finger; past SWIPE_LENGTH a direction is reported ("left", "right", "up", "down", or "all" when
// that name is bound). Afterwards the feedback glides home in 0.5 s and "swipeEnd" fires. The axes
// tracked are those with callbacks, looked at on every frame. A swipe also swallows the click the
// platform delivers after it: owners ask allowClick() first.
class SwipeInteraction : public std::enable_shared_from_this<SwipeInteraction> {
 public:
  static constexpr int SWIPE_TOLERANCE = 7;
  static constexpr int SWIPE_LENGTH = 40;
  static constexpr double kReturnSeconds = 0.5;

  using FeedbackFactory = std::function<std::shared_ptr<DisplayObject>()>;
  struct Config {
    NamedCallbacks callbacks;  // one-shot: "left", "right", "up", "down", "all", "swipeEnd"
    NamedCallbacks events;     // persistent
    // A press on it starts the gesture; without one the owner calls start().
    std::shared_ptr<DisplayObject> target;
    // Follows the finger and glides back.
    std::shared_ptr<DisplayObject> visualFeedbackTarget;
    // Makes the feedback instead: put on the UI layer at the press point for each gesture and
    // faded out afterwards.
    FeedbackFactory visualFeedbackClass;
    // A bitmap picture of the feedback moves in its place.
    bool bitmapCache = false;
    // After a reported swipe the feedback stays until doReturnAnimation().
    bool holdVfRetrunAnimation = false;
  };

  static std::shared_ptr<SwipeInteraction> create(const Config& config);
  ~SwipeInteraction();
  SwipeInteraction(const SwipeInteraction&) = delete;
  SwipeInteraction& operator=(const SwipeInteraction&) = delete;

  // Begins a gesture at a stage point in device pixels.
  void start(Point devicePosition);
  // False once a swipe has begun since the last press.
  bool allowClick() const { return !swiped_; }
  // Sends the feedback home (only after a swipe), then "swipeEnd".
  void doReturnAnimation();
  CallbackManager& callbackManager() { return callbacks_; }
  // Ends tracking, puts the feedback home at once without "swipeEnd" and lets everything go.
  void destroy();
  bool destroyed() const { return destroyed_; }

  bool tracking() const { return startPoint_.has_value(); }
  bool swiping() const { return swiping_; }
  bool swiped() const { return swiped_; }
  bool finished() const { return finished_; }
  // What moves now: the picture while one is shown, else the feedback object.
  std::shared_ptr<DisplayObject> feedback() const;
  bool returning() const;

 protected:
  SwipeInteraction() = default;
  void configure(const Config& config);

 private:
  bool tracksHorizontal() const;
  bool tracksVertical() const;
  void onFrame();
  void beginSwipe();
  // Fires one direction at most; true when it did.
  bool report(int dx, int dy);
  void stopTracking();
  void takeSnapshot();
  // Feedback home, picture released; "swipeEnd" unless quiet.
  void completeReturn(bool quiet);
  std::shared_ptr<Stage> trackingStage() const;

  CallbackManager callbacks_;
  std::shared_ptr<DisplayObject> target_;
  std::shared_ptr<DisplayObject> feedbackObject_;
  bool feedbackIsMade_ = false;
  bool bitmapCache_ = false;
  bool holdReturn_ = false;
  std::shared_ptr<Bitmap> snapshot_;
  bool snapshotShown_ = false;
  std::shared_ptr<TweenGroup> animations_;
  std::shared_ptr<Animation> returnAnimation_;
  std::optional<Point> startPoint_;  // UI units
  int vfx_ = 0;
  int vfy_ = 0;
  bool homeTaken_ = false;  // vfx_ and vfy_ were read at a press
  bool swiping_ = false;
  bool swiped_ = false;
  bool finished_ = false;
  bool destroyed_ = false;
  std::weak_ptr<Stage> stage_;
  Subscription press_;
  Subscription release_;
  Subscription frame_;
};

}  // namespace qv
