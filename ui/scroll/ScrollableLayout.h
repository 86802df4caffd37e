#pragma once

#include <optional>

#include "ui/panel/Panel.h"
#include "ui/scroll/ScrollArea.h"
#include "ui/scroll/ScrollBar.h"

namespace qv {

// One content component in a clipped viewport with kinetic scrolling and a skinned bar beside it
// (below it when horizontal), kept in step: dragging the content moves the bar, the bar, its
// arrows and the wheel move the content, and the content's size notices refresh both. The named
// callback "scroll" runs with the layout after every pan and once more after every bar change.
class ScrollableLayout : public Panel {
 public:
  static constexpr double kDefaultGap = 5;
  static constexpr int kWheelSteps = 5;

  struct Config : Panel::Config {
    std::optional<double> marginInside;  // taken when whole (0 included)
    bool horizontal = false;
    bool nonInteractiveContent = false;
    std::shared_ptr<DisplayObjectContainer> scrollArea;  // clip with "holder" and "frame"
    std::shared_ptr<DisplayObjectContainer> scrollBar;   // scroller skin
    std::shared_ptr<DisplayObjectContainer> movieClip;   // clip with "area" and "scroller"
  };

  static std::shared_ptr<ScrollableLayout> create(const Config& config);
  ~ScrollableLayout() override;

  const std::shared_ptr<ScrollArea>& scrollArea() const { return scrollArea_; }
  const std::shared_ptr<ScrollBar>& scrollBar() const { return scrollBar_; }
  double marginInside() const { return marginInside_; }
  bool horizontal() const { return horizontal_; }
  // The display container the content is drawn in.
  const std::shared_ptr<DisplayObjectContainer>& content() const { return scrollArea_->holder(); }
  bool areaPan() const { return scrollArea_->pan(); }

  void addScrollContent(const std::shared_ptr<Component>& component);
  void scrollTo(double percentage);
  void update(ComponentEvent* event) override;

  void doSize() override;
  void doWrap() override;
  void render() override;
  void clean() override;

 protected:
  ScrollableLayout() = default;
  void configure(const Config& config);
  void teardown() override;

  void sizeContent();
  // Re-measures the content and clamps the offset; skipped while the content is dragged.
  void refreshScrollState();
  void moveBarToArea();

 private:
  void attachLinks();
  void detachLinks();

  std::shared_ptr<ScrollArea> scrollArea_;
  std::shared_ptr<ScrollBar> scrollBar_;
  double marginInside_ = kDefaultGap;
  bool horizontal_ = false;
  bool nonInteractive_ = false;
  Subscription barChange_;
  Subscription areaPan_;
  Subscription wheel_;
};

}  // namespace qv
