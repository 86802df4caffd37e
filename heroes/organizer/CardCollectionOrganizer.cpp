/*
 * Builds and runs a two-zone card editor: it fills the zones, moves cards between them and sends
 * the result to the server. configure creates both zones, fills the right one before the left,
 * then makes the buttons and finally the regions that hold everything. A swipe passes through
 * swipeStack, which checks the deck size, to moveToStack, which checks the copies of one card, and
 * afterMove then refreshes what depends on the contents. Done leads to doSave, and the outcomes go
 * out through fire, which runs event listeners before the ok or cancel function.
 */
#include "heroes/organizer/CardCollectionOrganizer.h"

#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/card/Card.h"
#include "game/card/CardFaceCache.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "heroes/cards/CardButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/button/WindowButton.h"
#include "ui/component/Make.h"
#include "ui/content/HeaderPanel.h"
#include "ui/controls/ComboField.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/MatrixLayout.h"
#include "ui/layout/RegionAt.h"
#include "ui/messages/MsgManager.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

Region::Config place(const char* type, Size width, Size height, std::shared_ptr<Component> item) {
  return regionAt(type, width, height, std::move(item));
}

// Wraps the regions in a layout of their own, so a whole row can fill a single region of the outer
// layout.
std::shared_ptr<Component> sideBySide(std::vector<Region::Config> regions) {
  RegionLayout::Config config;
  config.marginInside = UiConfig::PAGE_REGION_INNER_MARGIN;
  config.regions = std::move(regions);
  return RegionLayout::create(config);
}

// Heading entry 0 over message entry 1 of a language text; OK runs the action.
void confirmWith(const std::string& key, std::function<void()> action) {
  MsgManager::confirm(ClipUtil::languageText(key, 1), ClipUtil::languageText(key, 0),
                      {{"ok", {Callback([action] { action(); }), {}}}});
}

}  // namespace

std::shared_ptr<CardCollectionOrganizer> CardCollectionOrganizer::create(const Config& config) {
  return make<CardCollectionOrganizer>(config);
}

CardCollectionOrganizer::~CardCollectionOrganizer() = default;

void CardCollectionOrganizer::configure(const Config& config) {
  ok_ = config.ok;
  cancel_ = config.cancel;
  hero_ = config.hero;
  saveProcedure_ = config.saveProcedure;
  // Anything but an object is replaced by an empty one, because doSave adds its card lists under
  // string keys.
  saveParams_ = config.saveParams.is_object() ? config.saveParams : Json::object();
  failSaveMessage_ = config.failSaveMessage.empty() ? ClipUtil::languageText("collect_cards_save_failiure")
                                                    : config.failSaveMessage;
  promptOnProceed_ = config.promptOnProceed;
  sameCardsFree_ = config.doNotRestrictSameCards;
  deckSizeFree_ = config.doNotRestrictDeckSize;
  // The faces drawn for another screen are let go: this one draws its own sizes.
  CardFaceCache::clearCardCache();
  CardFaceCache::clearBitmapDataCache();

  // The zones and buttons belong to the organizer and keep these callbacks, so they hold it
  // weakly; a strong pointer would make a cycle that keeps it alive. The destroyed() check covers
  // the time between teardown and the last reference going away.
  std::weak_ptr<CardCollectionOrganizer> weak = selfAs<CardCollectionOrganizer>();
  OrganizerZone::Config zone;
  zone.swipe = Callback([weak](const Args& args) {
    auto self = weak.lock();
    // The gesture hands over the panel it was bound on.
    auto stack =
        args.empty() ? nullptr : std::dynamic_pointer_cast<CardButton>(args[0].object<InteractivePanel>());
    if (self && !self->destroyed() && stack) self->swipeStack(stack);
  });
  zone.swipeEnd = Callback([weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->swipeEnded();
  });

  HeaderPanel::Config header;
  header.header = config.dismissLabel;
  leftHeader_ = HeaderPanel::create(header);
  header.header = config.collectedLabel.empty() ? ClipUtil::languageText("collect_cards_collector_deck")
                                                : config.collectedLabel;
  rightHeader_ = HeaderPanel::create(header);
  // One config serves both zones: the swipe handlers are shared, and just the stack name changes
  // between the two. swipeStack finds out for itself which zone a stack is in.
  zone.stackName = kKeptStackName;
  right_ = std::make_unique<OrganizerZone>(zone);
  zone.stackName = kOfferedStackName;
  left_ = std::make_unique<OrganizerZone>(zone);
  // The right zone is filled first because filling the left one dims cards according to the stacks
  // already on the right.
  if (config.collectedCards.is_array()) setCollectedCards(config.collectedCards);
  if (config.dismissCards.is_array()) setDismissCards(config.dismissCards);
  // With no rows yet the header still gets its count, for example "(0/30)" for a deck size of 30.
  // setCollectedCards replaces it when the rows come.
  if (!config.collectedCards.is_array()) updateCount(0);

  doneButton_ = makeButton("message_done_button", [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->done();
  });
  if (doneButton_->graphic()) doneButton_->graphic()->setName(kDoneName);
  if (config.disableDoneButton) doneButton_->setDisabled(true);
  std::vector<std::shared_ptr<Button>> buttons{doneButton_};
  for (const auto& extra : config.buttons) buttons.push_back(extra);
  if (!config.hideCancel) {
    cancelButton_ = makeButton("message_cancel_button", [weak] {
      auto self = weak.lock();
      if (!self || self->destroyed()) return;
      // The event fires only when createCancelMessage lets it through, so a declined prompt leaves
      // the organizer as it was.
      self->createCancelMessage([weak] {
        if (auto held = weak.lock(); held && !held->destroyed()) held->fire("cancel");
      });
    });
    buttons.push_back(cancelButton_);
  }

  // Copies just the RegionLayout part of the config. The base is configured last because its
  // regions need the headers, zones and buttons made above.
  RegionLayout::Config own = config;
  own.marginInside = UiConfig::PAGE_REGION_INNER_MARGIN;
  // The full-screen window's region reaches the stage's edges.
  own.margin = InsetsSpec(UiConfig::WINDOW_CONTENT_MARGIN);
  own.regions = regionsFor(buttons);
  RegionLayout::configure(own);
}

