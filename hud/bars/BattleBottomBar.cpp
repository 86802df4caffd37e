/*
 * Runs the battle's bottom bar: surrender, pause, proceed, chat, log and sound controls, with a
 * line for whispers. Game events and clicks change the wanted state in controls_, and apply()
 * turns that state into what the skin shows. A lost connection puts a snapshot in frozen_, which
 * overrides the display until the session is back in a running game. built() wires the listeners,
 * and teardown() drops them before the objects they use.
 */
#include "hud/bars/BattleBottomBar.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "hud/bars/BattleChatLink.h"
#include "hud/bars/WhisperLine.h"
#include "hud/log/BattleLogWindow.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/tween/InvitationPulse.h"
#include "platform/tween/Tween.h"
#include "ui/audio/AudioSettings.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
constexpr double kWhisperTop = 30;
constexpr double kMusicInset = 5;
constexpr double kLogBookGap = 34;
constexpr double kChatGap = 10;
// Red and green offsets that the proceed holder reaches at the peak of its blink.
constexpr double kBlinkRed = 150;
constexpr double kBlinkGreen = 90;

// Ties a part of the skin, given by its path, to the language key of its tooltip.
struct ControlTip {
  const char* part;
  const char* key;
};
constexpr ControlTip kTips[] = {
    {"surrender", "tip_battle_bottom_bar_surrender"},
    {"pause", "tip_bottom_bar_pause"},
    {"proceedHolder.proceed", "tip_bottom_bar_proceed"},
    {"chat", "tip_bottom_bar_chat"},
    {"logBook", "tip_bottom_bar_log_book"},
    {"musicControl", "tip_bottom_bar_audio_settings"},
};
// Held weakly, so this static does not keep a finished battle's bar alive; shown() then gives
// null.
std::weak_ptr<BattleBottomBar>& shownBar() {
  static std::weak_ptr<BattleBottomBar> bar;
  return bar;
}
}  // namespace

std::shared_ptr<BattleBottomBar> BattleBottomBar::shown() {
  return shownBar().lock();
}

// Shrinks a window, never enlarging it, to fit the stage height above the bar, then centres it in
// that area. Only the height decides the scale: with 600 left between the margins, a window 800
// high gets 0.75 and one 400 high stays at 1.
void BattleBottomBar::fitAbove(Widget& window) {
  const auto& shown = window.visual();
  if (!shown || shown->scaleY() <= 0 || shown->scaleX() <= 0) return;
  // Dividing by the current scale recovers the unscaled size, so a second call does not shrink the
  // window again. The check above keeps this from dividing by zero.
  const double naturalWidth = shown->width() / shown->scaleX();
  const double naturalHeight = shown->height() / shown->scaleY();
  const double room = UiContext::current().stageHeight() - kHeight;
  if (naturalHeight <= 0 || room <= 2 * kFitMargin) return;
  const double scale = std::min(1.0, (room - 2 * kFitMargin) / naturalHeight);
  shown->setScaleX(scale);
  shown->setScaleY(scale);
  window.setX((UiContext::current().stageWidth() - naturalWidth * scale) / 2);
  window.setY((room - naturalHeight * scale) / 2);
}

std::shared_ptr<BattleBottomBar> BattleBottomBar::create() {
  return make<BattleBottomBar>({.visual = UiSkins::instantiate(kSkin), .zOrder = ZOrder::IMPORTANT_TOOL_BAR});
}

// Finds a part of the skin by its path. Callers test the result, since it can be null.
template <class T>
std::shared_ptr<T> BattleBottomBar::part(const std::string& path) const {
  return SkinParts::find<T>(visual(), path);
}

std::shared_ptr<DisplayObject> BattleBottomBar::proceedButton() const {
  return part("proceedHolder.proceed");
}
std::shared_ptr<DisplayObject> BattleBottomBar::pauseButton() const {
  return part("pause");
}
std::shared_ptr<DisplayObject> BattleBottomBar::surrenderButton() const {
  return part("surrender");
}

// The manager and the whisper line come first because the handlers, the layout and apply() use
// them. The bar is published through shown() last, when it is fully wired.
void BattleBottomBar::built() {
  Widget::built();
  manager_ = AppManager::managers().get<GameManager>();
  whisper_ = std::make_unique<WhisperLine>();
  if (auto skin = std::dynamic_pointer_cast<DisplayObjectContainer>(visual()))
    skin->addChild(whisper_->field());
  controls_ = {};
  bindControls();
  if (manager_) follow(manager_);
  followConnection();
  followChat();
  for (const auto& tip : kTips)
    if (auto target = part(tip.part)) UiContext::current().addToolTip(target, tip.key);
  apply();
  onTopOf();
  shownBar() = selfAs<BattleBottomBar>();
}

