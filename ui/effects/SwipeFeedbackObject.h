#pragma once

#include "platform/display/Sprite.h"

namespace qv {

// The mark that follows the finger during a swipe: a blue circle of radius 20 at opacity 0.7,
// centred on its origin. Subclasses draw another mark in draw().
class SwipeFeedbackObject : public Sprite {
 public:
  static std::shared_ptr<SwipeFeedbackObject> create();

 protected:
  SwipeFeedbackObject() = default;
  virtual void draw();
  template <class T>
  static std::shared_ptr<T> drawn(std::shared_ptr<T> object) {
    static_cast<SwipeFeedbackObject&>(*object).draw();
    return object;
  }
};

}  // namespace qv
