#pragma once

#include <string>

namespace qv {

enum class ScreenClass { LowRes, Phone, Other };
enum class QualityTier { Low, Medium, High };

// The physical screen, the logical UI size derived from it and the device tests. Physical sizes
// are device pixels, always landscape; logical sizes are units of the scaled UI layer.
class DeviceProfile {
 public:
  static constexpr int kMinStageHeight = 480;
  static constexpr int kAbsoluteMinStageHeight = 320;

  // What the operating system reports, in any orientation.
  struct Measurement {
    double resolutionX = 0;
    double resolutionY = 0;
    double dpi = 0;
    std::string osName;
    std::string manufacturer;  // reported to the server with the screen
    std::string processor;
  };

  // The entry point's scale rule for a measured screen.
  void measure(const Measurement& measurement);
  // Sets the logical size and scale for a physical w x h: the logical height is h / factor
  // (whole units), at least the floor (or kMinStageHeight when the floor is 0), and exactly
  // kMinStageHeight for screens lower than that.
  void scaleUI(double width, double height, int floor = 0, double factor = 2);

  // The last measurement, as the server's device report takes it.
  const Measurement& measured() const { return measured_; }
  double screenWidth() const { return screenWidth_; }
  double screenHeight() const { return screenHeight_; }
  int stageWidth() const { return stageWidth_; }
  int stageHeight() const { return stageHeight_; }
  // Setting a stage size sets the matching screen size too.
  void setStageWidth(int width);
  void setStageHeight(int height);
  double scaleCoef() const { return scaleCoef_; }
  double displayInches() const { return displayInches_; }

  bool isDesktop() const { return isDesktop_; }
  void setDesktop(bool desktop) { isDesktop_ = desktop; }
  bool isMobile() const { return !isDesktop_; }
  bool isTablet() const { return isMobile() && displayInches_ > 5.5; }
  bool isPhone() const { return isMobile() && displayInches_ <= 5.5; }
  bool isLowRes() const { return screenHeight_ < kMinStageHeight; }
  bool isMediumRange() const {
    return isMobile() && screenHeight_ >= 480 && screenHeight_ <= 640 && screenWidth_ <= 1024;
  }
  bool isBelowNativeRes() const { return stageWidth_ < 1024; }
  static constexpr bool isWeb() { return false; }

  ScreenClass screenClass() const;
  QualityTier qualityTier() const;

 private:
  Measurement measured_;
  double screenWidth_ = 0;
  double screenHeight_ = 0;
  int stageWidth_ = 0;
  int stageHeight_ = 0;
  double scaleCoef_ = 1;
  double displayInches_ = 0;
  bool isDesktop_ = true;
};

}  // namespace qv
