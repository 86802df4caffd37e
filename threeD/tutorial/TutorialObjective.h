#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/board/ZoneId.h"
#include "game/objective/GameObjective.h"
#include "platform/loop/Loop.h"
#include "ui/popups/PopupTarget.h"

namespace qv {

class AbstractObject;
class Card;
class Card3D;
class Layout3D;
class TutorialHelper3D;
class TutorialSwipeHelper3D;
struct TipConfig;

// The tutorial battle's lessons over the player's phases of turns 1 to 4: tips at table objects
// and controls, the click and swipe pointers, highlights, deck locks and the proceed blink, and
// checks that hold a phase until its lesson is done. It counts on the server's tutorial deal;
// where a step aims at a place that holds no card it does nothing, and the lesson goes on.
class TutorialObjective : public GameObjective {
 public:
  static constexpr const char* kViciousCleave = "vicious_cleave";
  static constexpr double kFirstPointerDelayMs = 1500;

  TutorialObjective();
  ~TutorialObjective() override;

  void create(const std::shared_ptr<BattleTable>& table) override;
  void clear(const std::shared_ptr<BattleTable>& table) override;
  void destroy() override;

  const std::shared_ptr<TutorialHelper3D>& clickHelper() const { return clickHelper_; }
  const std::shared_ptr<TutorialSwipeHelper3D>& swipeHelper() const { return swipeHelper_; }
  bool flag1equipA = false;
  bool flag1equipB = false;
  bool flag1equipC = false;
  int lastIndexInHand = 2;

 private:
  // The board as the lessons see it: whether a card lies at that place of the player's zone, and
  // the table's object of that card (a tip's or a pointer's target).
  static bool holds(ZoneId zone, std::size_t position);
  static std::shared_ptr<Card3D> cardAt(ZoneId zone, std::size_t position);
  static std::shared_ptr<AbstractObject> object(const std::string& name);
  static PopupTarget at(const std::shared_ptr<AbstractObject>& object);
  static PopupTarget proceedButton();

  void tip(const std::string& code, const PopupTarget& target, const std::string& image = {},
           double delay = 0);
  void proceedTip(double delay);
  void stopQueue();
  void blink(bool on);
  void highlight(const std::shared_ptr<Card3D>& card);
  void point(const std::shared_ptr<AbstractObject>& target);
  void swipe(const std::shared_ptr<AbstractObject>& target, const std::string& orientation = {});
  void hideClick();
  void hideSwipe();
  static bool isCleave(const Card& card);
  // The lesson's goal is met: the swipe pointer goes, proceed blinks and its tip follows.
  void lessonDone();
  bool promptWhenTwoPlayed();
  // The first hand card, or the second when the first is to be kept, is the next to play.
  void pointAtNextToPlay(bool (*skip)(const Card3D&));
  static bool isCleaveObject(const Card3D& card);
  CheckResult fail(const std::string& key);
  CheckResult pass();
  void fillTables();

  void prepareDraw1();
  void progressDraw();
  std::optional<CheckResult> checkDraw();
  void prepareEquip1();
  void progressEquip1();
  // The four tips at the open close-up's figures.
  void explainCloseup();
  std::optional<CheckResult> checkEquip1();
  void prepareAttack1();
  void progressAttack1();
  std::optional<CheckResult> checkAttack1();
  void prepareDismiss1();
  void progressDismiss();
  std::optional<CheckResult> checkDismiss();
  void prepareDraw2();
  void prepareDefense2();
  void progressDefense2();
  std::optional<CheckResult> checkDefense2();
  void prepareDismiss2();
  void prepareDraw3();
  void prepareEquip3();
  std::optional<CheckResult> checkEquip3();
  void prepareAttack3();
  void progressAttack3();
  std::optional<CheckResult> checkAttack3();
  void prepareDismiss3();
  void progressDismiss3();
  std::optional<CheckResult> checkDismiss3();
  void prepareDraw4();
  std::optional<CheckResult> checkDraw4();
  void prepareDefense4();

  std::shared_ptr<TutorialHelper3D> clickHelper_;
  std::shared_ptr<TutorialSwipeHelper3D> swipeHelper_;
  std::weak_ptr<Card3D> attackCard_;
  TimerHandle firstPointer_;
};

}  // namespace qv
