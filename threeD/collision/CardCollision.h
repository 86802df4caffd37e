#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/manager/CollisionCards.h"
#include "platform/display/BitmapData.h"
#include "platform/event/Subscription.h"
#include "threeD/collision/AttributeEntry.h"
#include "threeD/collision/CollisionRows.h"
#include "threeD/collision/DeferredSteps.h"
#include "ui/window/Window.h"

namespace qv {

class AttributeEffect;
class CardEffect;
class ComboEffect;
class DisplayObject;
class Sprite;
class TweenGroup;

// The collision display: a full-screen overlay above the table that plays one collision as a
// timed sequence. Both sides' cards fly in as two rows, the heroes slide in with their sum lines,
// each card attribute flashes and feeds a line, each combo glows and adds its values, the lines
// merge, resistance eats into the other side's damage, the damage passes over, and the overlay
// closes. A click closes it early (not in the tutorial, which waits on its tips instead).
class CardCollision : public Window {
 public:
  // Queues a tip with a continue button; false when the queue did not take it, in which case
  // `closed` is never called and the display goes on at once.
  using TipRequest =
      std::function<bool(const std::string& code, const std::string& image, std::function<void()> closed)>;

  struct Config : Window::Config {
    CollisionCards cards;
    Json combos;  // the push's combo list; null when it had none
    BitmapDataPtr heroPortrait;
    BitmapDataPtr opponentPortrait;
    std::function<double()> random;  // uniform in [0, 1); the card effects' chance
    TipRequest tip;
  };

  static constexpr double kBackdropAlpha = 0.8;
  static constexpr double kFlySeconds = 0.3;
  static constexpr double kFlyStartScale = 0.3;
  static constexpr double kSkillsDelay = 0.5;
  static constexpr double kAttributesDelay = 1;
  static constexpr double kNoComboDelay = 0.5;
  static constexpr double kDamageDelay = 1;
  static constexpr double kCloseDelay = 2;

  static constexpr const char* kComboTip = "tutorial_battle_combo_effect";
  static constexpr const char* kSumsTip = "tutorial_battle_collision_sums";
  static constexpr const char* kMergeTip = "tutorial_battle_collision_merge";

  // Makes the display, remembers it as the running one and shows it.
  static std::shared_ptr<CardCollision> run(const Config& config);
  // Ends the running display, when there is one, and forgets it.
  static void close();
  static std::shared_ptr<CardCollision> running();

  ~CardCollision() override;

  // Ends the display, at the end of the sequence or early; nothing once it counts as closed.
  void closeCollision();
  bool collisionClosed() const { return collisionClosed_; }

  const std::shared_ptr<Sprite>& backdrop() const { return backdrop_; }
  const CollisionRows& rows() const { return rows_; }
  const std::vector<std::shared_ptr<DisplayObject>>& cardSprites() const { return cardSprites_; }
  const AvatarPair& heroAvatars() const { return heroAvatars_; }
  const std::vector<std::shared_ptr<AttributeEffect>>& attributeEffects() const { return attributeEffects_; }
  const std::vector<std::shared_ptr<ComboEffect>>& comboEffects() const { return comboEffects_; }
  const std::vector<std::shared_ptr<CardEffect>>& cardEffects() const { return cardEffects_; }

 protected:
  CardCollision() = default;
  void configure(const Config& config);
  void onWindowShowComplete() override;
  void teardown() override;

 private:
  struct Shown {
    std::shared_ptr<Card> card;
    std::shared_ptr<DisplayObject> sprite;
    bool hero = true;
  };

  void layoutCards();
  void flyIn();
  void cardArrived(const Shown& shown);
  void createAvatars();
  void heroOpened();
  void startAttributes();
  void comboTip();
  void startCombos();
  void mergeTip();
  void merge();
  void absorbApplied();
  void applyDamage();
  void damageApplied();
  void heroClosed();
  // Queues the tip when the tutorial asks for it and runs next when it closes; else next now.
  void tipThen(bool wanted, const char* code, const char* image, std::function<void()> next);
  void takeSpritesOff();
  template <class F>
  std::function<void()> guard(F step);

  CollisionCards cards_;
  Json combos_;
  BitmapDataPtr heroPortrait_;
  BitmapDataPtr opponentPortrait_;
  std::function<double()> random_;
  TipRequest tip_;
  bool tutorialCollisionTips_ = false;
  bool tutorialComboTips_ = false;

  std::shared_ptr<Sprite> backdrop_;
  Subscription click_;
  CollisionRows rows_;
  std::vector<Shown> shown_;
  std::vector<std::shared_ptr<DisplayObject>> cardSprites_;
  std::map<std::string, std::shared_ptr<DisplayObject>> cardSpritesByUid_;
  std::vector<std::shared_ptr<CardEffect>> cardEffects_;
  std::vector<std::shared_ptr<AttributeEffect>> attributeEffects_;
  std::vector<std::shared_ptr<ComboEffect>> comboEffects_;
  AvatarPair heroAvatars_;
  std::shared_ptr<TweenGroup> tween_;
  std::size_t arrived_ = 0;
  bool collisionClosed_ = false;
  DeferredSteps steps_{nullptr};
  DeferredSteps closing_{nullptr};
};

}  // namespace qv
