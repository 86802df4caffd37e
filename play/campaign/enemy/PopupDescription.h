#pragma once

#include <memory>
#include <string>

namespace qv {

class DisplayObjectContainer;
class ScrollableLayout;

// The scrolling text of the map's bubbles, stretched over the skin's `region`, which it hides.
class PopupDescription {
 public:
  explicit PopupDescription(const std::string& text);

  const std::shared_ptr<ScrollableLayout>& scroller() const { return scroller_; }
  // Over the region down to as far above the bubble's bottom as the region stands in from the left.
  void place(const std::shared_ptr<DisplayObjectContainer>& skin, double bubbleHeight);
  void dispose();

 private:
  std::shared_ptr<ScrollableLayout> scroller_;
};

}  // namespace qv
