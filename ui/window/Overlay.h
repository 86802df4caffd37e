#pragma once

#include <vector>

#include "platform/loop/Timer.h"
#include "ui/window/Window.h"

namespace qv {

// The dimming overlay behind a modal window: a dark rectangle over the whole stage that takes
// the pointer input aimed below it. Of all overlays up, only the newest is visible, so the screen
// is dimmed once however many modal windows are stacked. The first waits 2 s before it darkens
// to 0.8 over 2 s; it fades out in 0.3 s, or goes at once when closed within its wait.
class Overlay : public Window {
 public:
  static constexpr double kWaitMs = 2000;
  static constexpr double kDimAlpha = 0.8;
  static constexpr double kDimSeconds = 2;
  static constexpr double kLightenSeconds = 0.3;

  static std::shared_ptr<Overlay> create();
  ~Overlay() override;

  // Waits when no overlay is registered; otherwise goes on at once as at the wait's end.
  void show() override;
  bool registered() const;
  // The registered overlays, oldest first.
  static std::vector<std::shared_ptr<Overlay>> overlays();
  static void resetForTesting();

 protected:
  Overlay() = default;
  // An unseen cover over the whole stage.
  void built() override;
  void teardown() override;
  void afterResize() override;

  void animateShow() override;
  std::shared_ptr<Animation> createShowTimeline() override;
  void onWindowShowComplete() override;
  void animateHide() override;
  std::shared_ptr<Animation> createHideTimeline() override;

 private:
  void onOverlayTimerComplete();
  void drawCover();
  static void registerOverlay(const std::shared_ptr<Overlay>& overlay);
  static void unregisterOverlay(const Overlay& overlay);

  std::unique_ptr<Timer> overlayTimer_;
  Subscription overlayTimerSubscription_;
};

}  // namespace qv
