#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/Window.h"

namespace qv {

class BitmapData;
class MovieClip;

// The welcome page's window: a greeting over three numbered steps side by side, each with its
// picture, a short text and a "go" button (play the tutorial battle, learn how to play, create a
// character).
class WelcomeWindow : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "WelcomeWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading"};
  static constexpr const char* kStepSkin = "WelcomeStep";
  static constexpr double kStepWidth = 230;
  static constexpr double kStepGap = 20;
  static constexpr double kStepsTop = 52;

  static const std::vector<std::string>& imageUrls();
  static std::shared_ptr<WelcomeWindow> create();

  const std::vector<std::shared_ptr<MovieClip>>& steps() const { return steps_; }
  // The step's "go": the tutorial (its starter joins with the play modes), the help page, the
  // race choice.
  void go(int stepNumber);

 protected:
  WelcomeWindow() = default;
  void built() override;
  void stretchWindow() override;

 private:
  void showPicture(int step, const std::shared_ptr<BitmapData>& image);
  std::vector<std::shared_ptr<MovieClip>> steps_;
};

}  // namespace qv
