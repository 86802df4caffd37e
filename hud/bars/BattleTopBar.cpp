/*
 * Draws both heroes' state and the current phase along the top of the battle and updates them from
 * the battle manager's events. built() fetches the manager, then the three build steps fill the
 * skin and subscribe the handlers, which pass each event's values on to the glows, the status bars
 * and the phase icon. focusEffectsDisabled_ links the glow handlers: a flash and the battle's end
 * set it, and a turn change moves no glow while it holds. teardown() drops the subscriptions
 * before the objects their handlers use.
 */
#include "hud/bars/BattleTopBar.h"

#include <cctype>

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "game/board/Phase.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/manager/GameManager.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "game/tutorial/TutorialManager.h"
#include "hud/bars/AvatarGlow.h"
#include "hud/bars/HeroStatusBars.h"
#include "hud/bars/PhaseIcon.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "threeD/collision/CardCollision.h"
#include "ui/base/UiConfig.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/effects/FlyText.h"
#include "ui/messages/ToolTipManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
constexpr double kOwnFocusSeconds = 1;
constexpr double kOpponentFocusSeconds = 2;
constexpr std::uint32_t kPhaseTextColor = 0xFFDBB4;

// The phase icon numbers the phases 1 to 5 in their order; 0 is none.
int phaseFrame(const std::string& phase) {
  // A name parsePhase() does not know becomes 0, and onPhaseChange() then leaves the icon on its
  // present frame.
  return static_cast<int>(parsePhase(phase).value_or(Phase::None));
}

// Without the phase's tip in the language: the wire's name as a title ("Draw phase").
std::string phaseName(const std::string& phase) {
  if (phase.empty()) return phase;
  std::string name = phase;
  // toupper() is undefined for negative values, which a plain char can hold, hence the cast. An
  // empty name has returned above, so name[0] is a real letter.
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name + " phase";
}

std::shared_ptr<ToolTipManager> toolTips() {
  return AppManager::managers().get<ToolTipManager>();
}

// Held weakly, so this registration does not keep a bar alive: once the bar is gone, current()
// gives null.
std::weak_ptr<BattleTopBar>& shownBar() {
  static std::weak_ptr<BattleTopBar> bar;
  return bar;
}
}  // namespace

std::shared_ptr<BattleTopBar> BattleTopBar::create() {
  return make<BattleTopBar>({.visual = UiSkins::instantiate(kSkin), .zOrder = ZOrder::TOOL_BAR});
}

std::shared_ptr<BattleTopBar> BattleTopBar::current() {
  return shownBar().lock();
}

std::shared_ptr<BitmapData> BattleTopBar::closeupPicture(const std::string& side) const {
  // Another side name gives null. The mixed branches yield a temporary pointer, which the
  // reference keeps alive until the function returns.
  const auto& bitmap = side == "hero"       ? closeupBitmaps.hero
                       : side == "opponent" ? closeupBitmaps.opponent
                                            : nullptr;
  return bitmap ? bitmap->bitmapData() : nullptr;
}

template <class T>
std::shared_ptr<T> BattleTopBar::part(const std::string& path) const {
  return SkinParts::find<T>(visual(), path);
}

// Subscribes one member function to a manager event and keeps the subscription in listeners_ until
// teardown. Without a manager it adds nothing, so the bar stays as built.
void BattleTopBar::listen(const EventType<GameEvent>& type, void (BattleTopBar::*handler)(GameEvent&)) {
  if (!manager_) return;
  std::weak_ptr<BattleTopBar> self = selfAs<BattleTopBar>();
  listeners_.push_back(
      manager_->on(type, self, [handler](BattleTopBar& bar, GameEvent& e) { (bar.*handler)(e); }));
}

void BattleTopBar::built() {
  Widget::built();
  // Has to come before the build steps: they read the heroes from manager_, and listen() does
  // nothing while it is null.
  manager_ = AppManager::managers().get<GameManager>();
  shownBar() = selfAs<BattleTopBar>();
  buildAvatars();
  buildStats();
  buildPhaseIcon();
  scaleDownToStageWidth(kSkinWidth);
  alignTop();
}

