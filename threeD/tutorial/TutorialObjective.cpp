/*
 * Runs the tutorial battle's lessons for turns 1 to 4. Tables keyed by turn and phase lead to
 * three kinds of handler: preparation opens tips and aims a pointer, progress reads the board
 * again and moves the hints along, and a check returns a verdict with a text for the player.
 * Handlers see the game through holds and cardAt, which join the board's cards to their 3D
 * objects. The pointers exist between create and clear, and the helpers that use them do nothing
 * outside that span. A few flags and the remembered attack card carry a lesson from one call to
 * the next.
 */
#include "threeD/tutorial/TutorialObjective.h"

#include "core/app/AppManager.h"
#include "game/board/DeckNames.h"
#include "game/board/ZoneId.h"
#include "game/card/Card.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialViews.h"
#include "platform/display/DisplayObject.h"
#include "threeD/layout/Layout3D.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/tutorial/TableTipTarget.h"
#include "threeD/tutorial/TutorialSwipeHelper3D.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {

// The player's zones, and the piles by their table names.
constexpr ZoneId kHand = zones::kHeroHand, kBuff = zones::kHeroBuff, kPlay = zones::kHeroPlay,
                 kSpecial = zones::kHeroSpecial, kDismiss = zones::kHeroDismiss, kWait = zones::kHeroWait;
const std::string kCollectorDeck(DeckNames::name(DeckId::HeroCollector));
const std::string kRandomDeck(DeckNames::name(DeckId::Random));
// The swipe arrow's directions, named for the zone the card goes to.
const std::string kToPlay(ZoneId::code(ZoneKind::Play));
const std::string kToDismiss(ZoneId::code(ZoneKind::Dismiss));
constexpr const char* kProceedTip = "tutorial_battle_progress_1_draw";
constexpr const char* kDrawPicture = "/data/tutorial/draw_phase.jpg";
constexpr const char* kProceedPicture = "/data/tutorial/proceed_phase.jpg";

}  // namespace

TutorialObjective::TutorialObjective() {
  fillTables();
}

TutorialObjective::~TutorialObjective() = default;

// Wraps the handlers, which take no arguments, in callables that accept one and ignore it. The
// wrappers hold a plain this, so they may run only while the objective lives. A phase may lack a
// kind of handler: turn 3's Equip has no progress step, and turn 4's Defense is only prepared.
void TutorialObjective::fillTables() {
  auto run = [this](void (TutorialObjective::*fn)()) {
    return Handler([this, fn](const auto&) { (this->*fn)(); });
  };
  auto check = [this](std::optional<CheckResult> (TutorialObjective::*fn)()) {
    return CheckHandler([this, fn](const auto&) { return (this->*fn)(); });
  };
  using T = TutorialObjective;
  preparation[1] = {{key(Phase::Draw), run(&T::prepareDraw1)},
                    {key(Phase::Equip), run(&T::prepareEquip1)},
                    {key(Phase::Attack), run(&T::prepareAttack1)},
                    {key(Phase::Dismiss), run(&T::prepareDismiss1)}};
  progressHandlers[1] = {{key(Phase::Draw), run(&T::progressDraw)},
                         {key(Phase::Equip), run(&T::progressEquip1)},
                         {key(Phase::Attack), run(&T::progressAttack1)},
                         {key(Phase::Dismiss), run(&T::progressDismiss)}};
  objectives[1] = {{key(Phase::Draw), check(&T::checkDraw)},
                   {key(Phase::Equip), check(&T::checkEquip1)},
                   {key(Phase::Attack), check(&T::checkAttack1)},
                   {key(Phase::Dismiss), check(&T::checkDismiss)}};
  preparation[2] = {{key(Phase::Draw), run(&T::prepareDraw2)},
                    {key(Phase::Defense), run(&T::prepareDefense2)},
                    {key(Phase::Dismiss), run(&T::prepareDismiss2)}};
  progressHandlers[2] = {{key(Phase::Draw), run(&T::progressDraw)},
                         {key(Phase::Defense), run(&T::progressDefense2)},
                         {key(Phase::Dismiss), run(&T::progressDismiss)}};
  objectives[2] = {{key(Phase::Draw), check(&T::checkDraw)},
                   {key(Phase::Defense), check(&T::checkDefense2)},
                   {key(Phase::Dismiss), check(&T::checkDismiss)}};
  preparation[3] = {{key(Phase::Draw), run(&T::prepareDraw3)},
                    {key(Phase::Equip), run(&T::prepareEquip3)},
                    {key(Phase::Attack), run(&T::prepareAttack3)},
                    {key(Phase::Dismiss), run(&T::prepareDismiss3)}};
  progressHandlers[3] = {{key(Phase::Draw), run(&T::progressDraw)},
                         {key(Phase::Attack), run(&T::progressAttack3)},
                         {key(Phase::Dismiss), run(&T::progressDismiss3)}};
  objectives[3] = {{key(Phase::Draw), check(&T::checkDraw)},
                   {key(Phase::Equip), check(&T::checkEquip3)},
                   {key(Phase::Attack), check(&T::checkAttack3)},
                   {key(Phase::Dismiss), check(&T::checkDismiss3)}};
  preparation[4] = {{key(Phase::Draw), run(&T::prepareDraw4)},
                    {key(Phase::Defense), run(&T::prepareDefense4)}};
  progressHandlers[4] = {{key(Phase::Draw), run(&T::progressDraw)}};
  objectives[4] = {{key(Phase::Draw), check(&T::checkDraw4)}};
}

