/*
 * Shows one card in a tabbed window and reloads its combo list when a filter field changes.
 * configure builds in a fixed order: the skin, the filter fields, the combo store, then the tabs
 * that take the fields and the store, and last the request that fills the filters. Filter changes
 * reach the store through filterChanged; while a load runs they just set reloadPending_, which
 * loadEnded turns into one more load. Rows for both tabs come from the CardInfoRows hooks.
 * Callbacks that need the window hold it weakly and check that it is not destroyed before touching
 * it.
 */
#include "hud/info/CardInfoWindow.h"

#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/store/RpcStore.h"
#include "core/store/StoreEvent.h"
#include "game/card/Card.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/reference/ComboSize.h"
#include "game/reference/ComboType.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/info/CardInfoRows.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/content/ElasticPanel.h"
#include "ui/controls/ComboField.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/paging/PagingPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"
#include "ui/tabs/TabPanel.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
constexpr double kFilterWidth = 200;
constexpr double kFilterGap = 10;
constexpr const char* kScroller = "ScrollerVerticalLight";

// The scroll bar's own tree (its parts are its direct children).
std::shared_ptr<DisplayObjectContainer> lightScroller() {
  return std::dynamic_pointer_cast<DisplayObjectContainer>(UiSkins::instantiate(kScroller));
}

// The option "all": no value, so it filters nothing and goes out as null. The rows' names are
// the language's, by code, where it has them.
template <class Record>
Json filterOptions(const Json& rows) {
  // The "all" option comes first even when rows is not an array, so the list is never empty: two
  // row objects give three options, and entries that are not objects are dropped.
  Json options = Json::array({{{"name", ClipUtil::languageText("combo_item_all")}}});
  if (rows.is_array())
    for (const auto& row : rows)
      if (row.is_object()) {
        // The copy keeps the row's other fields, because the combo field reads its value from one
        // of them ("code" or "id"). Just the name is replaced, by the one the record type yields.
        Json option = row;
        option["name"] = Record(row).name;
        options.push_back(option);
      }
  return options;
}

// A placeholder shown from construction until filtersLoaded puts the real options in.
Json loadingOption() {
  return Json::array({{{"name", ClipUtil::languageText("progress_window_loading")}}});
}

// valueKey names the option field that becomes the filter's value. The label is read from "name",
// the field filterOptions fills in.
std::shared_ptr<ComboField> filter(const std::string& valueKey) {
  ComboField::Config config;
  config.mapping = ComboField::Mapping{.value = valueKey, .label = "name"};
  config.options = loadingOption();
  config.width = kFilterWidth;
  return ComboField::create(config);
}

// Null when there is no game manager or it has no hero, so the request still carries the key.
Json heroId() {
  auto manager = AppManager::managers().get<GameManager>();
  auto hero = manager ? manager->hero() : nullptr;
  return hero ? Json(hero->id) : Json(nullptr);
}

// A type filter's value is the type's id; text only when the server sent one.
Json typeValue(const std::string& value) {
  // Empty text, as for "all", becomes null. "12" is read to its end and becomes the number 12;
  // "12a" stops at the "a" and is passed on as text.
  if (value.empty()) return nullptr;
  char* end = nullptr;
  const long id = std::strtol(value.c_str(), &end, 10);
  return end && *end == '\0' ? Json(id) : Json(value);
}
}  // namespace

// A null card is accepted: the heading gets an empty name, the attribute tab has no rows and the
// requests send 0 as cardId.
std::shared_ptr<CardInfoWindow> CardInfoWindow::open(const std::shared_ptr<Card>& card) {
  Config config;
  config.card = card;
  auto window = make<CardInfoWindow>(config);
  window->doLayout();
  return window;
}

std::vector<std::shared_ptr<CardInfoWindow>> CardInfoWindow::openWindows() {
  return WindowStack::current().openWindowsOf<CardInfoWindow>();
}

