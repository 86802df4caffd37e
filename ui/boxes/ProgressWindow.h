#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rect.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class DownloadProgress;
class MovieClip;
class Timer;
class TweenGroup;

// The modal wait box: a heading over a bar that is busy (frame 2 of the skin's `progressBar`)
// until progress is measured (frame 1, and the loader heading): from a download pool's progress
// or from a countdown that fills the bar once a second and fires "timeout" at its end. It never
// closes on its own when the work is done (its owner closes it), only on a disconnect when asked.
// It stacks with the ordinary modal windows, so message boxes open above it.
class ProgressWindow : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    std::string heading;        // none: "progress_window_loading" ("Loading ..." without a language)
    std::string loaderHeading;  // none: "progress_window_downloading" when a language is loaded
    bool closeOnDisconnect = false;
    int timeout = 0;  // whole seconds of a countdown; 0: none
    std::shared_ptr<DownloadProgress> loaderPool;
    std::optional<double> progress;  // the first fill in percent (100 when not given)
    int band = 0;  // the stacking band; 0: the modal windows' (a window of a higher band waits above it)
  };

  static constexpr const char* kSkin = "ProgressWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading", "progressBar", "progressBar.fill"};
  static constexpr const char* kDefaultHeading = "Loading ...";
  static constexpr double kTickMs = 1000;

  static std::shared_ptr<ProgressWindow> create(const Config& config);
  static std::shared_ptr<ProgressWindow> create() { return create(Config{}); }
  ~ProgressWindow() override;

  // The bar's fill in percent.
  void setProgress(double percent);
  double progress() const { return progress_; }
  // Written into the heading field unless empty.
  void setHeading(const std::string& text);
  const std::string& heading() const { return heading_; }
  const std::string& loaderHeading() const { return loaderHeading_; }
  bool progressMode() const { return progressMode_; }
  std::shared_ptr<MovieClip> progressBar() const;

  // The background, then the modal render.
  void render() override;

 protected:
  ProgressWindow();
  void configure(const Config& config);
  int baseZIndex() const override;
  virtual void createBackground();
  void teardown() override;

  static constexpr Rect kBackground{12, 25, 318, 83};

 private:
  // Measured progress shows frame 1 and the loader heading; it never goes back to busy.
  void setProgressMode(bool measured);
  void follow(const std::shared_ptr<DownloadProgress>& pool);
  void tick();
  void showFill();
  void pulseBusyBar();

  int band_ = 0;
  std::string heading_;
  std::string loaderHeading_;
  Rect headingBox_;  // where the skin puts the heading
  bool progressMode_ = false;
  double progress_ = 100;
  int timeout_ = 0;
  std::unique_ptr<Timer> countdown_;
  std::vector<Subscription> poolSubscriptions_;
  bool followingPool_ = false;
  std::vector<Subscription> countdownSubscriptions_;
  Subscription disconnectSubscription_;
  std::shared_ptr<TweenGroup> busyPulse_;
};

}  // namespace qv
