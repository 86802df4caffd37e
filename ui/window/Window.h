#pragma once

#include <memory>
#include <optional>

#include "core/callbacks/Callback.h"
#include "platform/value/Params.h"
#include "ui/base/WindowIndex.h"
#include "ui/visual/Widget.h"

namespace qv {

class Animation;
class TextSource;
class Timeline;
class TweenGroup;

// A widget with an open and close lifecycle: shown when rendered, faded in and out (0.4 s linear
// after 0.05 s, over a bitmap snapshot unless turned off), firing the named callbacks "onOpen"
// when fully shown, "onStartClose" when closing starts and "onClose" when it has ended, after
// which it disposes of itself. An open window keeps itself alive from its render to its destroy.
class Window : public Widget {
 public:
  struct Config : Widget::Config {
    Callback onClose;  // one-shot "onClose", after those of callbacks and events
    Callback onOpen;   // one-shot "onOpen"
    Params params;
  };

  static constexpr double kFadeDelay = 0.05;
  static constexpr double kFadeDuration = 0.4;

  static std::shared_ptr<Window> create(const Config& config);
  ~Window() override;

  // Fits the window to the stage; the base only records itself for the replay.
  virtual void stretchWindow();
  void render() override;
  void show() override;
  void hide() override;
  // Once: "onStartClose", then the fade-out (or at once when not on screen), "onClose" and dispose.
  // A given function becomes a one-shot "onClose" after those registered before.
  virtual void close(Callback onClose = {});
  // state true shows, false hides, none alternates; a window not on its layer is laid out.
  void toggle(std::optional<bool> state = std::nullopt);
  void togglePresence() override;

  const Params& params() const { return params_; }
  bool closed() const { return closed_; }
  // The window's place in its band, when it took one (takeWindowIndex).
  const WindowIndex& windowIndex() const { return windowIndex_; }
  bool isOpen() const { return open_; }
  bool showOnRender() const { return showOnRender_; }
  bool allowBitmapCache() const { return allowBitmapCache_; }
  bool allowUIAnimations() const { return allowUIAnimations_; }
  // The window's tween group and its show and hide animations (running or finished).
  const std::shared_ptr<TweenGroup>& windowTween() const { return windowTween_; }
  const std::shared_ptr<Animation>& showTimeline() const { return showTimeline_; }
  const std::shared_ptr<Animation>& hideTimeline() const { return hideTimeline_; }

 protected:
  Window();
  void configure(const Config& config);
  void teardown() override;

  // Stands at the next window index of the band, above the windows that took one before; when
  // the indices are renumbered the window moves with its own.
  void takeWindowIndex(int base, int step = 2);
  // Takes the index's value as zOrder; reorder: restacks its layer (after a renumbering).
  virtual void applyWindowIndex(int value, bool reorder);

  void setShowOnRender(bool show) { showOnRender_ = show; }
  void setAllowBitmapCache(bool allow) { allowBitmapCache_ = allow; }
  // The language texts for subclasses, taken when the window was built.
  const std::shared_ptr<const TextSource>& textSource() const { return textSource_; }

  virtual void animateShow();
  void killHideAnimation();
  // The fade-in, without its start delay; the base fades the zOrderVisual from 0 to 1.
  virtual std::shared_ptr<Animation> createShowTimeline();
  virtual void onWindowShowStart();
  virtual void onWindowShowComplete();
  virtual void animateHide();
  void killShowAnimation();
  // The fade-out; the base fades the zOrderVisual from its present alpha to 0.
  virtual std::shared_ptr<Animation> createHideTimeline();
  virtual void onWindowHideStart() {}
  virtual void onWindowHideComplete();
  virtual void onWindowCloseComplete();
  // A tween of a display object's alpha.
  static std::shared_ptr<Animation> fadeAlpha(const std::shared_ptr<DisplayObject>& target,
                                              std::optional<double> from, double to, double seconds);

 private:
  // Shows or hides at once without animations; else, unless that fade exists already, ends the
  // other one and starts this one after the start delay.
  void runFade(std::shared_ptr<Animation>& fade, void (Window::*killOther)(), void (Window::*onStart)(),
               std::shared_ptr<Animation> (Window::*create)(), void (Window::*onEnd)());
  std::shared_ptr<Timeline> startDelayed(std::shared_ptr<Animation> animation, void (Window::*onEnd)());

  std::shared_ptr<TweenGroup> windowTween_;
  Params params_;
  std::shared_ptr<Animation> showTimeline_;
  std::shared_ptr<Animation> hideTimeline_;
  bool showOnRender_ = true;
  bool allowBitmapCache_ = true;
  bool closed_ = false;
  bool open_ = false;
  std::shared_ptr<const TextSource> textSource_;
  bool allowUIAnimations_ = true;
  bool keptAlive_ = false;
  WindowIndex windowIndex_;
};

}  // namespace qv
