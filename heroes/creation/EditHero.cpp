/*
 * Runs the hero editor from loading to saving. displayPage builds the controls and opens a
 * progress window, which starts the requests; once the answers are stored, loadComplete fills the
 * lists and shows the editor. A choice runs one way: character, then model, then a fresh
 * CustomizationOptions and the preview. Done checks the fields and opens the saving window, whose
 * opening sends the request; the answer leads to the next page or a warning. Callbacks into the
 * page hold it weakly and check gone(), so late answers do nothing. hero_ alone decides whether a
 * hero is edited or created.
 */
#include "heroes/creation/EditHero.h"

#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/net/RpcPool.h"
#include "core/records/ServerNumber.h"
#include "core/section/BaseSection.h"
#include "core/section/LobbyPages.h"
#include "game/hero/PurchaseHooks.h"
#include "game/records/Hero.h"
#include "game/reference/Character.h"
#include "heroes/creation/AvatarButton.h"
#include "heroes/creation/CustomizationOptions.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/InfoButton.h"
#include "ui/button/WindowButton.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/TypeField.h"
#include "ui/effects/ComponentTint.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionAt.h"
#include "ui/layout/RegionLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/popups/InfoPopup.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/FullScreenWindow.h"

namespace qv {

namespace {

// The id of the "choose" entry; chosenCharacter reads 0 as no character.
constexpr const char* kNoCharacter = "0";
// Two side columns of 37% leave about 26% of the width, less the margins, to the preview.
constexpr const char* kSideColumn = "37%";

std::shared_ptr<Component> scrolling(std::shared_ptr<Component> item) {
  ScrollableLayout::Config config;
  config.item = std::move(item);
  return ScrollableLayout::create(config);
}

std::shared_ptr<ComboField> list(const std::string& label, const std::string& name) {
  ComboField::Config config;
  config.renderLabel = true;
  config.label = ClipUtil::languageText(label);
  config.mapping = ComboField::Mapping{.value = "id", .label = "name"};
  config.options = Json::array();
  auto made = ComboField::create(config);
  if (made->skin()) made->skin()->setName(name);
  return made;
}

// A code without a translation is shown as it is: one code translated as "Name taken" and an
// unknown "x1" give "Name taken; x1". Anything but an array gives an empty text.
std::string errorTexts(const Json& errors) {
  std::string joined;
  if (errors.is_array())
    for (const auto& code : errors) {
      const std::string key = toPlainText(code);
      joined += (joined.empty() ? "" : "; ") + ClipUtil::languageTextOr(key, key);
    }
  return joined;
}

}  // namespace

EditHero::EditHero(const Config& config) : WindowPage(config) {
  hero_ = params().getObject<Hero>("hero");
  race_ = params().getObject<Race>("race");
  characterId_ = params().getInt("characterId");
  redirect_ = params().getString("redirectOnHeroCreate");
}

// Defined here because the unique_ptr to CustomizationOptions needs the full type to delete it,
// and the header only declares that class.
EditHero::~EditHero() = default;

// Read anew on each call, so the next model change counts with the hero's current number, also
// after buySlot has refreshed the hero. A new hero has 3.
int EditHero::slotTotal() const {
  return hero_ ? hero_->max_customizations_count : DEFAULT_CUSTOMIZATION_COUNT;
}

// tapName compares the field with this text to tell the suggested name from a typed one, so both
// calls must give the same result.
std::string EditHero::defaultName() const {
  const std::string race = race_ ? race_->name : std::string();
  const std::string named = ClipUtil::languageText("edit_hero_default_name", 0, {Json(race)});
  return named.empty() ? race : named;
}

// Runs from displayPage and not from the constructor, as weak_from_this gives nothing until a
// shared_ptr owns the page. It has to come before the requests, whose answers write into these
// lists. The handlers capture a weak pointer: the page owns the controls, so a shared one would be
// a cycle that keeps both alive.
void EditHero::buildControls() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] {
    auto page = std::static_pointer_cast<EditHero>(weak.lock());
    return page && !page->gone() ? page : nullptr;
  };
  TypeField::Config name;
  name.renderLabel = true;
  name.label = ClipUtil::languageText("edit_hero_name");
  name.value = hero_ ? hero_->name : defaultName();
  name.maxChars = 30;
  name.click = [self](MouseEvent&) {
    if (auto page = self()) page->tapName();
  };
  name_ = TypeField::create(name);
  if (name_->skin()) name_->skin()->setName("heroNameField");

  characterList_ = list("edit_hero_character", "characterList");
  characterList_->setDisabled(editing());
  characterList_->change([self](ControlEvent&) {
    if (auto page = self()) page->characterChanged();
  });
  modelList_ = list("edit_hero_model", "modelList");
  modelList_->change([self](ControlEvent&) {
    if (auto page = self()) page->modelChanged();
  });
  CheckField::Config mirror;
  mirror.label = ClipUtil::languageText("edit_hero_flip");
  mirror.checked = hero_ && hero_->heroAvatar && hero_->heroAvatar->flip();
  mirror.change = [self](ControlEvent&) {
    auto page = self();
    if (page && page->preview_) page->preview_->applyFilp(page->flip_->checked());
  };
  flip_ = CheckField::create(mirror);
  if (const auto& sensor = flip_->sensor()) sensor->setName("flipCheck");

  Button::Config info;
  info.width = info.height = 30;
  info.click = [self](auto&&...) {
    if (auto page = self()) page->showCharacterInfo();
  };
  info_ = InfoButton::create(info);
  if (info_->graphic()) info_->graphic()->setName("characterInfo");

  Button::Config done;
  done.label = "message_done_button";
  done.click = [self](auto&&...) {
    if (auto page = self()) page->done();
  };
  done_ = WindowButton::create(done);
  if (done_->graphic()) done_->graphic()->setName("editHeroDone");
  // The effect is only attached here; the onOpen callback in makeWindow starts it by its index 0.
  done_->setEffects({ComponentTint::create({.redOffset = 50, .greenOffset = 27})});
  Button::Config back;
  back.label = "message_back_button";
  back.click = [self](auto&&...) {
    if (auto page = self()) page->back();
  };
  backButton_ = WindowButton::create(back);
  if (backButton_->graphic()) backButton_->graphic()->setName("editHeroBack");

  preview_ = AvatarButton::create({});
  ListLayout::Config column;
  column.marginInside = 10;
  optionColumn_ = ListLayout::create(column);
}