// Reads cancelButton_ as well as the list it is given, so it has to run after the Cancel button
// was made or left out. In the filter row the left zone's selects take 20% and 30%, which add up
// to the 50% its header and its scroller take in the other rows, so the columns line up.
std::vector<Region::Config> CardCollectionOrganizer::regionsFor(
    const std::vector<std::shared_ptr<Button>>& buttons) {
  ListLayout::Config row;
  row.horizontal = true;
  row.middle = cancelButton_ != nullptr;
  row.center = true;
  row.marginInside = UiConfig::PAGE_REGION_BUTTONS_SPACING;
  for (const auto& button : buttons) row.items.push_back(button);
  return {place("north", {}, UiConfig::PAGE_REGION_HEADER_HEIGHT,
                sideBySide({place("west", "50%", {}, leftHeader_), place("center", {}, {}, rightHeader_)})),
          place("north", {}, UiConfig::PAGE_REGION_FILTER_HEIGHT(),
                sideBySide({place("west", "20%", {}, left_->classSelect()),
                            place("west", "30%", {}, left_->attributeSelect()),
                            place("west", "20%", {}, right_->classSelect()),
                            place("center", {}, {}, right_->attributeSelect())})),
          place("south", {}, UiConfig::PAGE_REGION_BUTTONS_HEIGHT + UiConfig::WINDOW_CONTENT_MARGIN,
                ListLayout::create(row)),
          place("center", {}, {},
                sideBySide({place("west", "50%", {}, left_->scroller()),
                            place("center", {}, {}, right_->scroller())}))};
}

std::shared_ptr<Button> CardCollectionOrganizer::makeButton(const std::string& label,
                                                            std::function<void()> action) {
  Button::Config config;
  config.label = label;
  config.click = [action = std::move(action)](auto&&...) {
    UiContext::current().playClickSound();
    action();
  };
  return WindowButton::create(config);
}

// Looked up on each call when the config named no hero, so the limits follow whichever hero the
// manager holds at that moment.
std::shared_ptr<Hero> CardCollectionOrganizer::hero() const {
  if (hero_) return hero_;
  auto manager = AppManager::managers().get<GameManager>();
  return manager ? manager->hero() : nullptr;
}

// Without a hero the size is 0, and swipeStack then refuses every move to the right unless the
// deck size is unrestricted.
int CardCollectionOrganizer::deckSize() const {
  auto held = hero();
  return held ? held->deckSize : 0;
}