void BattleTopBar::buildAvatars() {
  auto hero = manager_ ? manager_->hero() : nullptr;
  auto opponent = manager_ ? manager_->opponent() : nullptr;
  closeupBitmaps.hero = hero ? hero->heroAvatar->getCloseupBitmap() : nullptr;
  closeupBitmaps.opponent = opponent ? opponent->heroAvatar->getCloseupBitmap() : nullptr;
  for (const bool own : {true, false}) {
    const std::string side = own ? "avatarLeft" : "avatarRight";
    const auto& bitmap = own ? closeupBitmaps.hero : closeupBitmaps.opponent;
    if (auto holder = part<DisplayObjectContainer>(side + ".avatar.holder"); holder && bitmap)
      holder->addChild(bitmap);
    // Stops the avatar clip on its first frame, as a movie clip would otherwise play on.
    if (auto clip = part<MovieClip>(side)) clip->gotoAndStop(1);
    const auto& who = own ? hero : opponent;
    SkinParts::label(visual(), own ? "heroNameLeft" : "heroNameRight", "", who ? who->name : "");
    // The bar owns the click handler through listeners_, so a strong pointer in it would make the
    // bar hold itself.
    std::weak_ptr<BattleTopBar> self = selfAs<BattleTopBar>();
    listeners_.push_back(SkinParts::onClick(visual(), side, [self, own] {
      if (auto bar = self.lock()) bar->openInfo(own, true, 0);
    }));
    auto frame = part(side + ".avatar.frame");
    (own ? ownGlow_ : opponentGlow_) =
        std::make_unique<AvatarGlow>(frame, own ? kOwnFocusSeconds : kOpponentFocusSeconds);
  }
  listen(GameEvent::ON_COLLIDE_CARDS, &BattleTopBar::onCollide);
  listen(GameEvent::ON_END_GAME, &BattleTopBar::onEndGame);
  listen(GameEvent::ON_PLAYER_CHANGE, &BattleTopBar::onPlayerChange);
  // Read by render(), which starts the popup timer; in the tutorial or without a manager it stays
  // false.
  opponentInfoPending_ = manager_ && !manager_->tutorialMode;
}

void BattleTopBar::buildStats() {
  for (const bool own : {true, false}) {
    const auto& who = manager_ ? (own ? manager_->hero() : manager_->opponent()) : nullptr;
    SkinParts::label(visual(), own ? "levelLeft" : "levelRight", "", who ? std::to_string(who->level) : "");
  }
  listen(GameEvent::ON_TAKE_DAMAGE, &BattleTopBar::onOwnHealth);
  listen(GameEvent::ON_INFLICT_DAMAGE, &BattleTopBar::onOpponentHealth);
  listen(GameEvent::ON_UPDATE_OPPONENT_MANA, &BattleTopBar::onOpponentMana);
  listen(GameEvent::ON_UPDATE_HERO_MANA, &BattleTopBar::onOwnMana);
  // Both bars are made even if the skin lacks their clips, because the handlers call them without
  // a null check and HeroStatusBars accepts null clips.
  ownBars_ = std::make_unique<HeroStatusBars>(part<DisplayObjectContainer>("healthLeft"),
                                              part<DisplayObjectContainer>("manaLeft"), false);
  opponentBars_ = std::make_unique<HeroStatusBars>(part<DisplayObjectContainer>("healthRight"),
                                                   part<DisplayObjectContainer>("manaRight"), true);
  // Without a hero there are no starting values, and the bar keeps the skin's look until its first
  // event.
  if (manager_ && manager_->hero()) ownBars_->start(*manager_->hero());
  if (manager_ && manager_->opponent()) opponentBars_->start(*manager_->opponent());
}

