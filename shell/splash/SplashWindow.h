#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "shell/common/SkinnedWindow.h"
#include "ui/window/Window.h"

namespace qv {

class DisplayObject;

// The screen shown while a battle loads: both players with their heroes' avatars and names, the
// marker over the side the server favours, a bar that follows the downloads of the battle's
// images, and one tip picked at random. Building it lays everything out and starts the loading.
class SplashWindow : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "SplashWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {
      "favoredPlayer",          "playerLeft",  "playerLeft.avatar",
      "playerLeft.playerName",  "playerRight", "playerRight.avatar",
      "playerRight.playerName", "progress",    "progress.progressBar.fill",
      "progress.progressLabel", "tipBox",      "tipBox.crudeMask",
      "tipBox.tipText",         "versus"};
  static constexpr const char* kTipsKey = "splash_screen_tips";
  static constexpr const char* kDesktopTipsKey = "splash_screen_tips_desktop";
  static constexpr std::size_t kMaxTips = 200;

  // What reports the download progress to the window (the image library's pool and its "nothing
  // to load"); the image library installs it. The subscriptions end with the window.
  using ProgressFeed = std::function<std::vector<Subscription>(const std::shared_ptr<SplashWindow>& window)>;
  static void setProgressFeed(ProgressFeed feed);
  // A uniform random number in [0, 1); tests fix it.
  using Random = std::function<double()>;
  static void setRandom(Random random);

  static std::shared_ptr<SplashWindow> create();

  // Progress in percent (the end of a download run reports 100).
  void progress(double percent);
  void nothingToLoad() { progress(100); }
  double fillScale() const;

  // The tip texts of the language table (on desktop builds followed by the desktop ones).
  static std::vector<std::string> tips();
  const std::string& tip() const { return tip_; }

 protected:
  SplashWindow() = default;
  void built() override;
  void teardown() override;

 private:
  void layOut();
  void placeTip(bool progressAtBottom);
  void placeFavoredMarker(double panelsY);

  std::shared_ptr<DisplayObject> fill_;
  std::string tip_;
  std::vector<Subscription> feed_;
};

}  // namespace qv