// Lays the controls out from the right edge inwards: proceed, the log, the chat, and then the
// whisper line in the space that remains.
void BattleBottomBar::doSize() {
  auto skin = visual();
  const double width = stageWidth();
  auto music = part("musicControl");
  auto pauseBack = part("pauseBack");
  auto holder = part("proceedHolder");
  auto proceed = proceedButton();
  if (music) music->setX(width - kMusicInset - music->width());
  if (pauseBack && holder && proceed) {
    // Proceed keeps the same gap to the right edge as pauseBack has to the left: on a stage 1000
    // wide, with pauseBack at 10 and a button 120 wide, x is 870.
    const double x = width - pauseBack->x() - proceed->width();
    holder->setX(x);
    if (auto back = part("proceedBack")) back->setX(x);
    if (auto log = part("logBook")) {
      log->setX(x - kLogBookGap - log->width());
      // The chat control stands left of the log, clear of the proceed button.
      double lineEnd = log->x();
      if (auto chat = part("chat")) {
        chat->setX(log->x() - kChatGap - chat->width());
        lineEnd = chat->x();
      }
      auto& line = *whisper_->field();
      line.setX(pauseBack->x() + pauseBack->width());
      line.setY(kWhisperTop);
      // The line runs from pauseBack to the leftmost of log and chat. On a narrow stage that span
      // can be negative, so it is held at 0.
      line.setWidth(std::max(0.0, lineEnd - line.x()));
      line.setHeight(kHeight - kWhisperTop);
    }
  }
  // The backdrop spans the stage; the controls keep their size.
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(skin);
      container && container->numChildren())
    container->getChildAt(0)->setScaleX(width / kSkinWidth);
  if (skin) setHeight(kHeight);
  Widget::doSize();
}

void BattleBottomBar::bindControls() {
  // Weak, because the bar owns listeners_: a handler with a strong pointer would form a cycle and
  // the bar would never be freed.
  std::weak_ptr<BattleBottomBar> self = selfAs<BattleBottomBar>();
  auto bind = [&](const char* path, void (BattleBottomBar::*handler)()) {
    listeners_.push_back(SkinParts::onClick(visual(), path, [self, handler] {
      if (auto bar = self.lock(); bar && !bar->destroyed()) ((*bar).*handler)();
    }));
  };
  // A disabled surrender ignores the tap, without the click.
  if (auto button = surrenderButton())
    listeners_.push_back(button->on(MouseEvent::kClick, [self](MouseEvent&) {
      if (auto bar = self.lock(); bar && !bar->destroyed()) bar->surrender();
    }));
  bind("pause", &BattleBottomBar::pause);
  bind("proceedHolder.proceed", &BattleBottomBar::proceed);
  listeners_.push_back(SkinParts::onClick(visual(), "chat", [] {
    BattleChatLink::hooks().toggleWindow ? BattleChatLink::hooks().toggleWindow() : void();
  }));
  listeners_.push_back(SkinParts::onClick(visual(), "logBook", [] { BattleLogWindow::open(); }));
  listeners_.push_back(SkinParts::onClick(visual(), "musicControl", [] {
    // A tap while the sound settings are open does nothing, so they are not opened twice.
    if (!AudioSettings::opened()) AudioSettings::open();
  }));
}

