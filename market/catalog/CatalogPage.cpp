/*
 * Builds the catalog as tabs of paged lists, all described by the Tab records in tabList_. The
 * constructor fills in the fixed part of each record and creates the filter fields. displayPage
 * first requests the filter options as a batch, and filtersEnded then hands over to the base
 * class. makeWindow gives each tab its store before buildTab lays the tab out around it. From then
 * on a filter change collects the tab's parameters again and reloads its store.
 */
#include "market/catalog/CatalogPage.h"

#include <algorithm>
#include <functional>

#include "core/net/RpcEvent.h"
#include "core/net/RpcPool.h"
#include "core/store/RpcStore.h"
#include "market/catalog/CatalogAchievement.h"
#include "market/catalog/CatalogCard.h"
#include "market/catalog/CatalogCombo.h"
#include "market/catalog/CatalogFilters.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/Button.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/ControlEvent.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/paging/PagingPanel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {

// The constructor sets everything up to the filters, and entry; makeWindow adds store and params,
// and buildTab adds list. Until then those are empty. The achievements tab has no filters and
// never gets params.
struct CatalogPage::Tab {
  std::string id;
  std::string label;
  std::string rowKey;
  int pageSize = 10;
  std::vector<std::shared_ptr<ComboField>> filters;
  std::function<Json()> params;
  std::function<std::shared_ptr<Component>(const Params&)> entry;
  std::shared_ptr<RpcStore> store;
  std::shared_ptr<PagingPanel> list;
};

namespace {
// Makes the factory for a tab's entries. The member pointer says which Config field receives the
// row, so one template serves cards, combos and achievements. The key has to equal the tab's
// rowKey, which buildTab gives the paging panel as the name of the item's parameter.
template <class Entry>
std::function<std::shared_ptr<Component>(const Params&)> entryOf(Json Entry::Config::*row, const char* key) {
  return [row, key](const Params& given) -> std::shared_ptr<Component> {
    typename Entry::Config config;
    config.*row = given.getJson(key);
    return Entry::create(config);
  };
}

// Phones show one entry a page, swiped sideways.
int pageSize(int desktop) {
  return UiContext::current().device().isMobile() ? 1 : desktop;
}
}  // namespace

CatalogPage::CatalogPage(const Config& config) : WindowPage(config) {
  auto cards = std::make_shared<Tab>();
  cards->id = kCardsTab;
  cards->label = "catalog_cards_tab";
  cards->rowKey = "card";
  cards->pageSize = pageSize(10);
  cards->filters = {makeFilter("cardClass", "id"), makeFilter("race", "id"),
                    makeFilter("characterClass", "id")};
  cards->entry = entryOf<CatalogCard>(&CatalogCard::Config::card, "card");
  auto combos = std::make_shared<Tab>();
  combos->id = kCombosTab;
  combos->label = "catalog_combos_tab";
  combos->rowKey = "combo";
  combos->pageSize = pageSize(5);
  // Sizes take their value from code, types from id. The key for types must stay id, because the
  // all choice that CatalogFilters puts in front of them carries its null under that key.
  combos->filters = {makeFilter("comboSize", "code"), makeFilter("comboType", "id")};
  combos->entry = entryOf<CatalogCombo>(&CatalogCombo::Config::combo, "combo");
  auto achievements = std::make_shared<Tab>();
  achievements->id = kAchievementsTab;
  achievements->label = "catalog_achievements_tab";
  achievements->rowKey = "achievement";
  achievements->pageSize = pageSize(10);
  achievements->entry = entryOf<CatalogAchievement>(&CatalogAchievement::Config::achievement, "achievement");
  tabList_ = {cards, combos, achievements};
}

CatalogPage::~CatalogPage() = default;

std::shared_ptr<ComboField> CatalogPage::makeFilter(const std::string& field, const std::string& valueKey) {
  ComboField::Config config;
  config.mapping = ComboField::Mapping{.value = valueKey, .label = "name"};
  // Three fields side by side fit the tab on the narrowest stage.
  const double fitting = (UiContext::current().stageWidth() - kWindowChrome) / 3 - kFilterGap;
  // kFilterWidth is the upper limit; a narrow stage makes the fields smaller.
  config.width = std::min(kFilterWidth, fitting);
  auto combo = ComboField::create(config);
  if (combo->skin()) combo->skin()->setName(field + "Filter");
  // The same field is held here by name and in its tab's filters: the name serves reading values
  // and setting options, the tab's list serves layout and change events.
  fields_[field] = combo;
  return combo;
}

