#pragma once

#include "ui/panel/Panel.h"

namespace qv {

class TweenGroup;

// The small spinning circle shown while content loads. Its owner lays it out into a box (it
// stands in the middle) or places it; show fades it in and hide fades it out and takes it away
// (0.5 s, sine ease-in), at once without UI animations. Its first appearance is at full opacity.
class SmallPreloader : public Panel {
 public:
  static constexpr const char* kSkin = "SmallCircularPreloader";
  static constexpr double kFadeSeconds = 0.5;

  static std::shared_ptr<SmallPreloader> create();
  ~SmallPreloader() override;

  void render() override;
  void show() override;
  void hide() override;
  // The middle of the box it is given.
  void doSize() override;

 protected:
  SmallPreloader() = default;
  // On its own skin.
  void configure(const Config& config);
  void teardown() override;

 private:
  void fadeTo(double alpha, bool thenClean);

  std::shared_ptr<TweenGroup> tween_;
};

}  // namespace qv
