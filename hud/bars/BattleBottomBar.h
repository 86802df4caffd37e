#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/event/Subscription.h"
#include "ui/visual/Widget.h"

namespace qv {

class Animation;
class GameEvent;
class GameManager;
class WhisperLine;

// The battle's bottom bar: surrender (after a question), pause (battles with a phase clock, not the
// tutorial), proceed (ends the local phase when the objective allows it), the battle chat, the
// battle log, the audio settings and the whisper line of incoming chat messages. The three battle
// controls follow the battle manager's events; a lost connection freezes them until a session
// comes back while the battle runs (renewed, or opened by a new sign-in).
class BattleBottomBar : public Widget {
 public:
  static constexpr const char* kSkin = "BattleBottomBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {
      "chat",        "logBook",       "musicControl",          "pause",    "pauseBack",
      "proceedBack", "proceedHolder", "proceedHolder.proceed", "surrender"};
  static constexpr double kSkinWidth = 1024;
  static constexpr double kHeight = 92;
  static constexpr double kFitMargin = 6;  // a fitted window's edge and shadow clear of the bar
  static constexpr const char* kSurrenderQuestion = "battle_bottom_bar_surrender_confirm";
  static constexpr double kDisabledAlpha = 0.2;

  struct Controls {
    bool surrender = true;
    bool pause = true;
    bool proceed = false;
    bool operator==(const Controls&) const = default;
  };

  static std::shared_ptr<BattleBottomBar> create();
  // The bar on screen, if any.
  static std::shared_ptr<BattleBottomBar> shown();
  // The bar stands above every window: a window that must stay whole scales its visual down to
  // the room above the bar (never up) and centres itself there.
  static void fitAbove(Widget& window);
  void doSize() override;
  void showTips() {}
  void showTutorialTips();
  void startProceedBlink();
  void stopProceedBlink();

  std::shared_ptr<DisplayObject> proceedButton() const;
  std::shared_ptr<DisplayObject> pauseButton() const;
  std::shared_ptr<DisplayObject> surrenderButton() const;
  const Controls& controls() const { return controls_; }
  const std::unique_ptr<WhisperLine>& whisperLine() const { return whisper_; }
  bool blinking() const { return blink_ != nullptr; }

 protected:
  BattleBottomBar() = default;
  void built() override;
  void teardown() override;

 private:
  template <class T = DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const;
  void bindControls();
  void follow(const std::shared_ptr<GameManager>& manager);
  void followConnection();
  void followChat();
  void apply();
  void surrender();
  void proceed();
  void pause();
  void connectionLost();
  void sessionBack();

  std::shared_ptr<GameManager> manager_;
  Controls controls_;
  std::optional<Controls> frozen_;
  std::unique_ptr<WhisperLine> whisper_;
  std::shared_ptr<Animation> blink_;
  std::vector<Subscription> listeners_;
};

}  // namespace qv