// Gives null for an unknown name. filtersLoaded uses the result unchecked, so the names there have
// to match those the constructor passes to makeFilter.
std::shared_ptr<ComboField> CatalogPage::filter(const std::string& field) const {
  auto found = fields_.find(field);
  return found != fields_.end() ? found->second : nullptr;
}

Json CatalogPage::cardParams() const {
  auto value = [this](const char* field) {
    auto combo = filter(field);
    // A missing field is treated like an empty one and sent as null.
    return CatalogFilters::sent(combo ? combo->value() : std::string());
  };
  return {{"cardClassId", value("cardClass")},
          {"raceId", value("race")},
          {"characterClasId", value("characterClass")}};
}

Json CatalogPage::comboParams() const {
  auto value = [this](const char* field) {
    auto combo = filter(field);
    return CatalogFilters::sent(combo ? combo->value() : std::string());
  };
  return {{"comboSize", value("comboSize")}, {"comboTypeId", value("comboType")}};
}

// Null for an unknown tab, and also for a known one before makeWindow or after destroy.
std::shared_ptr<RpcStore> CatalogPage::store(const std::string& tab) const {
  for (const auto& each : tabList_)
    if (each->id == tab) return each->store;
  return nullptr;
}

std::shared_ptr<PagingPanel> CatalogPage::list(const std::string& tab) const {
  for (const auto& each : tabList_)
    if (each->id == tab) return each->list;
  return nullptr;
}

