#include "ui/effects/TouchCircleFeedback.h"

#include "ui/base/UiContext.h"

namespace qv {

std::shared_ptr<TouchCircleFeedback> TouchCircleFeedback::create() {
  return drawn(std::shared_ptr<TouchCircleFeedback>(new TouchCircleFeedback));
}

TouchCircleFeedback::Size TouchCircleFeedback::sizeForScreen() {
  const DeviceProfile& device = UiContext::current().device();
  if (device.isLowRes()) return {100, 255};
  if (device.isMobile()) return {70, 143};
  return {20, 47};
}

void TouchCircleFeedback::draw() {
  Size size = sizeForScreen();
  Gradient gradient;
  gradient.type = GradientType::Radial;
  gradient.stops = {{0xFFFFFF, 0.7, 0}, {0xFFFFFF, 0, size.outerRatio}};
  // No matrix of its own: the classic default gradient square, 81.92 units across, centred on the
  // origin, which the ratios are measured against.
  gradient.matrix = Matrix::gradientBox(81.92, 81.92, 0, -40.96, -40.96);
  graphics().beginGradientFill(gradient);
  graphics().drawCircle(0, 0, size.radius);
  graphics().endFill();
}

}  // namespace qv
