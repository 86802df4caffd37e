/*
 * Creates the mark and draws it once.
 */
#include "ui/effects/SwipeFeedbackObject.h"

namespace qv {

std::shared_ptr<SwipeFeedbackObject> SwipeFeedbackObject::create() {
  // draw runs after construction, because a base constructor would not reach a subclass's
  // override.
  return drawn(std::shared_ptr<SwipeFeedbackObject>(new SwipeFeedbackObject));
}

void SwipeFeedbackObject::draw() {
  graphics().beginFill(0x0000FF, 0.7);
  graphics().drawCircle(0, 0, 20);
  graphics().endFill();
}

}  // namespace qv