void CardInfoWindow::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  // The given config is const, so the skin is set as the visual on a copy, which the base class
  // then receives.
  ModalWindow::Config own = config;
  own.visual = skin_;
  ModalWindow::configure(own);
  card_ = config.card;
  const std::string name = card_ ? card_->name : std::string();
  if (auto heading = SkinParts::find<TextField>(skin_, "heading"))
    ClipUtil::applyText(*heading, ClipUtil::languageText("card_info_window_heading", 0, {name}),
                        {.bold = true});
  // The window owns the controls and the store that keep these handlers. A strong pointer captured
  // in them would form a cycle, and the window would never be freed.
  std::weak_ptr<CardInfoWindow> weak = selfAs<CardInfoWindow>();
  if (auto cancel = SkinParts::find<SimpleButton>(skin_, "cancel")) {
    ClipUtil::applyButtonLabel(*cancel, "message_close_button", {.bold = true, .text = "Close"});
    bindings_.push_back(cancel->on(MouseEvent::kClick, [weak](MouseEvent&) {
      auto self = weak.lock();
      if (!self || self->destroyed() || self->closed()) return;
      UiContext::current().playClickSound();
      self->close();
    }));
  }
  // Both fields must exist before buildCombosTab runs, since it places them in its filter strip.
  comboSize_ = filter("code");
  comboType_ = filter("id");
  for (const auto& field : {comboSize_, comboType_})
    field->change([weak](ControlEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->filterChanged();
    });
  RpcStore::Config store;
  store.rpc = kCombosProcedure;
  // These parameters belong to the store itself, and the first load, which passes none of its own,
  // relies on them. The store must also exist before buildCombosList hands it to the paging panel.
  store.params = {{"cardId", card_ ? card_->id : 0}, {"heroId", heroId()}};
  comboStore_ = std::make_shared<RpcStore>(store);
  auto ended = [weak](StoreEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->loadEnded();
  };
  // An error ends a load just as data does, so a filter change that was waiting is sent in either
  // case.
  bindings_.push_back(comboStore_->on(StoreEvent::ON_DATA_RECEIVE, ended));
  bindings_.push_back(comboStore_->on(StoreEvent::ON_DATA_ERROR, ended));

  TabPanel::Config tabs;
  tabs.tabButton = "TabButtonLight";
  tabs.tabs = {{kParamsTab, "card_info_window_params_tab", buildParamsTab(), true},
               {kCombosTab, "card_info_window_combos_tab", buildCombosTab(), false}};
  tabs_ = TabPanel::create(tabs);
  setItem(tabs_);
  alignCenter();
  requestFilters();
}

// Makes one row for each attribute through the attributeRow hook, in the order of the JSON object.
// A number is cut to a whole one (3.7 becomes 3) and a value of another type counts as 0. With no
// hook the list stays empty, and an attribute for which the hook returns null is left out.
std::shared_ptr<Component> CardInfoWindow::buildParamsTab() {
  Layout::Items rows;
  const auto& make = CardInfoRows::hooks().attributeRow;
  const Json attributes = card_ ? card_->attributes : Json::object();
  if (make && attributes.is_object())
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
      if (auto row = make(it.key(), it.value().is_number() ? int(it.value().get<double>()) : 0))
        rows.push_back(row);
  attributeRows_ = rows;
  ListLayout::Config list;
  list.items = rows;
  list.marginInside = kComboGap;
  ScrollableLayout::Config scroll;
  scroll.item = ListLayout::create(list);
  scroll.scrollBar = lightScroller();
  Panel::Config frame;
  frame.item = ScrollableLayout::create(scroll);
  return ElasticLightRegion::create(frame);
}

// Puts the filter strip in a fixed-height region at the top and the paged combos in the centre.
// The tab panel's choice of this tab arrives as the "selectTab" callback, which starts the first
// load.
std::shared_ptr<Component> CardInfoWindow::buildCombosTab() {
  ListLayout::Config strip;
  strip.horizontal = true;
  strip.marginInside = kFilterGap;
  strip.items = {comboSize_, comboType_};
  Region::Config north;
  north.type = "north";
  north.height = UiConfig::PAGE_REGION_FILTER_HEIGHT() + UiConfig::WINDOW_CONTENT_MARGIN;
  north.item = ListLayout::create(strip);
  Region::Config center;
  center.type = "center";
  center.item = buildCombosList();
  RegionLayout::Config layout;
  layout.regions = {north, center};
  Panel::Config frame;
  frame.item = RegionLayout::create(layout);
  auto tab = ElasticLightRegion::create(frame);
  std::weak_ptr<CardInfoWindow> weak = selfAs<CardInfoWindow>();
  tab->callbackManager().bind("selectTab", Callback([weak] {
                                if (auto self = weak.lock(); self && !self->destroyed())
                                  self->firstShowOfCombos();
                              }));
  return tab;
}