void BattleTopBar::buildPhaseIcon() {
  auto icon = part<MovieClip>("phaseIcon");
  // Going to the frame it is already on only stops the clip there.
  if (icon) icon->gotoAndStop(icon->currentFrame());
  // The filled sector goes into the icon's pieLayer child, the rim line onto the icon itself.
  phaseIcon_ = std::make_unique<PhaseIcon>(
      PhaseIcon::Config{.fillLayer = part<DisplayObjectContainer>("phaseIcon.pieLayer"), .lineLayer = icon});
  listen(GameEvent::ON_PHASE_CHANGE, &BattleTopBar::onPhaseChange);
}

void BattleTopBar::render() {
  Widget::render();
  if (phaseIcon_) phaseIcon_->render();
  if (!opponentInfoPending_) return;
  std::weak_ptr<BattleTopBar> self = selfAs<BattleTopBar>();
  // Never over the turn banner: the popup waits until the banner has gone.
  opponentInfo_ = Loop::main().after(kOpponentInfoDelayMs, [self] {
    // The checks sit inside open, not before it, because the battle may end or a collision start
    // while the banner is still up.
    auto open = [self] {
      // A battle over by then (a surrender in the first turn) opens nothing over its result, nor
      // a collision running by then over its cards.
      auto bar = self.lock();
      if (bar && !bar->destroyed() && bar->manager_ && bar->manager_->gameRunning() &&
          !CardCollision::running())
        bar->openInfo(false, false, kOpponentInfoSeconds);
    };
    // With a banner the popup opens from its whenHidden callback; without one it opens as soon as
    // the delay is over.
    if (const auto& banner = TurnMessage::instance())
      banner->whenHidden(open);
    else
      open();
  });
}

void BattleTopBar::showTutorialTips() {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips) return;
  const Json options = {{"closable", false}};
  tips->tip("tutorial_battle_explain_details", part("avatarRight"), options);
  tips->tip("tutorial_battle_health", part("healthRight"), options);
  tips->tip("tutorial_battle_mana", part("manaRight"), options);
  tips->tip("tutorial_battle_phase_icon", part("phaseIcon"), options);
}

void BattleTopBar::openInfo(bool own, bool current, int closeSeconds) {
  if (!manager_) return;
  const auto& hero = own ? manager_->hero() : manager_->opponent();
  if (!hero) return;
  // The popup is anchored to the avatar it belongs to. If no owner for the window is found,
  // nothing opens.
  if (auto owner = BattleWindowOwner::find("hero info"))
    owner->openHeroInfo(part(own ? "avatarLeft" : "avatarRight"), hero, current, closeSeconds);
}

void BattleTopBar::onPlayerChange(GameEvent&) {
  // During a flash and after the battle's end the glows are left alone.
  if (focusEffectsDisabled_ || !manager_) return;
  const bool mine = manager_->yourTurn();
  (mine ? ownGlow_ : opponentGlow_)->startFocus();
  (mine ? opponentGlow_ : ownGlow_)->fadeFocus();
}

void BattleTopBar::onCollide(GameEvent&) {
  ownGlow_->fadeFocus();
  opponentGlow_->fadeFocus();
}

// The result windows open over the bar: no glow is left on, or lit later by a flash that ends.
void BattleTopBar::onEndGame(GameEvent&) {
  focusEffectsDisabled_ = true;
  ownGlow_->removeFocus();
  opponentGlow_->removeFocus();
}

void BattleTopBar::changeHealth(bool own, const GameEvent& e) {
  const auto& hero = manager_ ? (own ? manager_->hero() : manager_->opponent()) : nullptr;
  // The injury sound depends on the hero's avatar code, so damage without a hero stays silent; the
  // healing sound is the same for both sides. A difference of 0 plays nothing.
  if (e.hpDiff < 0 && hero) {
    if (auto injury = SoundAssets::injure(hero->heroAvatar->code)) SoundManager::playSound(*injury);
  } else if (e.hpDiff > 0) {
    SoundManager::playSound(SoundAssets::HEAL);
  }
  // Runs for a difference of 0 too, since the event can still carry new hp or maxHp values; only
  // the flash is left out then.
  bars(own)->updateHealth(e.hp, e.maxHp, e.hpDiff);
  if (e.hpDiff != 0) flash(own, e.hpDiff > 0);
}

