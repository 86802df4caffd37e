#include "app/script/TutorialScriptActions.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/script/TablePress.h"
#include "core/app/AppManager.h"
#include "core/app/ScriptActions.h"
#include "core/events/GameEvent.h"
#include "core/section/SectionManager.h"
#include "game/card/Card.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "hud/closeup/CardCloseup.h"
#include "platform/display/DisplayQuery.h"
#include "platform/display/Stage.h"
#include "platform/gfx3d/SceneNode.h"
#include "platform/gfx3d/SceneView.h"
#include "platform/loop/Loop.h"
#include "shell/sections/GameTable.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/tutorial/TutorialObjective.h"
#include "threeD/tutorial/TutorialSwipeHelper3D.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/button/WindowHugeButton.h"
#include "ui/window/WindowManager.h"

namespace qv {

namespace {

using namespace zones;

constexpr const char* kProceedButton = "proceed";
constexpr const char* kTipCloseMark = "closeTip";
constexpr int kSettleFrames = 40;  // a move's glide and the lesson's answer to it
// With no tip on its way, 2 s with nothing to follow: the phase asks for nothing more. The lesson
// answers a move within a few frames of the server's answer, which the clock does not outrun.
constexpr int kQuietFrames = 120;
constexpr int kLessonAnswerFrames = 180;  // the close-up's figures, explained before it is closed
constexpr int kTipOpenFrames = 360;       // the longest open delay of a lesson's tip, and its fade
constexpr int kMaxSameSwipes = 3;         // a card swiped this often in one phase did not move

// Whether the proceed button blinks, as the bottom bar hears it.
struct ProceedBlink {
  std::weak_ptr<GameManager> manager;
  Subscription listening;
  bool on = false;

  static ProceedBlink& heard() {
    static ProceedBlink blink;
    auto current = AppManager::managers().get<GameManager>();
    if (current && blink.manager.lock() != current) {
      blink.manager = current;
      blink.on = false;
      blink.listening = current->on(GameEvent::ON_PROCEED_CONTROL_STATE, [](GameEvent& event) {
        heard().on = event.params && event.params->getBool("state");
      });
    }
    return blink;
  }
};

std::shared_ptr<TableScene> currentTable() {
  auto section = std::dynamic_pointer_cast<GameTable>(SectionManager::section());
  return section ? section->scene() : nullptr;
}

std::optional<Point> centreOf(const DisplayObject& object) {
  auto stage = AppManager::stage();
  if (!stage || !object.stage()) return std::nullopt;
  const Rect box = object.getBounds(*stage);
  return Point{box.x + box.width / 2, box.y + box.height / 2};
}

class TutorialRun : public std::enable_shared_from_this<TutorialRun> {
 public:
  TutorialRun(ScriptGestures& gestures, ScriptActions::Done done, bool skipTips)
      : gestures_(gestures), done_(std::move(done)), skipTips_(skipTips) {}

  void start() {
    auto manager = AppManager::managers().get<GameManager>();
    startTurn_ = manager ? manager->turn() : 0;
    ProceedBlink::heard();
    waitFrames(1);
  }

 private:
  void waitFrames(int frames) {
    wait_ = frames;
    frame_ = Loop::main().onFrame([self = shared_from_this()] {
      if (--self->wait_ > 0) return;
      self->frame_.cancel();
      self->step();
    });
  }
  void settle() { waitFrames(kSettleFrames); }
  void idle() {
    ++idleFrames_;
    waitFrames(1);
  }
  void finish(const std::string& error = {}) {
    frame_.cancel();
    if (auto done = std::move(done_)) done(error);
  }

  void step() {
    auto manager = AppManager::managers().get<GameManager>();
    if (!manager) return finish("no battle is running");
    if (!manager->gameRunning()) return acted_ ? finish() : idle();
    if (acted_ && manager->turn() > startTurn_) return finish();
    if (auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow()))
      return finish("the lesson refused the phase's end: " + box->message());
    if (skipTips_ && skipTip()) return;
    if (continueTip()) return;
    auto table = currentTable();
    if (!table || !manager->yourTurn() || manager->phaseEnded()) return idle();
    const std::string phaseKey = std::to_string(manager->turn()) + std::string(phaseName(manager->phase()));
    if (phaseKey != phaseKey_) {
      phaseKey_ = phaseKey;
      idleFrames_ = 0;
      played_ = false;
      sameSwipes_.clear();
    }
    if (closeCloseup()) return;
    auto objective = std::dynamic_pointer_cast<TutorialObjective>(manager->objective());
    if (objective && followClick(*objective)) return;
    if (objective && followSwipe(*objective, *manager, *table)) return;
    if (ProceedBlink::heard().on) return proceed();
    // A tip still to open may bring the lesson's next finger; one that never opens is not waited on.
    if (!tipOpening())
      openingFrames_ = 0;
    else if (++openingFrames_ < kTipOpenFrames)
      idleFrames_ = 0;
    if (idleFrames_ < kQuietFrames) return idle();
    // The phase asks for nothing more: a defence lays what it can, then the phase ends.
    if (!played_ && isPlayPhase(manager->phase()) && playFromHand(*table)) return;
    note("nothing more asked");
    proceed();
  }