int CardCollectionOrganizer::sameCards() const {
  auto held = hero();
  return held ? held->sameCards : 0;
}

void CardCollectionOrganizer::setCollectedCards(const Json& rows) {
  // Rows are ignored once the zone has built stacks, so a second call cannot wipe out the player's
  // moves. A fill that built nothing leaves the zone open for another.
  if (!right_ || !right_->firstBuilt().empty()) return;
  // A limit of 0 is what a zone gets when copies are not restricted; the left zone always gets it.
  right_->fill(rows, sameCardsFree_ ? 0 : sameCards());
  updateCount(rows.is_array() ? static_cast<int>(rows.size()) : 0);
  right_->refreshSelects();
}

void CardCollectionOrganizer::setDismissCards(const Json& rows) {
  if (!left_ || !left_->firstBuilt().empty()) return;
  left_->fill(rows, 0);
  dimFullStacks();
  left_->refreshSelects();
}

// A card the deck cannot take another copy of starts dimmed on the left.
void CardCollectionOrganizer::dimFullStacks() {
  for (const auto& full : right_->firstBuilt()) {
    if (full->canPush() || !full->card()) continue;
    if (auto offered = left_->findStack(full->card()->id)) offered->deactivate();
  }
}

// Shows "(12/30)" for 12 cards and a deck size of 30, or just "(12)" when the deck size is
// unrestricted.
void CardCollectionOrganizer::updateCount(int count) {
  if (!rightHeader_) return;
  rightHeader_->setDescription(deckSizeFree_
                                   ? "(" + std::to_string(count) + ")"
                                   : "(" + std::to_string(count) + "/" + std::to_string(deckSize()) + ")");
}

// Moves one card out of the stack into the opposite zone. A stack that is in neither zone is
// ignored.
void CardCollectionOrganizer::swipeStack(const std::shared_ptr<CardButton>& stack) {
  if (!stack || !left_ || !right_) return;
  const bool fromLeft = left_->holds(stack);
  if (!fromLeft && !right_->holds(stack)) return;
  // Done is enabled and the change recorded before the deck size is checked, so a refused swipe
  // has both effects too.
  if (doneButton_) doneButton_->setDisabled(false);
  changed = true;
  // Only moves to the right are limited. With a deck size of 30, a swipe at 29 cards goes through
  // and one at 30 brings the warning; taking cards out of a full deck still works.
  if (fromLeft && !deckSizeFree_ && right_->cardCount() >= deckSize()) {
    MsgManager::warn(ClipUtil::languageText("collect_cards_deck_full"));
    return;
  }
  OrganizerZone& from = fromLeft ? *left_ : *right_;
  moveToStack(stack, from, fromLeft ? *right_ : *left_);
  // A stack that gave up its last card goes away; one whose move was refused keeps its cards and
  // stays.
  if (stack->cards.empty()) from.drop(stack);
  afterMove();
}

// Looks in the target zone for a stack of the same card id. If there is one, the card joins it
// while it has room; otherwise a new stack is made there. The deck size is not checked here, so
// callers have to do that themselves.
void CardCollectionOrganizer::moveToStack(const std::shared_ptr<CardButton>& stack, OrganizerZone& from,
                                          OrganizerZone& to) {
  auto first = stack->card();
  if (!first) return;
  if (auto target = to.findStack(first->id)) {
    if (target->canPush()) {
      target->pushCard(first);
      stack->removeCard(*first);
      // Set only when a card joined an existing stack; swipeEnded then announces the new sizes
      // once, when the gesture is over.
      stackDirty_ = true;
    }
    // Asked again because the push may have used the last place. With a limit of 3 and 2 copies in
    // the target, the push makes 3 and the source is dimmed; with 1 copy there is still room and
    // both stacks are lit.
    if (target->canPush()) {
      stack->activate();
      target->activate();
    } else {
      stack->deactivate();
    }
    return;
  }
  auto last = stack->pullCard();
  // Only stacks made in the right zone carry the copies limit, and only while copies are
  // restricted.
  const bool limited = &to == right_.get() && !sameCardsFree_;
  to.append(to.makeStack({last}, limited ? sameCards() : 0));
  (void)from;
}

void CardCollectionOrganizer::moveAllRight() {
  if (left_ && right_) moveAllFromTo(*left_, *right_);
}

void CardCollectionOrganizer::moveAllLeft() {
  if (left_ && right_) moveAllFromTo(*right_, *left_);
}