// Each reaction only edits the state, and the shared wrapper calls apply() afterwards. A new event
// added here therefore needs no display code of its own.
void BattleBottomBar::follow(const std::shared_ptr<GameManager>& manager) {
  std::weak_ptr<BattleBottomBar> self = selfAs<BattleBottomBar>();
  auto on = [&](EventType<GameEvent> type, std::function<void(BattleBottomBar&, GameEvent&)> react) {
    listeners_.push_back(manager->on(type, self, [react](BattleBottomBar& bar, GameEvent& e) {
      react(bar, e);
      bar.apply();
    }));
  };
  on(GameEvent::ON_PLAYER_CHANGE,
     [](BattleBottomBar& bar, GameEvent& e) { bar.controls_.proceed = e.yourTurn; });
  // A phase start can only switch proceed on. Switching it off for the other side's turn is left
  // to the player change above.
  on(GameEvent::ON_PHASE_START, [](BattleBottomBar& bar, GameEvent& e) {
    if (e.yourTurn) bar.controls_.proceed = true;
  });
  on(GameEvent::ON_PAUSE_GAME, [](BattleBottomBar& bar, GameEvent&) {
    bar.controls_.proceed = false;
    bar.controls_.pause = false;
  });
  on(GameEvent::ON_RESUME_GAME, [](BattleBottomBar& bar, GameEvent&) {
    bar.controls_.pause = true;
    // Resuming in the opponent's turn leaves proceed as it was, so the button does not appear out
    // of turn.
    if (bar.manager_->yourTurn()) bar.controls_.proceed = true;
  });
  on(GameEvent::ON_END_GAME, [](BattleBottomBar& bar, GameEvent&) {
    bar.controls_ = {.surrender = false, .pause = false, .proceed = false};
    // Without this, a session renewed after the end would still find a snapshot to restore, and
    // apply() would go on treating the bar as frozen.
    bar.frozen_.reset();
    if (auto& close = BattleChatLink::hooks().closeWindow) close();
    BattleLogWindow::close();
  });
  on(GameEvent::ON_PROCEED_CONTROL_STATE, [](BattleBottomBar& bar, GameEvent& e) {
    // An event without params counts as off and stops the blink.
    const bool on = e.params && e.params->truthy("state");
    on ? bar.startProceedBlink() : bar.stopProceedBlink();
  });
}

// Subscribes to the loss and return of the server session. With no connection at the time of
// building, the bar is never frozen.
void BattleBottomBar::followConnection() {
  auto connection = ServerLink::connection();
  if (!connection) return;
  std::weak_ptr<BattleBottomBar> self = selfAs<BattleBottomBar>();
  auto on = [&](EventType<ConnectionEvent> type, void (BattleBottomBar::*handler)()) {
    listeners_.push_back(connection->on(type, self, [handler](BattleBottomBar& bar, ConnectionEvent&) {
      if (!bar.destroyed()) (bar.*handler)();
    }));
  };
  on(ConnectionEvent::ON_DISCONNECT, &BattleBottomBar::connectionLost);
  on(ConnectionEvent::ON_SESSION_RENEWED, &BattleBottomBar::sessionBack);
  // A sign-in that replaced the old session brings the battle back too.
  on(ConnectionEvent::ON_SESSION_OPENED, &BattleBottomBar::sessionBack);
}

void BattleBottomBar::followChat() {
  auto& chat = BattleChatLink::hooks();
  if (!chat.listen) return;
  std::weak_ptr<BattleBottomBar> self = selfAs<BattleBottomBar>();
  // Muting only keeps the line off the bar: the sender is still tracked and the message still
  // confirmed. Each hook is optional and is tested before it is called.
  for (auto& subscription : chat.listen([self](const WhisperMessage& message) {
         auto bar = self.lock();
         if (!bar || bar->destroyed()) return;
         auto& link = BattleChatLink::hooks();
         if (!(link.isMuted && link.isMuted())) bar->whisper_->add(message.line);
         if (link.trackUser) link.trackUser(message.from);
         if (link.confirmDisplay) link.confirmDisplay(message.id);
       }))
    listeners_.push_back(std::move(subscription));
}

// While the connection is lost everything stays disabled, whatever the events say meanwhile.
void BattleBottomBar::apply() {
  // Only the displayed copy is overridden; controls_ keeps its own values during the freeze.
  const Controls shown = frozen_ ? Controls{.surrender = false, .pause = false, .proceed = false} : controls_;
  if (auto button = surrenderButton()) {
    button->setAlpha(shown.surrender ? 1 : kDisabledAlpha);
    // Fading alone would leave the button clickable, so mouse input is switched along with it.
    if (auto interactive = std::dynamic_pointer_cast<InteractiveObject>(button))
      interactive->setMouseEnabled(shown.surrender);
  }
  // Pause needs more than its own flag: a running game with a turn timer, outside the tutorial.
  // This is read again at each apply(), so a change in the manager shows at the next refresh.
  const bool pauseOffered =
      manager_ && !manager_->tutorialMode && manager_->turnTimerEnabled && manager_->gameRunning();
  SkinParts::setPresent(visual(), "pause", pauseOffered && shown.pause);
  SkinParts::setPresent(visual(), "proceedHolder.proceed", shown.proceed);
}