void CatalogPage::displayPage() {
  // Answers can arrive after the page has gone. The weak pointer covers a freed page, and the
  // destroyed() check one that is still held somewhere but already torn down.
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto page = [weak]() -> std::shared_ptr<CatalogPage> {
    auto self = std::static_pointer_cast<CatalogPage>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  // Tags each answer with its procedure, so that filtersLoaded can serve both requests and tell
  // them apart.
  auto loaded = [page](const char* procedure) {
    return [page, procedure](RpcEvent& event) {
      if (auto self = page()) self->filtersLoaded(procedure, event.data);
    };
  };
  RpcPool::Config batch;
  batch.rpcs = {{.procedure = kCardFilters, .success = loaded(kCardFilters)},
                {.procedure = kComboFilters, .success = loaded(kComboFilters)}};
  batch.complete = [page](RpcEvent&) {
    if (auto self = page()) self->filtersEnded();
  };
  progress_ = ProgressWindow::create();
  progress_->doLayout();
  // Held as a member because the answers come after this method returns; filtersEnded and destroy
  // both release the batch through it.
  filterBatch_ = RpcPool::create(std::move(batch));
  filterBatch_->request();
}

void CatalogPage::filtersLoaded(const std::string& procedure, const Json& data) {
  // An answer of another shape leaves the fields with the options they have.
  if (!data.is_object()) return;
  // A missing key yields null, which CatalogFilters reads as no rows: races then still offers all
  // and common, while the card classes come out empty.
  auto rows = [&data](const char* key) { return data.value(key, Json()); };
  if (procedure == kCardFilters) {
    filter("cardClass")->setOptions(CatalogFilters::cardClasses(rows("cardClass")));
    filter("race")->setOptions(CatalogFilters::races(rows("race")));
    filter("characterClass")->setOptions(CatalogFilters::characterClasses(rows("characterClass")));
  } else {
    filter("comboSize")->setOptions(CatalogFilters::comboSizes(rows("comboSize")));
    filter("comboType")->setOptions(CatalogFilters::comboTypes(rows("comboType")));
  }
}

void CatalogPage::filtersEnded() {
  closeProgress();
  if (filterBatch_) filterBatch_->destroy();
  filterBatch_.reset();
  // The base's displayPage waits until here, so the filter options are in place before the page is
  // shown.
  WindowPage::displayPage();
}

std::shared_ptr<RpcStore> CatalogPage::makeStore(const char* procedure, const Json& params) {
  RpcStore::Config config;
  config.rpc = procedure;
  config.params = params;
  // A filter change can start a load while an earlier one is still running, the case this setting
  // is for.
  config.latestWins = true;
  return std::make_shared<RpcStore>(config);
}

std::shared_ptr<Window> CatalogPage::makeWindow() {
  // The indexes follow the order in which the constructor lists the tabs: 0 cards, 1 combos, 2
  // achievements. Reordering tabList_ means changing them here too.
  tabList_[0]->store = makeStore(kCardsList, cardParams());
  // Captures the page without owning it. The change handler calls this only after locking a live
  // page, and destroy clears it.
  tabList_[0]->params = [this] { return cardParams(); };
  tabList_[1]->store = makeStore(kCombosList, comboParams());
  tabList_[1]->params = [this] { return comboParams(); };
  tabList_[2]->store = makeStore(kAchievementsList, Json::object());
  TabbedWindow::Config config;
  tabs_ = TabbedWindow::create(config);
  tabs_->keepClearOfLobbyBar();
  for (const auto& tab : tabList_) {
    tabs_->addTab(tab->id, ClipUtil::languageText(tab->label), tab->id == kCardsTab);
    // buildTab copies tab->store into the paging panel's config, so the stores have to be set
    // before this loop.
    tabs_->addContent(tab->id, buildTab(*tab));
    if (auto trigger = tabs_->cards()->getTrigger(tab->id); trigger && trigger->graphic())
      trigger->graphic()->setName(tab->id + "Tab");
  }
  return tabs_;
}

// Header, the tab's filters side by side, and its framed paged list, which loads its store when
// first drawn: so each list is asked for on the first showing of its tab.
std::shared_ptr<Component> CatalogPage::buildTab(Tab& tab) {
  std::vector<Region::Config> regions;
  WindowHeader::Config header;
  header.header = ClipUtil::languageText(tab.label);
  Region::Config north;
  north.type = "north";
  north.height = UiConfig::PAGE_REGION_HEADER_HEIGHT;
  north.item = WindowHeader::create(header);
  regions.push_back(north);
  if (!tab.filters.empty()) {
    ListLayout::Config strip;
    strip.horizontal = true;
    strip.middle = true;
    strip.marginInside = kFilterGap;
    std::weak_ptr<BasePage> weak = weak_from_this();
    for (const auto& field : tab.filters) {
      strip.items.push_back(field);
      // Captures the tab's id, not the record, and looks the record up when the change comes, when
      // its store may already be gone.
      field->change([weak, id = tab.id](ControlEvent&) {
        auto self = std::static_pointer_cast<CatalogPage>(weak.lock());
        if (!self || self->destroyed()) return;
        // params reads every field of the tab afresh, so choosing a race also sends the card class
        // chosen before.
        for (const auto& each : self->tabList_)
          if (each->id == id && each->store && each->params) each->store->load(each->params());
      });
    }
    Region::Config filters;
    filters.type = "north";
    filters.height = UiConfig::PAGE_REGION_FILTER_HEIGHT() + UiConfig::WINDOW_CONTENT_MARGIN;
    filters.item = ListLayout::create(strip);
    regions.push_back(filters);
  }
  PagingPanel::Config paging;
  paging.store = tab.store;
  paging.pageSize = tab.pageSize;
  paging.lightTheme = true;
  paging.items.itemConstructor = tab.entry;
  paging.items.itemConfigParam = tab.rowKey;
  ListLayout::Config entries;
  entries.marginInside = kFilterGap;
  paging.itemLayout = ListLayout::create(entries);
  // Written through the reference into the page's own record, which is where list() finds it.
  tab.list = PagingPanel::create(paging);
  if (tab.list->graphic()) tab.list->graphic()->setName(tab.id + "List");
  Panel::Config frame;
  frame.item = tab.list;
  Region::Config center;
  center.type = "center";
  center.item = ElasticLightRegion::create(frame);
  regions.push_back(center);
  RegionLayout::Config layout;
  layout.regions = regions;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  return RegionLayout::create(layout);
}

void CatalogPage::closeProgress() {
  // The member is emptied before close() runs, so a second call finds nothing to close.
  // filtersEnded and destroy can therefore both call this.
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
}

void CatalogPage::destroy() {
  closeProgress();
  if (auto batch = std::exchange(filterBatch_, nullptr)) batch->destroy();
  // The records stay in tabList_ but lose their contents, so store() and list() return null
  // afterwards. Clearing params also drops the lambdas that hold a bare pointer to this page.
  for (const auto& tab : tabList_) {
    if (tab->store) tab->store->destroy();
    tab->store.reset();
    tab->list.reset();
    tab->filters.clear();
    tab->params = nullptr;
  }
  fields_.clear();
  tabs_.reset();
  WindowPage::destroy();
}

}  // namespace qv