void EditHero::displayPage() {
  buildControls();
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] {
    auto page = std::static_pointer_cast<EditHero>(weak.lock());
    return page && !page->gone() ? page : nullptr;
  };
  const int raceId = hero_ ? hero_->race_id : (race_ ? race_->id : 0);
  RpcPool::Config batch;
  batch.rpcs.push_back({.procedure = "character.getCharacterCustomizations",
                        .params = {{"heroId", hero_ ? Json(hero_->id) : Json()}, {"race_id", raceId}},
                        .success = [self](RpcEvent& event) {
                          if (auto page = self()) page->charactersLoaded(event.data);
                        }});
  if (hero_)
    batch.rpcs.push_back({.procedure = "hero.getHeroCustomizations",
                          .params = {{"hero_id", hero_->id}},
                          .success = [self](RpcEvent& event) {
                            if (auto page = self())
                              page->customizations_ = event.data.is_object() ? event.data : Json::object();
                          }});
  batch.success = [self](RpcEvent&) {
    if (auto page = self()) page->loadComplete(true);
  };
  batch.fail = [self](RpcEvent&) {
    if (auto page = self()) page->loadComplete(false);
  };
  pool_ = RpcPool::create(std::move(batch));
  ProgressWindow::Config progress;
  progress.onOpen = Callback([self] {
    if (auto page = self(); page && page->pool_) page->pool_->request();
  });
  loading_ = ProgressWindow::create(progress);
  loading_->render();
}

void EditHero::charactersLoaded(const Json& data) {
  looks_.read(data);
  Json entries = Json::array();
  const auto& characters = looks_.characters();
  // The "choose" entry is added when there is a real choice: three characters give four entries,
  // while one gives a single entry and the list is then disabled.
  if (characters.size() > 1)
    entries.push_back({{"id", kNoCharacter}, {"name", ClipUtil::languageText("combo_item_choose")}});
  for (const auto& character : characters)
    entries.push_back({{"id", std::to_string(character->id)}, {"name", character->name}});
  characterList_->setOptions(entries);
  if (entries.size() <= 1) characterList_->setDisabled(true);
  if (hero_)
    characterList_->setValue(std::to_string(hero_->character_id));
  else if (characterId_ != 0 && looks_.character(characterId_))
    characterList_->setValue(std::to_string(characterId_));
}

// The mirroring, the lists and the preview are brought up to date before the window is shown.
// characterChanged relies on looks_ and customizations_ being filled by then.
void EditHero::loadComplete(bool success) {
  closeLoading();
  if (!success) return;  // no window: the lobby's bars stay for the way out
  preview_->applyFilp(flip_->checked());
  characterChanged();
  WindowPage::displayPage();
}

// Null for no selection, for the "choose" entry, for a value that is no number and for an id the
// server did not send.
std::shared_ptr<Character> EditHero::chosenCharacter() const {
  const int id = wholeNumberOf(Json(characterList_->value())).value_or(0);
  return characterList_->selectedIndex() < 0 || id == 0 ? nullptr : looks_.character(id);
}