// ---- the table and the levers

std::shared_ptr<AbstractObject> TutorialObjective::object(const std::string& name) {
  return RenderLayer::getItem(name);
}

namespace {

// Null without a game manager. The result points into the live board, so read it at once and do
// not keep it.
const std::vector<std::shared_ptr<Card>>* boardCards(ZoneId zone) {
  auto manager = AppManager::managers().get<GameManager>();
  return manager ? &manager->board().cards(zone) : nullptr;
}

}  // namespace

// Positions count from zero, so holds(kPlay, 1) means at least two cards in play. Without a game
// manager every zone counts as empty.
bool TutorialObjective::holds(ZoneId zone, std::size_t position) {
  const auto* cards = boardCards(zone);
  return cards && position < cards->size();
}

// The board decides which card is at the position; its 3D object is then searched for by uid, so
// the order of the row's items does not matter. Null when the position is empty, the zone has no
// layout or the card has no object in it. The tip, highlight and pointer helpers all accept that
// null.
std::shared_ptr<Card3D> TutorialObjective::cardAt(ZoneId zone, std::size_t position) {
  if (!holds(zone, position)) return nullptr;
  const auto& uid = (*boardCards(zone))[position]->uid;
  // The table lays the zone out under its wire name.
  auto row = std::dynamic_pointer_cast<Layout3D>(object(zone.wireName()));
  if (!row) return nullptr;
  for (const auto& item : row->items())
    if (auto card = std::dynamic_pointer_cast<Card3D>(item); card && card->card() && card->card()->uid == uid)
      return card;
  return nullptr;
}

// A null object gives an empty target, so the tip is still requested, just without something to
// point at.
PopupTarget TutorialObjective::at(const std::shared_ptr<AbstractObject>& target) {
  auto projected = TableTipTarget::create(target);
  return projected ? PopupTarget(projected) : PopupTarget();
}

PopupTarget TutorialObjective::proceedButton() {
  auto& hook = TutorialViews::hooks().proceedButton;
  // The hook may be unset, or may return nothing; both give an empty target.
  auto button = hook ? hook() : nullptr;
  return button ? PopupTarget(button) : PopupTarget();
}

void TutorialObjective::tip(const std::string& code, const PopupTarget& target, const std::string& image,
                            double delay) {
  // The lessons' tips only hide when closed: they are never marked as read.
  if (auto tips = tutorialManager())
    tips->tip(code, target, TipConfig{.closable = false, .image = image, .openDelay = delay});
}

void TutorialObjective::proceedTip(double delay) {
  tip(kProceedTip, proceedButton(), kProceedPicture, delay);
}

void TutorialObjective::stopQueue() {
  if (auto tips = tutorialManager()) tips->stopQueue();
}

void TutorialObjective::blink(bool on) {
  if (auto manager = gameManager()) manager->setProceedBlink(on);
}

void TutorialObjective::highlight(const std::shared_ptr<Card3D>& card) {
  if (card) card->setHighlighted(true);
}

void TutorialObjective::point(const std::shared_ptr<AbstractObject>& target) {
  if (!clickHelper_ || !target) return;
  // Aiming comes first, so the pointer fades in at its new place. If it is already up, show
  // changes nothing and the aim alone moves it.
  clickHelper_->lockTarget(target);
  clickHelper_->show();
}

