#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/display/DisplayEvents.h"
#include "platform/loop/Loop.h"

namespace qv {

namespace {
constexpr int kMaxFrames = 100000;
// Frame scripts that jump to frames that run scripts that jump again stop somewhere.
constexpr int kMaxScriptDepth = 16;
// Playheads move before the frame's own logic listeners run.
constexpr int kPlayheadPriority = FramePriority::kLogic + 50;
}  // namespace

std::shared_ptr<MovieClip> MovieClip::create(int totalFrames) {
  return std::shared_ptr<MovieClip>(new MovieClip(totalFrames));
}

MovieClip::MovieClip(int totalFrames) : totalFrames_(std::clamp(totalFrames, 1, kMaxFrames)) {}

MovieClip::~MovieClip() = default;

void MovieClip::setTotalFrames(int frames) {
  totalFrames_ = std::clamp(frames, 1, kMaxFrames);
  if (currentFrame_ > totalFrames_) showFrame(totalFrames_);
  if (totalFrames_ <= 1) ticker_.cancel();
  if (playing_) play();
}

std::string MovieClip::currentLabel() const {
  auto it = labels_.upper_bound(currentFrame_);
  if (it == labels_.begin()) return {};
  return std::prev(it)->second;
}

void MovieClip::setFrameLabel(int frame, std::string label) {
  if (frame < 1 || frame > totalFrames_) return;
  labels_[frame] = std::move(label);
}

int MovieClip::frameOfLabel(std::string_view label) const {
  for (const auto& [frame, name] : labels_)
    if (name == label) return frame;
  return 0;
}

void MovieClip::placeChild(const DisplayObjectPtr& child, int firstFrame, int lastFrame) {
  if (!child || child.get() == this) return;
  firstFrame = std::clamp(firstFrame, 1, totalFrames_);
  lastFrame = std::clamp(lastFrame, firstFrame, totalFrames_);
  auto it =
      std::find_if(placements_.begin(), placements_.end(), [&](const auto& p) { return p.child == child; });
  if (it != placements_.end()) {
    it->first = firstFrame;
    it->last = lastFrame;
  } else {
    placements_.push_back({child, firstFrame, lastFrame, {}});
  }
  syncChildren();
}

void MovieClip::setPose(const DisplayObjectPtr& child, int frame, const FramePose& pose) {
  auto it =
      std::find_if(placements_.begin(), placements_.end(), [&](const auto& p) { return p.child == child; });
  if (it == placements_.end() || frame < 1 || frame > totalFrames_) return;
  it->poses[frame] = pose;
  syncChildren();
}

void MovieClip::addFrameScript(int frame, std::function<void(MovieClip&)> script) {
  if (frame < 1 || frame > totalFrames_ || !script) return;
  scripts_[frame].push_back(std::move(script));
}

void MovieClip::play() {
  playing_ = true;
  // A clip of one frame shows nothing new on any frame: it asks the loop for none.
  if (ticker_.active() || totalFrames_ <= 1) return;
  std::weak_ptr<MovieClip> weak = std::static_pointer_cast<MovieClip>(shared_from_this());
  if (!stage()) {
    // Off the stage nothing of it shows: its playhead waits for the stage, asking for no frames.
    ticker_ = on(DisplayEvents::kAddedToStage, [weak](Event&) {
      auto self = weak.lock();
      if (!self) return;
      self->ticker_.cancel();
      if (self->playing_) self->play();
    });
    return;
  }
  ticker_ = Loop::main().onFrame(
      [weak] {
        if (auto self = weak.lock()) self->tick();
      },
      kPlayheadPriority);
}

void MovieClip::stop() {
  playing_ = false;
  ticker_.cancel();
}

void MovieClip::tick() {
  if (!playing_ || totalFrames_ <= 1) return;
  if (!stage()) {
    ticker_.cancel();
    return play();  // waits for the stage again
  }
  showFrame(currentFrame_ == totalFrames_ ? 1 : currentFrame_ + 1);
}

void MovieClip::gotoAndStop(int frame) {
  stop();
  showFrame(frame);
}

void MovieClip::gotoAndPlay(int frame) {
  play();
  showFrame(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
  if (int frame = frameOfLabel(label)) gotoAndStop(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
  if (int frame = frameOfLabel(label)) gotoAndPlay(frame);
}

void MovieClip::nextFrame() {
  gotoAndStop(std::min(currentFrame_ + 1, totalFrames_));
}
void MovieClip::prevFrame() {
  gotoAndStop(std::max(currentFrame_ - 1, 1));
}

void MovieClip::showFrame(int frame) {
  frame = std::clamp(frame, 1, totalFrames_);
  bool arrived = frame != currentFrame_;
  currentFrame_ = frame;
  syncChildren();
  if (!arrived || scriptDepth_ >= kMaxScriptDepth) return;
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  auto self = shared_from_this();  // a script may drop the last outside reference
  auto scripts = it->second;
  ++scriptDepth_;
  for (auto& script : scripts) script(*this);
  --scriptDepth_;
}

void MovieClip::syncChildren() {
  DisplayObject* below = nullptr;  // the last timeline child shown so far on this frame
  auto placements = placements_;   // adding and removing dispatch events whose listeners may place more
  for (const auto& placement : placements) {
    const auto& child = placement.child;
    bool shown = currentFrame_ >= placement.first && currentFrame_ <= placement.last;
    bool present = child->parentObject() == this;
    if (shown && !present) {
      if (child->parentObject()) child->removeFromParent();  // code moved it elsewhere
      if (!child->parentObject())
        insertChild(child, std::clamp(below ? getChildIndex(*below) + 1 : 0, 0, numChildren()));
    } else if (!shown && present) {
      eraseChild(child);
    }
    if (!shown || child->parentObject() != this) continue;
    below = child.get();
    auto pose = placement.poses.upper_bound(currentFrame_);
    if (pose == placement.poses.begin()) continue;
    const FramePose& p = std::prev(pose)->second;
    child->setPosition(p.x, p.y);
    child->setScaleX(p.scaleX);
    child->setScaleY(p.scaleY);
    child->setRotation(p.rotation);
    child->setAlpha(p.alpha);
    child->setVisible(p.visible);
  }
}

void MovieClip::stopAll(DisplayObject& root) {
  if (auto* clip = dynamic_cast<MovieClip*>(&root)) clip->stop();
  for (const auto& child : root.ownedChildren()) stopAll(*child);
}

}  // namespace qv
