/*
 * Shows one hero deck as a button with rename, edit and remove controls. configure() reads the
 * deck and the permissions, and init() binds the taps to the skin's parts. Renaming is done here:
 * the new name shows at once and is taken back if the server refuses it. Editing and removing are
 * only passed on to the owner's deckEvents callbacks, removal after a confirmation. Dialogs and
 * replies can outlive the button, so their callbacks hold it weakly and check destroyed() first.
 */
#include "heroes/decks/CollectorDeckButton.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/reference/HeroDeck.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/boxes/PromptWindow.h"
#include "ui/component/Make.h"
#include "ui/interaction/HoverWatch.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CollectorDeckButton> CollectorDeckButton::create(const Config& config) {
  return make<CollectorDeckButton>(config);
}

CollectorDeckButton::~CollectorDeckButton() = default;

void CollectorDeckButton::configure(const Config& config) {
  InteractivePanel::configure(config);
  // Data that is not an object gives a deck built from an empty one, so deck_ is set until
  // teardown().
  deck_ = std::make_shared<HeroDeck>(config.deckData.is_object() ? config.deckData : Json::object());
  editable_ = config.editable;
  // Removal needs both flags: a deck that is removeable but not editable gets no remove control.
  removeable_ = config.editable && config.removeable;
  renameOnce_ = config.renameDeck;
  events_ = config.deckEvents;
}

void CollectorDeckButton::init() {
  // The graphic has to be set first, as the part lookups below search in it.
  setGraphic(UiSkins::clip(kSkin));
  auto deck = SkinParts::find<Sprite>(graphic(), "deck");
  setInteractionClip(deck);
  if (deck) {
    // The skin's glow is the hover look; at rest the deck has none.
    glow_ = deck->filters();
    deck->setFilters({});
    watchHover(subscriptions_, *deck, std::weak_ptr(selfAs<CollectorDeckButton>()),
               &CollectorDeckButton::showHover);
  }
  std::weak_ptr<CollectorDeckButton> weak = selfAs<CollectorDeckButton>();
  // The binding plays the click; the taps themselves play none.
  auto hook = [this, weak](const char* name, void (CollectorDeckButton::*tap)()) {
    subscriptions_.push_back(SkinParts::onClick(graphic(), name, [weak, tap] {
      if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*tap)();
    }));
  };
  if (editable_) {
    hook("rename", &CollectorDeckButton::tapRename);
    hook("editDeck", &CollectorDeckButton::tapEdit);
  }
  if (removeable_) hook("removeDeck", &CollectorDeckButton::tapRemove);
  SkinParts::setPresent(graphic(), "rename", editable_);
  SkinParts::setPresent(graphic(), "editDeck", editable_);
  SkinParts::setPresent(graphic(), "removeDeck", removeable_);
  showLabel();
  // The width comes from the background part alone, the height from the whole graphic.
  if (auto bgr = SkinParts::findObject(graphic(), "bgr")) setWidth(bgr->width());
  if (graphic()) setHeight(graphic()->height());
}

std::string CollectorDeckButton::label() const {
  return deck_ ? deck_->label() : std::string();
}

void CollectorDeckButton::showLabel() {
  if (auto heading = SkinParts::find<TextField>(graphic(), "deck.heading")) heading->setText(label());
}

void CollectorDeckButton::showHover(bool over) {
  // A disabled button gets the empty list even under the pointer, so it never lights up.
  if (auto clip = interactionClip()) clip->setFilters(over && !disabled() ? glow_ : FilterList{});
}

// Tints the deck by its state and offers removal only while it is not the active one. The current
// transform is read first, so its alpha and offsets survive the change of the three multipliers.
void CollectorDeckButton::setActive(bool value) {
  InteractivePanel::setActive(value);
  if (auto clip = interactionClip()) {
    ColorTransform look = clip->colorTransform();
    look.redMultiplier = look.greenMultiplier = look.blueMultiplier = value ? 1 : kInactiveMultiplier;
    clip->setColorTransform(look);
  }
  if (removeable_) SkinParts::setPresent(graphic(), "removeDeck", !value);
}

bool CollectorDeckButton::controlShown(const char* name) const {
  auto part = SkinParts::findObject(graphic(), name);
  return part && part->visible();
}