// The pointer leads into looks_ and ends with the next read of it, so callers use it at once and
// do not keep it.
const HeroLooks::Model* EditHero::chosenModel() const {
  auto character = chosenCharacter();
  if (!character || modelList_->selectedIndex() < 0) return nullptr;
  return looks_.model(character->id, wholeNumberOf(Json(modelList_->value())).value_or(0));
}

// The model list is refilled for the character, or emptied without one; a single model leaves
// nothing to choose, so the list is disabled. modelChanged is called directly, because the options
// and the preview still belong to the previous model.
void EditHero::characterChanged() {
  auto character = chosenCharacter();
  info_->setDisabled(!character);
  Json entries = Json::array();
  if (character)
    for (const auto& model : looks_.models(character->id))
      entries.push_back({{"id", std::to_string(model.id)}, {"name", model.name}});
  modelList_->setOptions(entries);
  modelList_->setDisabled(entries.size() <= 1);
  modelChanged();
}

// When editing, options begin again from the saved customizations: an option of the new model with
// a saved code takes that value back, while unsaved picks and unlocks are lost. The old options
// are destroyed first, so the handlers of the rows about to go do nothing.
void EditHero::modelChanged() {
  const auto* model = chosenModel();
  if (options_) options_->destroy();
  std::weak_ptr<BasePage> weak = weak_from_this();
  CustomizationOptions::Config config;
  config.looks = &looks_;
  config.modelId = model ? model->id : 0;
  config.slots = slotTotal();
  config.editing = editing();
  config.customizations = customizations_;
  config.preview = preview_;
  config.purchase = [weak](std::function<void()> unlock) {
    auto page = std::static_pointer_cast<EditHero>(weak.lock());
    if (page && !page->gone()) page->buySlot(std::move(unlock));
  };
  options_ = std::make_unique<CustomizationOptions>(std::move(config));
  // A copy is needed, as removeAll empties the column before the old rows are disposed.
  const auto old = optionColumn_->items();
  optionColumn_->removeAll();
  for (const auto& row : old) row->dispose();
  for (const auto& row : options_->shownRows()) optionColumn_->add(row);
  adjustCustomizations();
}

// Emptying comes first because adjust adds layers to whatever is there. The size is set from the
// model before its layers are added.
void EditHero::adjustCustomizations() {
  preview_->removeAllImages();
  const auto* model = chosenModel();
  if (!chosenCharacter() || !model) return;  // the preview stays empty
  preview_->setSize(model->width, model->height);
  options_->adjust();
}

void EditHero::chooseCharacter(int id) {
  characterList_->setValue(std::to_string(id));
  characterChanged();
}

void EditHero::chooseModel(int id) {
  modelList_->setValue(std::to_string(id));
  modelChanged();
}

// Clears the suggested name to make room for typing; a name the player has changed stays, and so
// does an edited hero's.
void EditHero::tapName() {
  if (!editing() && name_->value() == defaultName()) name_->setValue("");
}

void EditHero::showCharacterInfo() {
  auto character = chosenCharacter();
  if (!character || !info_->graphic()) return;
  InfoPopup::Config config;
  config.header = character->name;
  config.content = character->description;
  config.target = PopupTarget(std::static_pointer_cast<DisplayObject>(info_->graphic()));
  config.closeOnClickOutside = true;
  config.closeOnLostTarget = true;
  InfoPopup::create(config)->doLayout();
}

std::shared_ptr<Window> EditHero::makeWindow() {
  WindowHeader::Config header;
  header.header =
      ClipUtil::languageText(editing() ? "edit_hero_customize_hero" : "edit_hero_customize_character");
  header.description = "(" + (hero_ ? hero_->name : (race_ ? race_->name : std::string())) + ")";

  ListLayout::Config west;
  west.marginInside = 12;
  west.items = {name_, CustomizationOptions::besideButton(characterList_, info_), modelList_, flip_};

  ListLayout::Config buttons;
  buttons.horizontal = true;
  buttons.middle = true;
  buttons.center = true;
  buttons.marginInside = 10;
  buttons.items = {done_, backButton_};

  Panel::Config frame;
  frame.item = preview_;
  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions = {regionAt("north", {}, 45, WindowHeader::create(header)),
                    regionAt("south", {}, 50, ListLayout::create(buttons)),
                    regionAt("west", kSideColumn, {}, scrolling(ListLayout::create(west))),
                    regionAt("east", kSideColumn, {}, scrolling(optionColumn_)),
                    regionAt("center", {}, {}, ElasticCrudeRegion::create(frame))};
  FullScreenWindow::Config window;
  window.item = RegionLayout::create(layout);
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Done is highlighted on opening when a name and a character are already there, as with a valid
  // characterId passed in.
  window.onOpen = Callback([weak] {
    auto page = std::static_pointer_cast<EditHero>(weak.lock());
    if (page && !page->gone() && page->chosenCharacter() && !page->name_->value().empty())
      page->done_->startEffect(0);
  });
  return FullScreenWindow::create(window);
}

