#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/event/Subscription.h"

namespace qv {

// Where a timeline child stands on a keyframe; it keeps that pose until its next keyframe.
struct FramePose {
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
};

// A sprite with numbered frames (from 1). Each frame shows the timeline children placed on it, in
// their placement order, below the children added by code (which stay on every frame). Children
// that span frames are the same objects on each of them. A clip is stopped until play(); while
// playing it moves one frame per display frame, looping from the last frame to the first.
class MovieClip : public Sprite {
 public:
  static std::shared_ptr<MovieClip> create(int totalFrames = 1);
  ~MovieClip() override;

  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return totalFrames_; }
  void setTotalFrames(int frames);
  // The label of the last labelled frame at or before the current one ("" when none).
  std::string currentLabel() const;
  void setFrameLabel(int frame, std::string label);
  // The frame with that label, or 0.
  int frameOfLabel(std::string_view label) const;

  // Shows the child on frames first..last (inclusive), above the timeline children placed before it.
  void placeChild(const DisplayObjectPtr& child, int firstFrame, int lastFrame);
  // A keyframe for a placed child.
  void setPose(const DisplayObjectPtr& child, int frame, const FramePose& pose);
  // Runs each time the clip arrives on the frame.
  void addFrameScript(int frame, std::function<void(MovieClip&)> script);

  bool isPlaying() const { return playing_; }
  void play();
  void stop();
  // Out-of-range frames are clamped; an unknown label changes nothing.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(std::string_view label);
  void nextFrame();
  void prevFrame();

  // Stops every clip in the tree, the root included.
  static void stopAll(DisplayObject& root);

 protected:
  explicit MovieClip(int totalFrames);

 private:
  struct Placement {
    DisplayObjectPtr child;
    int first = 1, last = 1;
    std::map<int, FramePose> poses;
  };

  void showFrame(int frame);
  void syncChildren();
  void tick();

  int totalFrames_ = 1;
  int currentFrame_ = 1;
  bool playing_ = false;
  std::vector<Placement> placements_;
  std::map<int, std::string> labels_;
  std::map<int, std::vector<std::function<void(MovieClip&)>>> scripts_;
  Subscription ticker_;
  int scriptDepth_ = 0;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace qv