void TutorialObjective::swipe(const std::shared_ptr<AbstractObject>& target, const std::string& orientation) {
  if (!swipeHelper_ || !target) return;
  // An empty orientation keeps the last one. The first equip lesson thus uses the "buff" set in
  // create, and pointAtNextToPlay keeps the direction its lesson's preparation chose. It is set
  // before the aim because aiming builds the motion loop.
  if (!orientation.empty()) swipeHelper_->setOrientation(orientation);
  swipeHelper_->lockTarget(target);
  swipeHelper_->show();
}

void TutorialObjective::hideClick() {
  if (clickHelper_) clickHelper_->hide();
}

void TutorialObjective::hideSwipe() {
  if (swipeHelper_) swipeHelper_->hide();
}

bool TutorialObjective::isCleave(const Card& card) {
  return card.code == kViciousCleave;
}

// A 3D card with no game card behind it is not a match. The signature fits the skip parameter of
// pointAtNextToPlay.
bool TutorialObjective::isCleaveObject(const Card3D& card) {
  return card.card() && isCleave(*card.card());
}

// The common ending of a lesson whose task is met: the arrow goes and the player is led to the
// proceed button. The queue is stopped before the proceed tip is requested, so the stop concerns
// earlier tips only.
void TutorialObjective::lessonDone() {
  hideSwipe();
  blink(true);
  stopQueue();
  proceedTip(5);
}

// True means the prompt has been given and the caller should move no more hints. With one card in
// play it returns false and changes nothing.
bool TutorialObjective::promptWhenTwoPlayed() {
  if (!holds(kPlay, 0) || !holds(kPlay, 1)) return false;
  lessonDone();
  return true;
}

void TutorialObjective::pointAtNextToPlay(bool (*skip)(const Card3D&)) {
  blink(false);
  auto card = cardAt(kHand, 0);
  // Only the first card is tested. If it is to be skipped, the second is taken as it is; with no
  // second card the pointer stays where it was.
  if (card && skip(*card)) card = cardAt(kHand, 1);
  highlight(card);
  swipe(card);
}

// Leaves the tips, the pointers and the blinking alone, so the player still has the hints for the
// unfinished task.
GameObjective::CheckResult TutorialObjective::fail(const std::string& key) {
  return {false, text(key)};
}

// Clears the blinking and the tip queue, so the next phase's preparation starts without them.
GameObjective::CheckResult TutorialObjective::pass() {
  blink(false);
  stopQueue();
  return {true, ""};
}

// ---- the hooks

void TutorialObjective::create(const std::shared_ptr<BattleTable>&) {
  // The pointers go on the layer the table's objects are on.
  auto board = object("board");
  // Without a board the layer is null; the click pointer can then still be aimed, but its show
  // returns early.
  auto layer = board ? board->layer() : nullptr;
  TutorialHelper3D::Config click;
  click.helperLayer = layer;
  clickHelper_ = TutorialHelper3D::create(click);
  TutorialSwipeHelper3D::Config swiping;
  swiping.helperLayer = layer;
  swiping.orientation = "buff";
  swipeHelper_ = TutorialSwipeHelper3D::create(swiping);
}

void TutorialObjective::clear(const std::shared_ptr<BattleTable>&) {
  // The delayed first pointer captures this, so its timer must not outlast the table.
  firstPointer_.cancel();
  // The members are emptied before the helpers are destroyed, so a second call, such as the one
  // from destroy, finds nothing to do.
  for (std::shared_ptr<TutorialHelper3D> helper :
       {std::shared_ptr<TutorialHelper3D>(std::exchange(clickHelper_, nullptr)),
        std::shared_ptr<TutorialHelper3D>(std::exchange(swipeHelper_, nullptr))}) {
    if (!helper) continue;
    // A pointer that is shown or still fading out is on a layer and has to leave it before it is
    // destroyed.
    if (auto layer = helper->layer()) layer->remove(helper);
    helper->destroy();
  }
}

void TutorialObjective::destroy() {
  attackCard_.reset();
  // A battle left before the table cleared the objective leaves no pointer behind.
  clear(nullptr);
  GameObjective::destroy();
}

// ---- drawing

void TutorialObjective::progressDraw() {
  // The index counts from zero: 2 waits for three cards in hand, 3 for four. Until then the click
  // pointer stays.
  if (!holds(kHand, static_cast<std::size_t>(lastIndexInHand))) return;
  hideClick();
  blink(true);
  stopQueue();
  proceedTip(4);
}