  // The tip bubble on screen, once it can take a press: not while it waits its open delay or
  // still fades in.
  static std::shared_ptr<TutorialPopup> showingTip() {
    auto tips = AppManager::managers().get<TutorialManager>();
    const auto& popup = tips ? tips->popup() : nullptr;
    auto bubble = popup ? popup->visual() : nullptr;
    return bubble && bubble->visible() && bubble->alpha() >= 1 ? popup : nullptr;
  }
  // A tip asked for that waits its open delay or still fades in.
  static bool tipOpening() {
    auto tips = AppManager::managers().get<TutorialManager>();
    const auto& popup = tips ? tips->popup() : nullptr;
    return popup && !popup->closed() && !popup->destroyed() && !showingTip();
  }

  // A tip that waits for its continue button (the collision's tips).
  bool continueTip() {
    auto popup = showingTip();
    const auto& button = popup ? popup->continueWindowButton() : nullptr;
    auto face = button ? button->graphic() : nullptr;
    auto at = face ? centreOf(*face) : std::nullopt;
    if (!at) return false;
    note("the tip's continue button");
    return tap(*at);
  }

  // A player who skips the tips closes each bubble by its close mark as soon as it shows.
  bool skipTip() {
    auto popup = showingTip();
    auto mark = popup ? popup->skinChild(kTipCloseMark) : nullptr;
    auto at = mark && mark->visible() ? centreOf(*mark) : std::nullopt;
    if (!at) return false;
    note(("the tip's close mark, to skip it: " + popup->params().getString("tipCode")).c_str());
    return tap(*at);
  }

  // An open close-up covers the table: the one the lesson opened is closed once its figures were
  // told (their tips first, by their close mark, then a tap on the face); any other at once.
  bool closeCloseup() {
    const auto& open = CardCloseup::openCloseups();
    if (open.empty() || !open.front()->face()) return false;
    auto manager = AppManager::managers().get<GameManager>();
    auto objective = manager ? std::dynamic_pointer_cast<TutorialObjective>(manager->objective()) : nullptr;
    const bool lessons = objective && manager->turn() == 1 && manager->phase() == Phase::Equip;
    if (lessons && !objective->flag1equipB) return false;  // the lesson is about to explain it
    if (lessons && !objective->flag1equipC && ++closeupFrames_ < kLessonAnswerFrames) {
      idle();
      return true;
    }
    closeupFrames_ = 0;
    auto stage = AppManager::stage();
    auto mark = stage ? DisplayQuery::frontmostShowing(*stage, kTipCloseMark) : DisplayQuery::Found{};
    if (lessons && mark.object) {
      note("the figures' tips, to close them");
      return tap({mark.bounds.x + mark.bounds.width / 2, mark.bounds.y + mark.bounds.height / 2});
    }
    auto at = centreOf(*open.front()->face());
    note("the close-up, to close it");
    return at && tap(*at);
  }

  // Where the lesson's finger is drawn pressing, once a press there reaches what it points at. A
  // tip over that point is put away first; a finger that stays beside its target fails the run,
  // as a player's press there would miss. acted says that a step was taken (or the run ended).
  std::optional<Point> fingerPress(const TutorialHelper3D& helper, const AbstractObject& target,
                                   bool& acted) {
    acted = true;
    auto at = helper.pressPoint();
    if (at && TablePress::reaches(target, *at)) {
      acted = false;
      missedFrames_ = 0;
      return at;
    }
    if (at && TablePress::covered(*at) && closeCoveringTip()) return std::nullopt;
    if (++missedFrames_ > kSettleFrames) {
      std::string where = "nowhere";
      if (at)
        where = std::to_string(int(at->x)) + "," + std::to_string(int(at->y)) +
                (TablePress::covered(*at) ? " under the UI" : " on another object");
      finish("the finger points beside its target: " + describe(target) + " (it presses at " + where + ")");
      return std::nullopt;
    }
    waitFrames(1);  // the pointer follows its target: a moving card is met on a later frame
    return std::nullopt;
  }

