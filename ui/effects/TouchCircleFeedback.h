#pragma once

#include "ui/effects/SwipeFeedbackObject.h"

namespace qv {

// The soft white touch circle under the finger on the table: a radial gradient from opacity 0.7
// at the centre to 0 at ratio R; radius and R by screen class.
class TouchCircleFeedback : public SwipeFeedbackObject {
 public:
  static std::shared_ptr<TouchCircleFeedback> create();
  struct Size {
    double radius;
    int outerRatio;
  };
  // Low-res 100 / 255, other mobile 70 / 143, desktop 20 / 47.
  static Size sizeForScreen();

 protected:
  TouchCircleFeedback() = default;
  void draw() override;
};

}  // namespace qv