std::shared_ptr<PagingPanel> CardInfoWindow::buildCombosList() {
  PagingPanel::Config paging;
  paging.store = comboStore_;
  paging.autoload = false;  // loaded when the tab is first chosen
  paging.pageSize = 1;
  paging.lightTheme = true;
  paging.scrollBar = lightScroller();
  // The hook is looked up each time an entry is made, not when the window is built. Its config
  // holds the combo under "combo" beside the two colours set below.
  paging.items.itemConstructor = [](const Params& config) -> std::shared_ptr<Component> {
    const auto& make = CardInfoRows::hooks().comboEntry;
    return make ? make(config) : nullptr;
  };
  paging.items.itemConfigParam = "combo";
  paging.items.itemConfig.set("headingColor", double(UiConfig::CONTROL_LABEL_DARK));
  paging.items.itemConfig.set("descriptionColor", double(UiConfig::CONTROL_TEXT_DARK));
  ListLayout::Config list;
  list.marginInside = kComboGap;
  paging.itemLayout = ListLayout::create(list);
  combosList_ = PagingPanel::create(paging);
  return combosList_;
}

// Only the first choice of the tab loads; later ones return at once and leave the list as it is.
// From here on filterChanged may send loads of its own.
void CardInfoWindow::firstShowOfCombos() {
  if (combosShown_ || !comboStore_) return;
  combosShown_ = true;
  comboStore_->load();
}

void CardInfoWindow::requestFilters() {
  std::weak_ptr<CardInfoWindow> weak = selfAs<CardInfoWindow>();
  Rpc::execute({.procedure = kFiltersProcedure,
                .params = {{"cardId", card_ ? card_->id : 0}},
                .success = [weak](RpcEvent& event) {
                  if (auto self = weak.lock(); self && !self->destroyed()) self->filtersLoaded(event.data);
                }});
}

// Swaps the loading placeholders for the real options. An answer that is not an object is ignored,
// and the fields keep what they have.
void CardInfoWindow::filtersLoaded(const Json& data) {
  if (!data.is_object()) return;
  comboSize_->setOptions(filterOptions<ComboSize>(data.value("comboSize", Json())));
  comboType_->setOptions(filterOptions<ComboType>(data.value("comboType", Json())));
}

// The size goes out as text and the type as a number where it reads as one: size "3" and type "12"
// give "3" and 12. A filter left on "all" gives null.
Json CardInfoWindow::filterParams() const {
  const std::string size = comboSize_ ? comboSize_->value() : std::string();
  return {{"cardId", card_ ? card_->id : 0},
          {"comboSize", size.empty() ? Json(nullptr) : Json(size)},
          {"comboTypeId", typeValue(comboType_ ? comboType_->value() : std::string())}};
}

void CardInfoWindow::filterChanged() {
  if (!combosShown_) return;  // the tab's first showing loads with the filters as they stand
  if (comboStore_->loading()) {
    // Several changes during one load leave a single flag, so three quick choices cause one more
    // load. That load reads the filters when it starts and therefore sends the last choice.
    reloadPending_ = true;
    return;
  }
  comboStore_->load(filterParams());
}

void CardInfoWindow::loadEnded() {
  if (!reloadPending_) return;
  // Cleared before the new load starts, so that a change made during that load can set it again.
  reloadPending_ = false;
  // After the list has taken this answer.
  std::weak_ptr<CardInfoWindow> weak = selfAs<CardInfoWindow>();
  Loop::main().defer([weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->comboStore_->load(self->filterParams());
  });
}

void CardInfoWindow::doSize() {
  // Fits the tabs to the area the skin draws for them; without a "region" part nothing is
  // stretched.
  if (item())
    if (auto region = SkinParts::findObject(skin_, "region")) item()->stretchOverRegion(region);
  ModalWindow::doSize();
}

void CardInfoWindow::render() {
  if (destroyed()) return;
  // openWindows returns a list of its own, so closing a window here does not disturb the loop.
  for (const auto& other : openWindows())
    if (other.get() != this) other->close();
  if (item()) item()->renderTo(skin_);
  // In a battle the bottom bar covers the window's lower edge: it keeps to the room above.
  if (BattleBottomBar::shown()) BattleBottomBar::fitAbove(*this);
  ModalWindow::render();
}

void CardInfoWindow::teardown() {
  // The subscriptions go first, so that destroying the store cannot call back into a window that
  // is being taken apart. The store is destroyed explicitly because others, such as the paging
  // panel, were handed the same pointer and dropping ours alone might not end it.
  bindings_.clear();
  if (comboStore_) comboStore_->destroy();
  comboStore_.reset();
  combosList_.reset();
  attributeRows_.clear();
  tabs_.reset();
  comboSize_.reset();
  comboType_.reset();
  card_.reset();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
