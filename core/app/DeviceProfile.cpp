/*
 * Turns a raw screen measurement into the logical stage size and scale, and classifies the device
 * from the result. measure chooses a factor by height and density and scaleUI does the arithmetic.
 * Until one of them has run the height is 0, so the device counts as low resolution.
 */
#include "core/app/DeviceProfile.h"

#include <algorithm>
#include <cmath>

namespace qv {

void DeviceProfile::measure(const Measurement& m) {
  measured_ = m;
  if (m.dpi > 0) displayInches_ = std::hypot(m.resolutionX / m.dpi, m.resolutionY / m.dpi);
  double w = std::max(m.resolutionX, m.resolutionY);
  double h = std::min(m.resolutionX, m.resolutionY);
  // The reported resolution is not used here. 752 / 2 = 376 is raised to 480, so the scale is 752
  // / 480, about 1.567, and the logical width is 1280 / 1.567, cut to 817.
  if (m.osName == "Windows 7") {
    scaleUI(1280, 752, 0, 2);
  } else if (h < kMinStageHeight || m.dpi > 220) {
    scaleUI(w, h, 0, 2);
  } else if (m.dpi > 180) {
    scaleUI(w, h, 0, 1.4);
  } else {
    setStageWidth(static_cast<int>(w));
    setStageHeight(static_cast<int>(h));
    scaleCoef_ = 1;
  }
}

void DeviceProfile::scaleUI(double width, double height, int floor, double factor) {
  int logicalHeight = kMinStageHeight;
  if (height >= kMinStageHeight) {
    int lowest = floor != 0 ? floor : kMinStageHeight;
    logicalHeight = std::max(static_cast<int>(std::trunc(height / factor)), lowest);
  }
  double coefficient = height / logicalHeight;
  setStageWidth(static_cast<int>(std::trunc(width / coefficient)));
  setStageHeight(logicalHeight);
  // The setters above overwrite the physical size with the logical one, so it is written back
  // after them.
  screenWidth_ = width;
  screenHeight_ = height;
  scaleCoef_ = coefficient;
}

void DeviceProfile::setStageWidth(int width) {
  stageWidth_ = width;
  screenWidth_ = width;
}

void DeviceProfile::setStageHeight(int height) {
  stageHeight_ = height;
  screenHeight_ = height;
}

ScreenClass DeviceProfile::screenClass() const {
  if (isLowRes()) return ScreenClass::LowRes;
  if (isPhone()) return ScreenClass::Phone;
  return ScreenClass::Other;
}

QualityTier DeviceProfile::qualityTier() const {
  if (isLowRes()) return QualityTier::Low;
  if (isMediumRange()) return QualityTier::Medium;
  return QualityTier::High;
}

}  // namespace qv
