#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/display/MovieClip.h"
#include "platform/loop/Loop.h"
#include "threeD/effects/CardEffectBase.h"

namespace qv {

// An effect that plays a drawn clip over a card face frame by frame. On a slow device it skips
// frames and waits as many frame times between them, so the clip keeps its drawn duration. After
// its last frame it disposes itself on the next frame.
class ClipCardEffect : public CardEffectBase {
 public:
  // How fast the display runs: the frame target time and the last frame's length in whole target
  // frame times (at least 1). The application's frame timing unless a test sets its own.
  struct FramePace {
    std::function<int()> targetMs;
    std::function<int()> offset;
    static FramePace application();
  };

  ClipCardEffect(std::string className, Config config, std::shared_ptr<MovieClip> clip,
                 FramePace pace = FramePace::application());
  ~ClipCardEffect() override;

  // The frame after current at a step of offset frames, or none once that passes the last frame.
  static std::optional<int> nextFrame(int current, int totalFrames, int offset);

  void render() override;
  const std::shared_ptr<MovieClip>& effectClip() const { return clip_; }

 protected:
  void clean() override;
  void destroy() override;

 private:
  void place();
  void schedule(int delayMs);
  void tick();
  void showFrame(int frame);

  std::shared_ptr<MovieClip> clip_;
  std::shared_ptr<MovieClip> effectObject_;  // a child stepped frame for frame with the clip
  FramePace pace_;
  Loop& loop_;
  Loop::TimerId timer_ = 0;
};

}  // namespace qv