// Only the first card of each stack meets the limits; the rest follow it regardless.
void CardCollectionOrganizer::moveAllFromTo(OrganizerZone& from, OrganizerZone& to) {
  for (const auto& stack : from.shownStacks()) {
    auto first = stack->card();
    if (!first) continue;
    moveToStack(stack, from, to);
    if (auto target = to.findStack(first->id)) {
      for (const auto& card : stack->cards) target->cards.push_back(card);
      // The cards were added to the list directly, not through pushCard, so the stack's count has
      // to be refreshed here.
      target->updateCount();
    }
    stack->cards.clear();
    from.drop(stack);
  }
  afterMove();
}

void CardCollectionOrganizer::afterMove() {
  // Counted from the right zone whichever way the card went, as that is the zone the header
  // describes.
  updateCount(static_cast<int>(right_->uids().size()));
  // The names contain each stack's place in its zone, which shifts when a stack is added or
  // dropped.
  left_->nameStacks();
  right_->nameStacks();
  left_->refreshSelects();
  right_->refreshSelects();
  left_->relayout();
  right_->relayout();
}

void CardCollectionOrganizer::swipeEnded() {
  if (!stackDirty_) return;
  stackDirty_ = false;
  left_->announceSize();
  right_->announceSize();
}

void CardCollectionOrganizer::done() {
  std::weak_ptr<CardCollectionOrganizer> weak = selfAs<CardCollectionOrganizer>();
  auto save = [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->doSave();
  };
  if (!promptOnProceed_) {
    save();
    return;
  }
  confirmWith(changed ? "collect_cards_save" : "collect_cards_confirm", save);
}

// Sends a request only if something changed and a procedure is set, but fires "ok" in either case
// without waiting for the reply. A page that must wait for the server therefore listens for
// "success" and sets no ok function.
void CardCollectionOrganizer::doSave() {
  if (changed && !saveProcedure_.empty()) {
    Json params = saveParams_;
    params["leftCards"] = left_->uids();
    params["cards"] = right_->uids();
    std::weak_ptr<CardCollectionOrganizer> weak = selfAs<CardCollectionOrganizer>();
    // Copied out so that the failure handler can show it without the organizer.
    const std::string failMessage = failSaveMessage_;
    Rpc::execute({.procedure = saveProcedure_,
                  .params = params,
                  .success =
                      [weak](RpcEvent& event) {
                        auto self = weak.lock();
                        if (!self || self->destroyed()) return;
                        self->saved = true;
                        self->fire("success", {Value(event.data)});
                      },
                  // The warning outlives the organizer: the page may have moved on already.
                  .fail =
                      [weak, failMessage](RpcEvent&) {
                        MsgManager::warn(failMessage);
                        if (auto self = weak.lock(); self && !self->destroyed()) self->fire("fail");
                      }});
    fire("save");
  }
  fire("ok");
}

// Serves both the Cancel button and a page that is about to be left. Without prompting the
// continuation runs before this returns.
void CardCollectionOrganizer::createCancelMessage(std::function<void()> continuation) {
  if (!continuation) return;
  if (!promptOnProceed_) {
    continuation();
    return;
  }
  confirmWith(changed ? "collect_cards_discard" : "collect_cards_cancel", std::move(continuation));
}

void CardCollectionOrganizer::fire(const std::string& name, const Args& args) {
  // A listener may drop the last outside reference, so this one keeps the object alive until the
  // function ends. If a listener destroyed the organizer, ok_ and cancel_ are not called.
  auto keep = selfAs<CardCollectionOrganizer>();
  callbackManager().execute(name, args);
  if (destroyed()) return;
  if (name == "ok" && ok_) ok_();
  if (name == "cancel" && cancel_) cancel_();
}

void CardCollectionOrganizer::teardown() {
  CardFaceCache::clearCardCache();
  CardFaceCache::clearBitmapDataCache();
  ok_ = nullptr;
  cancel_ = nullptr;
  hero_.reset();
  doneButton_.reset();
  cancelButton_.reset();
  leftHeader_.reset();
  rightHeader_.reset();
  RegionLayout::teardown();
  // The zones are destroyed but their pointers stay set, so dismissZone() and collectorZone()
  // still have an object to refer to.
  if (left_) left_->destroy();
  if (right_) right_->destroy();
}

}  // namespace qv