// Surrender is switched off before the question opens, so a second tap cannot open another one.
// Cancelling gives it back while the game still runs; confirming leaves it off.
void BattleBottomBar::surrender() {
  if (!controls_.surrender || frozen_) return;
  UiContext::current().playClickSound();
  controls_.surrender = false;
  apply();
  std::weak_ptr<BattleBottomBar> self = selfAs<BattleBottomBar>();
  MsgManager::confirm(ClipUtil::languageText(kSurrenderQuestion), "",
                      {{"ok", {Callback([self] {
                          auto bar = self.lock();
                          // teardown() clears manager_, so an answer given after the bar is torn
                          // down does nothing.
                          if (bar && bar->manager_) bar->manager_->surrender();
                        })}},
                       {"cancel", {Callback([self] {
                          auto bar = self.lock();
                          if (!bar || bar->destroyed() || !bar->manager_ || !bar->manager_->gameRunning())
                            return;
                          bar->controls_.surrender = true;
                          bar->apply();
                        })}}});
}

// Leaves the controls untouched: they change when the manager's pause event reaches follow().
void BattleBottomBar::pause() {
  if (manager_ && manager_->turnTimerEnabled) manager_->pauseGame(true);
}

void BattleBottomBar::proceed() {
  if (!manager_) return;
  // Proceed is withdrawn only when the manager answers true; otherwise the button stays for
  // another try.
  if (manager_->endCurrenPhaseAndCheckObjectives()) {
    controls_.proceed = false;
    apply();
  }
}

void BattleBottomBar::connectionLost() {
  // Only the first loss takes the snapshot, so a repeated disconnect event does not replace it.
  if (!frozen_) frozen_ = controls_;
  apply();
}

void BattleBottomBar::sessionBack() {
  if (!frozen_) return;
  // A session that returns without a running game restores nothing, and the bar stays disabled.
  if (!manager_ || !manager_->gameRunning()) return;
  controls_ = *frozen_;
  frozen_.reset();
  apply();
}

void BattleBottomBar::startProceedBlink() {
  auto holder = part("proceedHolder");
  // A repeated start is ignored until stopProceedBlink() clears blink_, even if the pulses have
  // already run out.
  if (blink_ || !holder) return;
  const ColorTransform start = holder->colorTransform();
  auto amount = TweenProperty(
      std::weak_ptr<const void>(holder), holder.get(), "blink", [] { return 0.0; },
      [weak = std::weak_ptr<DisplayObject>(holder), start](double t) {
        auto target = weak.lock();
        if (!target) return;
        // Each step starts from the colour saved at the beginning, so the offsets do not add up.
        // From offsets of 0, t = 0.5 gives red 75 and green 45.
        ColorTransform lit = start;
        lit.redOffset = start.redOffset + t * (kBlinkRed - start.redOffset);
        lit.greenOffset = start.greenOffset + t * (kBlinkGreen - start.greenOffset);
        target->setColorTransform(lit);
      });
  blink_ =
      Tween::run({amount.fromTo(0, 1)}, {.duration = 1, .repeat = InvitationPulse::kRepeats, .yoyo = true});
}

void BattleBottomBar::stopProceedBlink() {
  if (!blink_) return;
  blink_->kill();
  blink_.reset();
  // The colour is reset as well, since a blink stopped midway could otherwise leave the holder
  // partly lit.
  if (auto holder = part("proceedHolder")) holder->setColorTransform({});
}

// Offers tips for the log, chat, pause and surrender controls, in that order. Without a
// TutorialManager it does nothing.
void BattleBottomBar::showTutorialTips() {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips) return;
  tips->tip("tutorial_battle_log", part("logBook"),
            {{"closable", false}, {"image", "/data/tutorial/battle_log.jpg"}});
  tips->tip("tutorial_battle_chat", part("chat"),
            {{"closable", false}, {"image", "/data/tutorial/battle_chat.jpg"}});
  tips->tip("tutorial_battle_pause_button", part("pause"),
            {{"closable", false}, {"image", "/data/tutorial/pause_button.jpg"}});
  tips->tip("tutorial_battle_surrender", part("surrender"), {{"closable", false}});
}

// The blink is stopped while the skin can still be searched for its holder. The listeners go
// before whisper_ and manager_, which their handlers use, and the base teardown comes last.
void BattleBottomBar::teardown() {
  if (auto& close = BattleChatLink::hooks().closeWindow) close();
  BattleLogWindow::close();
  stopProceedBlink();
  listeners_.clear();
  whisper_.reset();
  manager_.reset();
  Widget::teardown();
}

}  // namespace qv