// Asks for three cards in hand, the same number as the draw limit set in prepareDraw1.
std::optional<GameObjective::CheckResult> TutorialObjective::checkDraw() {
  if (!holds(kHand, 2)) return fail("tutorial_check_learn_draw_task");
  return pass();
}

void TutorialObjective::prepareDraw1() {
  if (auto manager = gameManager()) {
    // Zooming stays off until progressEquip1 teaches it.
    manager->switches.allowCardZooming = false;
    if (auto& random = manager->decks().randomDeck) random->setLocked(true);
    manager->decks().currentDrawLimit = 3;
  }
  tip("tutorial_battle_prepare_1_draw_v343", at(object(kCollectorDeck)), kDrawPicture, 2);
  // The deck is looked up when the timer fires, not now. The subscription is kept so that clear
  // can cancel it.
  firstPointer_ = Loop::main().after(kFirstPointerDelayMs, [this] {
    if (clickHelper_) point(object(kCollectorDeck));
  });
}

void TutorialObjective::prepareDraw2() {
  if (auto manager = gameManager()) {
    // Ends the collision tips that prepareDismiss1 switched on.
    manager->switches.tutorialCollisionTips = false;
    if (auto& random = manager->decks().randomDeck) random->setLocked(true);
  }
  tip("tutorial_battle_prepare_2_damage_calculation", {}, "/data/tutorial/damage_feedback.jpg");
  tip("tutorial_battle_prepare_2_card_duration", at(cardAt(kWait, 0)), "/data/tutorial/duration_on_card.jpg");
  tip("tutorial_battle_prepare_2_equip", at(object(kCollectorDeck)), kDrawPicture);
  point(object(kCollectorDeck));
}

void TutorialObjective::prepareDraw3() {
  if (auto manager = gameManager())
    if (auto& random = manager->decks().randomDeck) random->setLocked(true);
  tip("tutorial_battle_prepare_2_equip", at(object(kCollectorDeck)), kDrawPicture, 3);
  point(object(kCollectorDeck));
}

void TutorialObjective::prepareDraw4() {
  // Ends the combo tips that prepareDismiss3 switched on.
  if (auto manager = gameManager()) manager->switches.tutorialComboTips = false;
  blink(false);
  tip("tutorial_battle_prepare_3_draw", at(object(kRandomDeck)), kDrawPicture, 2);
  point(object(kRandomDeck));
  // Makes progressDraw wait for three cards more than an empty or one-card hand holds: one kept
  // card needs index 3, which is four cards, and an empty hand needs index 2.
  lastIndexInHand = holds(kHand, 0) ? 3 : 2;
}

// Passes whatever the hand holds; the random deck is shown here, not tested.
std::optional<GameObjective::CheckResult> TutorialObjective::checkDraw4() {
  hideClick();
  return pass();
}

// ---- turn 1: equipping, attacking, dismissing

void TutorialObjective::prepareEquip1() {
  auto card = cardAt(kHand, 0);
  tip("tutorial_battle_prepare_1_equip", at(card), "/data/tutorial/equip_phase.jpg", 1.5);
  highlight(card);
  swipe(card);
}

// Walks through three steps, at most one per call, each needing the flag of the step before: a
// card is equipped, a close-up is opened, every close-up is closed again. If a close-up is already
// open when the first step runs, the second waits for the next call. The count comes from the
// openCloseups hook; without it the count stays 0 and the second step is not reached.
void TutorialObjective::progressEquip1() {
  auto manager = gameManager();
  auto& views = TutorialViews::hooks();
  const int closeups = views.openCloseups ? views.openCloseups() : 0;
  if (!flag1equipA && holds(kBuff, 0)) {
    flag1equipA = true;
    if (manager) {
      manager->switches.tutorialCardTips = true;
      // The next step waits for an open close-up, so zooming has to be allowed by now.
      manager->switches.allowCardZooming = true;
    }
    stopQueue();
    auto card = cardAt(kHand, 0);
    tip("tutorial_battle_zooming_v343", at(card), {}, 1.5);
    hideSwipe();
    highlight(card);
    point(card);
  } else if (flag1equipA && !flag1equipB && closeups > 0) {
    flag1equipB = true;
    if (manager) manager->switches.tutorialCardTips = true;
    stopQueue();
    explainCloseup();
    hideClick();
  } else if (flag1equipB && !flag1equipC && closeups == 0) {
    // Set only after a close-up has been seen open, so a count of 0 before that does not end the
    // lesson.
    flag1equipC = true;
    blink(true);
    stopQueue();
    proceedTip(2);
  }
}

