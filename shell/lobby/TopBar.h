#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/common/ShellBar.h"
#include "shell/common/ShellQuestion.h"

namespace qv {

class GameFinderEvent;
class KeyboardEvent;
class PlayButtonDisplay;
class QuestionWindow;

// The lobby's main menu along the top edge: home, profile, rankings, market, the play button,
// settings, catalog, help and log-out (which asks first where the platform can also quit; so does
// the back key when the lobby has no page to go back to and nothing is open). The play button
// shows the game search: searching, the opponent found, the widened search and the start
// countdown; a waiting quick game makes its heading blink and sounds the horn at most every 10 s.
class TopBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "TopBar";
  // On stages up to 1000 units wide.
  static constexpr const char* kSmallSkin = "TopBarSmall";
  static constexpr double kSmallSkinUpTo = 1000;
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"catalog",
                                           "help",
                                           "home",
                                           "logout",
                                           "market",
                                           "playButton",
                                           "playButton.sensor",
                                           "profile",
                                           "ranklist",
                                           "settings",
                                           "playButton.heading",
                                           "playButton.blinkGlow",
                                           "playButton.circle"};
  static constexpr double kSkinWidth = 1024;
  static constexpr double kSmallSkinWidth = 800;
  static constexpr std::int64_t kHornIntervalMs = 10'000;
  static constexpr double kFoundNoticeSeconds = 5;

  static std::shared_ptr<TopBar> create();
  ~TopBar() override;

  void showTips();
  // Logs out at once where the platform cannot quit, else asks: log out or leave the game.
  void askLogout();
  void headingBlink();
  void stopHeadingBlink();

  const PlayButtonDisplay& playDisplay() const { return *display_; }
  std::shared_ptr<QuestionWindow> closePrompt() const { return closePrompt_.open(); }
  bool smallSkin() const { return small_; }

 protected:
  TopBar() = default;
  void built() override;
  void teardown() override;

 private:
  void bindButtons();
  void listenToFinders();
  void idle();
  void searching();
  void gameFound();
  void countdownChange(const GameFinderEvent& event);
  void playerAvailable();
  void availableExpired();
  void play();
  void home();
  void keyDown(KeyboardEvent& event);

  bool small_ = false;
  std::int64_t lastTime_ = 0;
  std::unique_ptr<PlayButtonDisplay> display_;
  ShellQuestion closePrompt_;
};

}  // namespace qv
