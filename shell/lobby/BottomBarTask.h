#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class BottomBar;
class TweenGroup;

// An item docked in the lobby bottom bar's task strip (a chat tab), active while its window is
// open. At most one filed task is active: activating one deactivates the others. Closing slides
// the task down out of the strip and disposes it.
class BottomBarTask : public Panel {
 public:
  static constexpr double kSlideSeconds = 0.5;

  struct Config : Panel::Config {
    std::string taskId;  // the bar files the task under it; none: shown, never filed
  };
  using Closed = std::function<void(BottomBarTask&)>;

  const std::string& taskId() const { return taskId_; }
  bool active() const { return active_; }
  bool highlighted() const { return highlighted_; }
  std::shared_ptr<BottomBar> bottomBar() const { return bottomBar_.lock(); }
  void setBottomBar(const std::shared_ptr<BottomBar>& bar) { bottomBar_ = bar; }

  // Slides out, then disposes; closed runs once the slide has ended.
  virtual void close(Closed closed = {});
  virtual void remove();
  virtual void deactivate();
  virtual void activate();
  void toggleActive();
  void deactivateOthers();
  virtual void setHighlighted(bool highlighted);

 protected:
  BottomBarTask() = default;
  void configure(const Config& config);
  void teardown() override;
  virtual void hideAnim(Closed closed);
  const std::shared_ptr<TweenGroup>& tween() const { return tween_; }
  bool slidingOut() const { return slidingOut_; }

 private:
  std::string taskId_;
  std::weak_ptr<BottomBar> bottomBar_;
  bool active_ = false;
  bool highlighted_ = false;
  bool slidingOut_ = false;
  std::shared_ptr<TweenGroup> tween_;
};

}  // namespace qv
