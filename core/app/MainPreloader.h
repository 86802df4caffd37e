#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app/DeviceProfile.h"
#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/loop/Loop.h"

namespace qv {

class Stage;
class Sprite;
class Animation;

// The launcher: a white screen with the centred logo at once, the main program's initialisation
// on the next frame, the logo held 3000 ms after it has finished, then the logo and the white
// screen fade out (0.5 s each) and the display is handed over. A failed initialisation shows a
// fixed-English message and ends the program instead of waiting for ever.
class MainPreloader {
 public:
  struct Config {
    std::shared_ptr<Stage> stage;
    DeviceProfile::Measurement screen;
    // Initialises the main program; returns an error text, empty on success.
    std::function<std::string()> loadMainProgram;
    std::function<void()> handOver;
    std::function<void(const std::string& message)> fail;
    // The opacity of the compositor layer that shows the launcher's stage. When given, the white
    // screen fades through it and the stage is not redrawn for the fade; otherwise the launcher's
    // own picture fades.
    std::function<void(double opacity)> setLayerOpacity;
  };
  static constexpr double kHoldMs = 3000;

  explicit MainPreloader(Config config);
  ~MainPreloader();

  double screenWidth() const { return width_; }
  double screenHeight() const { return height_; }
  bool doneLoading() const { return doneLoading_; }
  bool doneTimer() const { return doneTimer_; }
  bool handedOver() const { return handedOver_; }
  const std::shared_ptr<Sprite>& container() const { return container_; }
  const std::shared_ptr<Sprite>& logo() const { return logo_; }

 private:
  void load();
  // The reason, in fixed English under the logo, for the moment before the program ends.
  void showFailure(const std::string& message);
  void hideLogo();
  void finish();

  // What the white screen's fade moves: the layer's opacity, or the launcher's own alpha.
  struct Cover {
    std::function<void(double)> setLayerOpacity;
    std::shared_ptr<Sprite> container;
    double opacity = 1;
    double get() const { return opacity; }
    void set(double value);
  };

  Config config_;
  double width_ = 0;
  double height_ = 0;
  std::shared_ptr<Sprite> container_;
  std::shared_ptr<Sprite> logo_;
  std::shared_ptr<Cover> cover_;
  Subscription firstFrame_;
  TimerHandle holdTimer_;
  std::shared_ptr<Animation> fade_;
  bool doneLoading_ = false;
  bool doneTimer_ = false;
  bool handedOver_ = false;
  LifetimeToken lifetime_;
};

}  // namespace qv