  bool followClick(TutorialObjective& objective) {
    const auto& helper = objective.clickHelper();
    auto target = helper && helper->pointing() ? helper->target() : nullptr;
    bool acted = false;
    auto at = target ? fingerPress(*helper, *target, acted) : std::nullopt;
    if (!at) return acted;
    note(("where the finger points: " + describe(*target)).c_str());
    return tap(*at);
  }

  bool followSwipe(TutorialObjective& objective, GameManager& manager, TableScene& table) {
    const auto& helper = objective.swipeHelper();
    auto target = helper && helper->pointing() ? helper->target() : nullptr;
    auto zone = table.zone(zoneOfPhase(manager.phase()));
    auto to = zone ? zone->getCenterProjection() : std::nullopt;
    bool acted = false;
    auto from = target && to ? fingerPress(*helper, *target, acted) : std::nullopt;
    if (!from) return acted;
    if (++sameSwipes_[target.get()] > kMaxSameSwipes) {
      finish("the swipe the finger asks for does not take: " + describe(*target));
      return true;
    }
    note(("the card the finger swipes: " + describe(*target)).c_str());
    swipe(*from, *to);
    return true;
  }

  bool playFromHand(TableScene& table) {
    auto zone = table.zone(kHeroPlay);
    auto to = zone ? zone->getCenterProjection() : std::nullopt;
    for (const auto& card : table.cards(kHeroHand)) {
      auto from = TablePress::reachable(*card);
      if (card->dimmed() || !from || !to) continue;
      played_ = true;
      note("a hand card into play");
      swipe(*from, *to);
      return true;
    }
    played_ = true;
    return false;
  }

  // A tip over what the finger points at is put away as a player would: by its close mark.
  bool closeCoveringTip() {
    auto stage = AppManager::stage();
    auto mark = stage ? DisplayQuery::frontmostShowing(*stage, kTipCloseMark) : DisplayQuery::Found{};
    if (!mark.object) return false;
    note("the tip over the finger's target, to put it away");
    return tap({mark.bounds.x + mark.bounds.width / 2, mark.bounds.y + mark.bounds.height / 2});
  }

  static std::string describe(const AbstractObject& object) {
    std::string text = object.name();
    if (auto card = dynamic_cast<const Card3D*>(&object); card && card->card())
      text += " " + card->card()->code;
    if (auto parent = object.parent()) text += " in " + parent->name();
    return text;
  }

  static ZoneId zoneOfPhase(Phase phase) {
    if (phase == Phase::Equip) return kHeroBuff;
    if (phase == Phase::Dismiss) return kHeroDismiss;
    return kHeroPlay;
  }

  void proceed() {
    auto stage = AppManager::stage();
    auto button = stage ? DisplayQuery::frontmostShowing(*stage, kProceedButton) : DisplayQuery::Found{};
    if (!button.object) return idle();
    note("proceed");
    tap({button.bounds.x + button.bounds.width / 2, button.bounds.y + button.bounds.height / 2});
  }

  // Each gesture is printed beside the script's own lines, so a stuck lesson shows where it stopped.
  void note(const char* what) const {
    auto manager = AppManager::managers().get<GameManager>();
    std::fprintf(stdout, "script: tutorial-turn %d %s: %s\n", manager ? manager->turn() : 0,
                 manager ? std::string(phaseName(manager->phase())).c_str() : "", what);
    std::fflush(stdout);
  }

  bool tap(Point at) {
    acted_ = true;
    idleFrames_ = 0;
    gestures_.tap(at.x, at.y, [self = shared_from_this()] { self->settle(); });
    return true;
  }
  void swipe(Point from, Point to) {
    acted_ = true;
    idleFrames_ = 0;
    gestures_.swipe(from.x, from.y, to.x, to.y, [self = shared_from_this()] { self->settle(); });
  }

  ScriptGestures& gestures_;
  ScriptActions::Done done_;
  Subscription frame_;
  int wait_ = 0;
  int startTurn_ = 0;
  int idleFrames_ = 0;
  int openingFrames_ = 0;
  int closeupFrames_ = 0;
  int missedFrames_ = 0;
  std::string phaseKey_;
  std::map<const void*, int> sameSwipes_;
  bool acted_ = false;
  bool played_ = false;
  bool skipTips_ = false;
};

}  // namespace

void TutorialScriptActions::define() {
  for (bool skipTips : {false, true})
    ScriptActions::define(skipTips ? "tutorial-turn-skipping-tips" : "tutorial-turn",
                          [skipTips](ScriptGestures& gestures, ScriptActions::Done done) {
                            std::make_shared<TutorialRun>(gestures, std::move(done), skipTips)->start();
                          });
}

}  // namespace qv
