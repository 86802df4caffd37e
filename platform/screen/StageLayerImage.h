#pragma once

#include <memory>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/event/Subscription.h"
#include "platform/loop/Loop.h"
#include "platform/screen/LayerImage.h"

namespace qv {

class ScreenRenderer;

// A stage's picture as a compositor layer: each frame, just before the screen composes, the
// stage's renderer redraws what changed, and the damage collects here until the compositor takes it.
class StageLayerImage final : public LayerImage {
 public:
  static std::shared_ptr<StageLayerImage> create(const StagePtr& stage, Loop& loop = Loop::main());
  ~StageLayerImage() override;

  BitmapView pixels() const override;
  bool hasDirtyRects() const override { return !dirty_.empty(); }
  std::vector<PixelRect> takeDirtyRects() override { return std::exchange(dirty_, {}); }
  // Redraws now and collects the damage (the frame listener does this every frame).
  void render();

 private:
  StageLayerImage() = default;

  std::shared_ptr<ScreenRenderer> renderer_;
  std::vector<PixelRect> dirty_;
  Subscription frames_;
};

}  // namespace qv