void CollectorDeckButton::tapRename() {
  if (!editable_ || !deck_) return;
  std::weak_ptr<CollectorDeckButton> weak = selfAs<CollectorDeckButton>();
  PromptWindow::Config extra;
  extra.value = deck_->name;
  // Kept so that teardown() can close a prompt that is still open.
  prompt_ = MsgManager::prompt(ClipUtil::languageText("player_profile_rename_deck_info"),
                               ClipUtil::languageText("player_profile_rename_deck"),
                               {{"ok", {Callback([weak](const Args& args) {
                                   auto self = weak.lock();
                                   auto box = args.empty() ? nullptr : args[0].object<PromptWindow>();
                                   if (self && !self->destroyed() && box) self->rename(box->value());
                                 })}}},
                               extra);
}

// Stores and shows the new name before the server answers, and carries the old one along in the
// reply handler. Renaming "Fire" to "Ice" shows "Ice" at once, and a refusal brings "Fire" back.
void CollectorDeckButton::rename(const std::string& name) {
  prompt_.reset();
  const std::string oldName = deck_->name;
  deck_->name = name;
  showLabel();
  std::weak_ptr<CollectorDeckButton> weak = selfAs<CollectorDeckButton>();
  // One handler serves both outcomes, and renamed() tells them apart by event.success. The locked
  // pointer also keeps the button alive while the listeners run.
  auto answered = [weak, oldName](RpcEvent& event) {
    if (auto self = weak.lock(); self && !self->destroyed())
      self->renamed(event.success, oldName, event.errors);
  };
  Rpc::execute({.procedure = "hero.renameDeck",
                .params = {{"heroId", deck_->hero_id}, {"deckId", deck_->id}, {"name", name}},
                .success = answered,
                .fail = answered});
}

void CollectorDeckButton::renamed(bool success, const std::string& oldName, const Json& errors) {
  if (!success) {
    // A refused name is not kept: the button shows what the server holds.
    deck_->name = oldName;
    showLabel();
    // Only a first error that is a string is shown; any other shape of errors gives a warning with
    // empty text.
    const bool said = errors.is_array() && !errors.empty() && errors[0].is_string();
    MsgManager::warn(said ? errors[0].get<std::string>() : std::string());
    return;
  }
  // Emptied before it is called, so it runs at most once. A refused rename returns earlier and
  // leaves it for the next attempt.
  if (auto once = std::exchange(renameOnce_, nullptr)) once();
  // Copied: a listener may close what holds this button.
  if (auto renamed = events_.renameDeck) renamed();
}

void CollectorDeckButton::tapEdit() {
  if (!editable_) return;
  // Called through a copy, because the listener may tear this button down, which clears events_
  // during the call.
  if (auto edit = events_.editDeck) edit(*this);
}

void CollectorDeckButton::tapRemove() {
  // setActive(true) hides the control, so this check also keeps the active deck from being removed
  // by a tap.
  if (!removeable_ || !controlShown("removeDeck")) return;
  std::weak_ptr<CollectorDeckButton> weak = selfAs<CollectorDeckButton>();
  MsgManager::confirm(ClipUtil::languageText("player_profile_remove_deck_confirm", 1),
                      ClipUtil::languageText("player_profile_remove_deck_confirm", 0),
                      {{"ok", {Callback([weak] {
                          auto self = weak.lock();
                          if (!self || self->destroyed()) return;
                          if (auto remove = self->events_.removeDeck) remove(*self);
                        })}}});
}

void CollectorDeckButton::doSize() {
  // Takes the width from the background again before the base class lays out, so the button keeps
  // the skin's width.
  if (auto bgr = SkinParts::findObject(graphic(), "bgr")) setWidth(bgr->width());
  InteractivePanel::doSize();
}

void CollectorDeckButton::teardown() {
  subscriptions_.clear();
  // prompt_ is emptied before close(), so nothing reached from there finds it again.
  if (auto prompt = std::exchange(prompt_, nullptr); prompt && !prompt->closed()) prompt->close();
  // Dropping the callbacks releases whatever they captured and keeps later events from reaching
  // the owner.
  events_ = {};
  renameOnce_ = nullptr;
  deck_.reset();
  InteractivePanel::teardown();
}

}  // namespace qv