// All messages are gathered into one warning. Without a character there is no model either, so an
// empty form gives three: name, character and model.
void EditHero::done() {
  std::vector<std::string> messages;
  auto error = [&messages](const char* selector) {
    messages.push_back(ClipUtil::languageText("edit_hero_errors", selector));
  };
  if (name_->value().empty()) error("character_name");
  if (!chosenCharacter()) error("choose_character");
  if (!chosenModel()) error("choose_model");
  if (!messages.empty()) {
    std::string joined;
    for (const auto& message : messages) joined += (joined.empty() ? "" : " ") + message;
    MsgManager::warn(joined);
    return;
  }
  // saving_ is set while a save is running, so a second tap sends nothing. The method saved clears
  // it through closeSaving, and the player can try again after an error.
  if (saving_) return;
  std::weak_ptr<BasePage> weak = weak_from_this();
  ProgressWindow::Config progress;
  progress.heading = ClipUtil::languageText("progress_window_saving");
  progress.onOpen = Callback([weak] {
    auto page = std::static_pointer_cast<EditHero>(weak.lock());
    if (page && !page->gone()) page->save();
  });
  saving_ = ProgressWindow::create(progress);
  saving_->render();
}

void EditHero::save() {
  const auto* model = chosenModel();
  auto character = chosenCharacter();
  if (!model || !character) return;
  Json params = {{"name", name_->value()},
                 {"character_model_id", model->id},
                 {"items", options_ ? options_->items() : Json::object()},
                 {"flip", flip_->checked() ? 1 : 0}};
  // An update names the hero and leaves out the character, which is fixed when editing; a creation
  // names the character.
  if (hero_)
    params["hero_id"] = hero_->id;
  else
    params["character_id"] = character->id;
  std::weak_ptr<BasePage> weak = weak_from_this();
  Rpc::execute({.procedure = hero_ ? "hero.updateHero" : "hero.createHero",
                .params = params,
                .complete = [weak](RpcEvent& event) {
                  auto page = std::static_pointer_cast<EditHero>(weak.lock());
                  if (page && !page->gone()) page->saved(event.success, event.data, event.errors);
                }});
}

// The saving window is closed first, on success as on failure. A page asked for in redirect_ goes
// before the hero's profile, and a missing id is read as 0.
void EditHero::saved(bool success, const Json& data, const Json& errors) {
  closeSaving();
  if (!success) {
    MsgManager::warn(errorTexts(errors));
    return;
  }
  if (!redirect_.empty()) {
    LobbyPages::open(redirect_);
    return;
  }
  const int id = data.is_object() ? wholeNumberOf(data.value("id", Json(0))).value_or(0) : 0;
  // Until the hero's profile exists, the player's profile takes the saved hero's player there.
  if (!LobbyPages::open(PageNames::kHeroProfile, Params{{"heroId", id}}))
    LobbyPages::open(PageNames::kPlayerProfile);
}

// Needs the purchase hook and an existing hero; without them the tap has no effect. The hero is
// refreshed from the answer before unlock runs. unlock is called even if the hero is gone by then,
// since it checks for itself whether its row and options still live.
void EditHero::buySlot(std::function<void()> unlock) {
  auto& purchase = PurchaseHooks::hooks().buyInGold;
  if (!purchase || !hero_) return;
  std::weak_ptr<Hero> hero = hero_;
  const Json params = {{"service", kCustomizationService}, {"code", kCustomizationService}};
  purchase(hero_, params, [hero, unlock = std::move(unlock)](const Json& result) {
    if (auto held = hero.lock();
        held && result.is_object() && result.contains("hero") && result["hero"].is_object())
      held->setData(result["hero"]);
    unlock();
  });
}

void EditHero::back() {
  if (auto section = this->section()) section->goBack();
}

// The member is emptied before close runs, so a call back into this method during the closing
// finds nothing left to close.
void EditHero::closeLoading() {
  if (auto window = std::exchange(loading_, nullptr); window && !window->closed()) window->close();
}

void EditHero::closeSaving() {
  if (auto window = std::exchange(saving_, nullptr); window && !window->closed()) window->close();
}

// closing_ is set first: from here gone() is true, and answers or taps that arrive while the
// windows close are dropped.
void EditHero::closeContent() {
  closing_ = true;
  closeLoading();
  closeSaving();
  WindowPage::closeContent();
}

// The handlers of the option rows are switched off before the preview and the records are let go,
// and the base class comes last.
void EditHero::destroy() {
  closeLoading();
  closeSaving();
  if (pool_) pool_->destroy();
  pool_.reset();
  if (options_) options_->destroy();
  options_.reset();
  preview_.reset();
  hero_.reset();
  race_.reset();
  WindowPage::destroy();
}

}  // namespace qv