void TutorialObjective::explainCloseup() {
  auto& views = TutorialViews::hooks();
  if (!views.closeupFaceParts) return;
  auto parts = views.closeupFaceParts();
  auto partAt = [&parts](const char* name) {
    // A part the face does not have gives an empty target, and its tip is requested all the same.
    auto found = parts.find(name);
    return found != parts.end() && found->second ? PopupTarget(found->second) : PopupTarget();
  };
  // Closing any of the four makes the close-ups' close marks blink.
  TipConfig config{.closable = false};
  // The hook is looked up at the click, not when the tips are made, so the callback needs nothing
  // from this object.
  config.callbacks["closeButtonClick"] = {Callback([] {
    if (auto& blink = TutorialViews::hooks().blinkCloseupCloseMarks) blink();
  })};
  auto tips = tutorialManager();
  if (!tips) return;
  const std::pair<const char*, const char*> figures[] = {{"tutorial_card_ep", "energy_cost"},
                                                         {"tutorial_card_duration", "duration"},
                                                         {"tutorial_card_params", "iconsHolder"},
                                                         {"tutorial_card_close", "card"}};
  for (std::size_t i = 0; i < std::size(figures); ++i) {
    // Each tip gets its own copy, because the delay differs: the first waits a second, the other
    // three have none.
    TipConfig figure = config;
    figure.openDelay = i == 0 ? 1 : 0;
    tips->tip(figures[i].first, partAt(figures[i].second), figure);
  }
}

std::optional<GameObjective::CheckResult> TutorialObjective::checkEquip1() {
  // Brings the flags up to date first, so a close-up closed just before the check still counts. If
  // that sets the last flag, pass then clears the blinking and the queue it has just set up.
  progressEquip1();
  if (!holds(kBuff, 0) || !flag1equipC) return fail("tutorial_check_learn_equip_task");
  return pass();
}

void TutorialObjective::prepareAttack1() {
  auto card = cardAt(kHand, 0);
  tip("tutorial_battle_prepare_1_attack", at(card), "/data/tutorial/attack_phase.jpg", 2);
  // progressAttack1 points at this card again and prepareDismiss1 explains its energy, by which
  // time it may have left the hand.
  attackCard_ = card;
  highlight(card);
  swipe(card, kToPlay);
}

// The cases run from most to least finished. Two cards in play end the lesson; one in play with a
// card in the special zone turns the hints to that special card; otherwise, while the hand holds a
// card, they go back to the first attack card. With an empty hand only the blinking is switched
// off.
void TutorialObjective::progressAttack1() {
  if (promptWhenTwoPlayed()) return;
  if (holds(kSpecial, 0) && holds(kPlay, 0)) {
    blink(false);
    auto hero = cardAt(kSpecial, 0);
    highlight(hero);
    swipe(hero, kToDismiss);
    stopQueue();
    tip("tutorial_battle_prepare_1_attack_bonus_damage", at(hero), "/data/tutorial/bonus_damage_on_card.jpg",
        1);
  } else if (holds(kHand, 0)) {
    blink(false);
    // Null once the object is gone, and then the highlight and the arrow stay as they are.
    auto card = attackCard_.lock();
    highlight(card);
    swipe(card, kToPlay);
  } else {
    blink(false);
  }
}

std::optional<GameObjective::CheckResult> TutorialObjective::checkAttack1() {
  if (holds(kPlay, 0) && holds(kPlay, 1)) return pass();
  return fail("tutorial_check_learn_attack_task");
}

void TutorialObjective::prepareDismiss1() {
  auto card = cardAt(kHand, 0);
  tip("tutorial_battle_prepare_1_dismiss", at(card), "/data/tutorial/discard_phase.jpg", 2.5);
  tip("tutorial_battle_prepare_1_attack_energy", at(attackCard_.lock()), "/data/tutorial/energy_on_card.jpg");
  // Released only after the tip above has taken its target from it.
  attackCard_.reset();
  highlight(card);
  swipe(card, kToDismiss);
  if (auto manager = gameManager()) manager->switches.tutorialCollisionTips = true;
}

// Shared by turns 1 and 2: one card in the dismiss zone is enough.
void TutorialObjective::progressDismiss() {
  if (holds(kDismiss, 0)) lessonDone();
}

std::optional<GameObjective::CheckResult> TutorialObjective::checkDismiss() {
  if (holds(kDismiss, 0)) return pass();
  return fail("tutorial_check_learn_dismiss_task");
}

// ---- turn 2: defending

