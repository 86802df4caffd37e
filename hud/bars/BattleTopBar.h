#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/loop/TimerHandle.h"
#include "ui/visual/Widget.h"

namespace qv {

class AvatarGlow;
class Bitmap;
class BitmapData;
class FlyText;
class GameEvent;
class GameManager;
class Hero;
class HeroStatusBars;
class MovieClip;
class PhaseIcon;

// The battle's top bar: both heroes (own on the left) with avatar, name, level, hit-point and
// energy bars, the turn focus and damage/heal glows on the avatars, and the phase icon with its pie.
// A pure view over the battle manager's events; it sends nothing. A tap on an avatar opens that
// hero's info popup; outside the tutorial the opponent's opens by itself 1.5 s after the render.
class BattleTopBar : public Widget {
 public:
  static constexpr const char* kSkin = "BattleTopBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"avatarLeft",
                                           "avatarLeft.avatar.holder",
                                           "avatarLeft.avatar.frame",
                                           "avatarRight",
                                           "avatarRight.avatar.holder",
                                           "avatarRight.avatar.frame",
                                           "heroNameLeft",
                                           "heroNameRight",
                                           "levelLeft",
                                           "levelRight",
                                           "healthLeft",
                                           "manaLeft",
                                           "healthRight",
                                           "manaRight",
                                           "phaseIcon",
                                           "phaseIcon.pieLayer"};
  static constexpr double kSkinWidth = 1024;
  static constexpr double kOpponentInfoDelayMs = 1500;
  static constexpr int kOpponentInfoSeconds = 5;

  struct CloseupBitmaps {
    std::shared_ptr<Bitmap> hero;
    std::shared_ptr<Bitmap> opponent;
  };

  static std::shared_ptr<BattleTopBar> create();
  // The bar the battle shows now (the newest built and not yet torn down), if any.
  static std::shared_ptr<BattleTopBar> current();
  // The avatar close-up picture of "hero" or "opponent"; none without an avatar picture.
  std::shared_ptr<BitmapData> closeupPicture(const std::string& side) const;
  void render() override;
  void showTips() {}
  void showTutorialTips();

  CloseupBitmaps closeupBitmaps;
  const std::unique_ptr<PhaseIcon>& phaseIcon() const { return phaseIcon_; }
  // The phase name floating under the icon; a new phase ends the one before at once.
  std::shared_ptr<FlyText> phaseText() const { return phaseText_.lock(); }
  const std::unique_ptr<HeroStatusBars>& bars(bool own) const { return own ? ownBars_ : opponentBars_; }
  const std::unique_ptr<AvatarGlow>& glow(bool own) const { return own ? ownGlow_ : opponentGlow_; }
  bool focusEffectsDisabled() const { return focusEffectsDisabled_; }

 protected:
  BattleTopBar() = default;
  void built() override;
  void teardown() override;

 private:
  template <class T = class DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const;
  void buildAvatars();
  void buildStats();
  void buildPhaseIcon();
  void listen(const EventType<GameEvent>& type, void (BattleTopBar::*handler)(GameEvent&));

  void onPlayerChange(GameEvent&);
  void onCollide(GameEvent&);
  void onEndGame(GameEvent&);
  void onOwnHealth(GameEvent& e) { changeHealth(true, e); }
  void onOpponentHealth(GameEvent& e) { changeHealth(false, e); }
  void onOwnMana(GameEvent& e);
  void onOpponentMana(GameEvent& e);
  void onPhaseChange(GameEvent& e);
  void changeHealth(bool own, const GameEvent& e);
  void flash(bool own, bool heal);
  void openInfo(bool own, bool current, int closeSeconds);

  std::shared_ptr<GameManager> manager_;
  std::unique_ptr<PhaseIcon> phaseIcon_;
  std::weak_ptr<FlyText> phaseText_;
  std::unique_ptr<HeroStatusBars> ownBars_;
  std::unique_ptr<HeroStatusBars> opponentBars_;
  std::unique_ptr<AvatarGlow> ownGlow_;
  std::unique_ptr<AvatarGlow> opponentGlow_;
  std::vector<Subscription> listeners_;
  TimerHandle opponentInfo_;
  bool opponentInfoPending_ = false;
  bool focusEffectsDisabled_ = false;
};

}  // namespace qv
