#pragma once

#include <memory>

#include "platform/event/EventDispatcher.h"

namespace qv {

class DisplayObject;
class DisplayObjectContainer;
class MouseEvent;

// The skinned bar beside a scroll area: a track, a draggable bar whose length shows the visible
// share of the content and whose place shows the scroll percentage, and two arrows that step the
// content 5 units a frame while held. It works in percentages only: every change goes out as
// ComponentEvent::ON_SCROLL_BAR_CHANGE and the area answers.
class ScrollBar : public EventDispatcher, public std::enable_shared_from_this<ScrollBar> {
 public:
  struct Config {
    bool horizontal = false;
    // A skin with children track, bar and the arrows up and down (left and right); default: the
    // "ScrollerVertical" or "ScrollerHorizontal" skin.
    std::shared_ptr<DisplayObjectContainer> scrollClip;
  };

  // What the owner hands over after each move of the area.
  struct ContentParams {
    double width = 0, height = 0, contentWidth = 0, contentHeight = 0, scrollPercentage = 0;
  };

  static std::shared_ptr<ScrollBar> create(const Config& config);
  ~ScrollBar() override;

  double x = 0, y = 0, width = 0, height = 0;

  const std::shared_ptr<DisplayObjectContainer>& skin() const { return skin_; }
  bool horizontal() const { return horizontal_; }
  double thickness() const { return horizontal_ ? height : width; }
  double scrollPercentage() const { return scrollPercentage_; }
  double clickOffset() const { return clickOffset_; }
  bool dragging() const { return drag_; }
  bool stepping() const { return scrollForward_ || scrollBackward_; }

  double trackPos() const;
  double trackSize() const;
  double barPos() const;
  double barSize() const;

  void doSize();
  void renderTo(const std::shared_ptr<DisplayObjectContainer>& container);
  void cleanFrom(const std::shared_ptr<DisplayObjectContainer>& container);
  void contentUpdate(const ContentParams& params);
  void scrollTo(double percentage);
  // Moves the bar count steps towards the end (step > 0) or the start.
  void offsetTo(double step, int count = 1);
  void destroy();

 protected:
  ScrollBar() = default;
  void configure(const Config& config);

 private:
  void setScrollPercentage(double value);
  void setTrackSize(double value);
  void setBarSize(double value);
  void setBarPos(double value);
  void placeBarByPercentage();
  void constrainBar();
  void updateVisibility();
  void updateBar(double offset = 0);
  void press(MouseEvent& event);
  void startListening();
  void release();
  double pointerAlong() const;
  void announce();

  // Content longer than the window by no more than this still fits.
  static constexpr double kFitSlack = 0.5;

  bool horizontal_ = false;
  bool contentFits_ = true;
  std::shared_ptr<DisplayObjectContainer> skin_;
  std::shared_ptr<DisplayObject> track_, bar_, startArrow_, endArrow_;
  bool drag_ = false;
  bool scrollForward_ = false;
  bool scrollBackward_ = false;
  double startPoint_ = 0, curPoint_ = 0, startPointBar_ = 0;
  double clickOffset_ = 0;
  double scrollPercentage_ = 0;
  bool destroyed_ = false;
  Subscription press_;
  Subscription frames_;
  Subscription stageRelease_;
};

}  // namespace qv