void TutorialObjective::prepareDefense2() {
  tip("tutorial_battle_prepare_2_defense", at(cardAt(kHand, 1)), "/data/tutorial/defence_phase.jpg", 2);
  auto card = cardAt(kHand, 0);
  highlight(card);
  swipe(card, kToPlay);
}

void TutorialObjective::progressDefense2() {
  // Before the first card is played nothing changes, so the hints from prepareDefense2 stay. After
  // it, a first hand card that cannot be played is passed over for the second.
  if (!promptWhenTwoPlayed() && holds(kPlay, 0))
    pointAtNextToPlay([](const Card3D& card) { return !card.canPlay(); });
}

std::optional<GameObjective::CheckResult> TutorialObjective::checkDefense2() {
  if (holds(kPlay, 1)) return pass();
  return fail("tutorial_check_learn_defence_task");
}

void TutorialObjective::prepareDismiss2() {
  auto card = cardAt(kHand, 0);
  tip("tutorial_battle_prepare_2_dismiss_no_energy", at(card), "/data/tutorial/hand_slots.jpg", 2);
  highlight(card);
  swipe(card, kToDismiss);
}

// ---- turn 3: proceeding, keeping a card, combos

void TutorialObjective::prepareEquip3() {
  tip("tutorial_battle_prepare_3_equip", proceedButton(), kProceedPicture, 1);
  blink(true);
}

// A card equipped in an earlier turn also counts, which is why the preparation leads straight to
// the proceed button.
std::optional<GameObjective::CheckResult> TutorialObjective::checkEquip3() {
  if (holds(kBuff, 0)) return pass();
  return fail("tutorial_check_learn_equip_task_3");
}

// The tip explains the second card while the highlight and the arrow go to the first.
void TutorialObjective::prepareAttack3() {
  tip("tutorial_battle_prepare_3_attack", at(cardAt(kHand, 1)), "/data/tutorial/card_info_button.jpg", 1);
  auto card = cardAt(kHand, 0);
  highlight(card);
  swipe(card, kToPlay);
}

void TutorialObjective::progressAttack3() {
  // The cleave card is passed over because checkAttack3 wants it kept: with it first in hand, the
  // arrow goes to the second card.
  if (!promptWhenTwoPlayed() && holds(kPlay, 0)) pointAtNextToPlay(isCleaveObject);
}

std::optional<GameObjective::CheckResult> TutorialObjective::checkAttack3() {
  // holds is tested first: it rules out both a null list and front() on an empty one. The cleave
  // card must be the first in hand, not just somewhere in it.
  const bool kept = holds(kHand, 0) && isCleave(*boardCards(kHand)->front());
  if (!kept || !holds(kPlay, 0) || !holds(kPlay, 1)) return fail("tutorial_check_learn_attack_task_3");
  hideSwipe();
  // Does not end through pass, which would switch this blinking off; the next phase also asks the
  // player to proceed.
  blink(true);
  stopQueue();
  return CheckResult{true, ""};
}

void TutorialObjective::prepareDismiss3() {
  tip("tutorial_battle_prepare_2_dismiss", proceedButton(), kProceedPicture, 1);
  blink(true);
  hideSwipe();
  if (auto manager = gameManager()) manager->switches.tutorialComboTips = true;
}

// The reverse of the earlier dismiss lessons: the button blinks only while nothing has been
// dismissed.
void TutorialObjective::progressDismiss3() {
  blink(!holds(kDismiss, 0));
}

// Here a dismissed card is the failure, since the lesson is to keep the hand. The tips stop on
// either verdict, but the blinking ends only on a pass.
std::optional<GameObjective::CheckResult> TutorialObjective::checkDismiss3() {
  stopQueue();
  if (holds(kDismiss, 0)) return fail("tutorial_check_learn_dismiss_task_3");
  blink(false);
  return CheckResult{true, ""};
}

// ---- turn 4: the tour of the screen

void TutorialObjective::prepareDefense4() {
  // The hook is optional; without it the tour begins with the special card.
  if (auto& bars = TutorialViews::hooks().showBarTips) bars();
  tip("tutorial_battle_special_card", at(cardAt(kSpecial, 0)));
  tip("tutorial_battle_random_deck", at(object(kRandomDeck)));
  tip("tutorial_battle_collector_deck", at(object(kCollectorDeck)));
  // Requested only on desktop, and without a target.
  if (UiContext::current().device().isDesktop()) tip("tutorial_battle_hotkeys", {});
}

}  // namespace qv