void BattleTopBar::flash(bool own, bool heal) {
  // Keeps a turn change from starting or fading a glow in the middle of the flash; the callback
  // below lifts it.
  focusEffectsDisabled_ = true;
  std::weak_ptr<BattleTopBar> self = selfAs<BattleTopBar>();
  glow(own)->flash(heal, [self, own] {
    auto bar = self.lock();
    if (!bar || bar->destroyed()) return;
    bar->focusEffectsDisabled_ = false;
    // yourTurn() is true for the own side, so comparing it with own works for both: for the
    // opponent, own is false and the glow comes back only if yourTurn() is false as well.
    const bool holdsTurn = bar->manager_ && bar->manager_->gameRunning() && bar->manager_->yourTurn() == own;
    if (holdsTurn) bar->glow(own)->startFocus();
  });
}

// Energy changes only move the bar and fly a number; unlike health, they play no sound and do not
// flash the avatar.
void BattleTopBar::onOwnMana(GameEvent& e) {
  ownBars_->updateMana(e.ep, e.maxEp, e.epDiff);
}

void BattleTopBar::onOpponentMana(GameEvent& e) {
  opponentBars_->updateMana(e.ep, e.maxEp, e.epDiff);
}

void BattleTopBar::onPhaseChange(GameEvent& e) {
  auto icon = part<MovieClip>("phaseIcon");
  // Must run before renderTo() below takes new layers, because clean() removes the old shapes only
  // from the layers the icon still holds.
  phaseIcon_->clean();
  auto tips = toolTips();
  // The old phase's tip has to go before the new one is attached to the same icon.
  if (tips && icon) tips->removeTip(icon);
  if (const int frame = phaseFrame(e.phase); frame && icon) icon->gotoAndStop(frame);
  // With scale 0, renderTo() only takes the layers and draws nothing; the pie returns with the new
  // phase's first tick. Otherwise the last phase's sector would be drawn again.
  phaseIcon_->scale = 0;
  // The pie layer is looked up again after the frame change, so the icon draws into the one the
  // new frame shows.
  phaseIcon_->renderTo({.fillLayer = part<DisplayObjectContainer>("phaseIcon.pieLayer"), .lineLayer = icon});
  // For the phase "draw" the key is "tip_phase_icon_draw". The same key serves the tip and the
  // floating name, which falls back to "Draw phase" if the language has no text for it.
  const std::string key = "tip_phase_icon_" + e.phase;
  if (tips && icon) tips->tip(icon, key);
  // The floating name starts from the icon, so without one there is nothing more to do.
  if (!icon) return;
  FlyText::Config fly;
  fly.target = icon;
  fly.text = ToolTipManager::getTipText(key).value_or(phaseName(e.phase));
  fly.color = kPhaseTextColor;
  fly.font = "Georgia";
  fly.size = UiConfig::GENERAL_FLY_MESSAGE_SIZE();
  fly.offset = 30;
  fly.distance = 60;
  // Phases can follow each other faster than a name floats away: the names would pile up.
  if (auto previous = phaseText_.lock()) previous->destory();
  auto text = FlyText::create(fly);
  text->fly();
  // A weak pointer is enough to end this text early at the next phase, and does not keep it alive
  // once it has finished.
  phaseText_ = text;
}

void BattleTopBar::teardown() {
  // Clears the registration only if it is this bar's own: a newer bar may have been built before
  // this one is torn down, and current() must go on finding it.
  if (shownBar().lock().get() == this) shownBar().reset();
  opponentInfo_.cancel();
  // Comes before the resets below, as the handlers use the glows, bars and icon without checking
  // them.
  listeners_.clear();
  ownGlow_.reset();
  opponentGlow_.reset();
  ownBars_.reset();
  opponentBars_.reset();
  if (phaseIcon_) phaseIcon_->destroy();
  phaseIcon_.reset();
  closeupBitmaps = {};
  manager_.reset();
  Widget::teardown();
}

}  // namespace qv
