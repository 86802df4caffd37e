/*
 * Builds the market window and links its parts. Every tab gets a hero selector, and the tabs that
 * show lists get stores with grids over them, kept in maps by name. A choice in a selector comes
 * back through heroChosen, which reloads the lists that depend on the hero or hands the hero to
 * the gamble deck. A tile's press goes to the shared MarketOffers, which asks the page for the
 * tab's selector. makeWindow has to create the offers before any grid, since the grids take a weak
 * pointer to them.
 */
#include "market/store/MarketPage.h"

#include "core/store/RpcStore.h"
#include "game/hero/HeroChooser.h"
#include "game/records/Hero.h"
#include "market/gamble/GambleDeck.h"
#include "market/store/CustomizeHeroMarketButton.h"
#include "market/store/GamblePromoCard.h"
#include "market/store/MarketCard.h"
#include "market/store/MarketCardPack.h"
#include "market/store/MarketCardStoreFilter.h"
#include "market/store/MarketGrid.h"
#include "market/store/MarketOffers.h"
#include "market/store/MarketPremiumSet.h"
#include "market/store/MarketRowsFilter.h"
#include "market/store/MarketTrainingPack.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiConfig.h"
#include "ui/button/Button.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/data/MatrixPanel.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/RegionAt.h"
#include "ui/layout/RegionLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/tabs/TabPanel.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {

namespace {
struct TabSpec {
  const char* id;
  const char* label;
};
// The order of this table is the order in which makeWindow adds the tabs.
constexpr TabSpec kTabs[] = {{MarketPage::kPacksTab, "market_packs_tab"},
                             {MarketPage::kCardsTab, "market_packs_tab_cards"},
                             {MarketPage::kTrainingTab, "market_training_tab"},
                             {MarketPage::kOutfitTab, "market_outfit_tab"},
                             {MarketPage::kGambleTab, "market_gamble_tab"}};

const char* labelOf(const std::string& tab) {
  for (const auto& spec : kTabs)
    if (tab == spec.id) return spec.label;
  // Reached only for an id outside kTabs; the callers here pass ids from the table.
  return "";
}

std::shared_ptr<Component> header(const std::string& tab) {
  WindowHeader::Config config;
  config.header = ClipUtil::languageText(labelOf(tab));
  config.gradient = true;
  return WindowHeader::create(config);
}

std::shared_ptr<Component> framed(std::shared_ptr<Component> item) {
  Panel::Config frame;
  frame.item = std::move(item);
  return ElasticLightRegion::create(frame);
}

// A MarketOffers method for one concrete tile type, so that pressed can be given
// &MarketOffers::cardPack and the like.
template <class Tile>
using Reaction = void (MarketOffers::*)(Tile&);

// The page's reaction to a tile's press, while the page's offers live.
template <class Tile, class Base>
std::function<void(Base&)> pressed(const std::weak_ptr<MarketOffers>& offers, Reaction<Tile> reaction) {
  // Base is the tile type that the config's press callback declares, Tile the one the reaction
  // takes; the cast joins the two, and a tile of another type is ignored. The tiles do not keep
  // the offers alive, but the lock does so until the reaction returns, even if the press ends in
  // the page's destroy.
  return [offers, reaction](Base& tile) {
    auto held = offers.lock();
    auto* own = dynamic_cast<Tile*>(&tile);
    if (held && own) ((*held).*reaction)(*own);
  };
}
}  // namespace

MarketPage::MarketPage(const Config& config) : WindowPage(config) {
  const std::string tab = params().getString("tab");
  activateTab_ = tab.empty() ? kPacksTab : tab;
}

MarketPage::~MarketPage() = default;

std::shared_ptr<HeroChooser> MarketPage::heroList(const std::string& tab) const {
  // Uses find because operator[] would add an empty entry for an unknown tab.
  auto found = heroLists_.find(tab);
  return found != heroLists_.end() ? found->second : nullptr;
}

// Grids and stores share their names: the tab id, except on the cards tab, where they stand under
// kHeroicCards and kOtherCards. So grid(kCardsTab) gives null, and the gamble tab has neither.
std::shared_ptr<MatrixPanel> MarketPage::grid(const std::string& name) const {
  auto found = grids_.find(name);
  return found != grids_.end() ? found->second : nullptr;
}

std::shared_ptr<RpcStore> MarketPage::store(const std::string& name) const {
  auto found = stores_.find(name);
  return found != stores_.end() ? found->second : nullptr;
}

std::shared_ptr<HeroChooser> MarketPage::makeChooser(const std::string& tab) {
  // The page owns the selector, so the selector's callback must hold the page weakly; a strong
  // pointer could keep both alive for good.
  std::weak_ptr<BasePage> weak = weak_from_this();
  HeroChooser::Config config;
  // The first tab's selector loads once the window has opened, the others when first shown.
  config.loadOnRender = tab != activateTab_;
  config.heroChange = [weak, tab](const std::shared_ptr<Hero>& hero) {
    // The page may still be held by someone after its destroy, so a successful lock is not enough
    // and destroyed is asked as well.
    auto self = std::static_pointer_cast<MarketPage>(weak.lock());
    if (self && !self->destroyed()) self->heroChosen(tab, hero);
  };
  auto chooser = HeroChooser::create(config);
  if (chooser) heroLists_[tab] = chooser;
  return chooser;
}

std::shared_ptr<RpcStore> MarketPage::makeStore(const std::string& name, const char* call, bool heroLists,
                                                bool cards) {
  // A call with a colon is set as the store's action, one without as its rpc:
  // "market.card:getCards" is an action, "market.getCardPacks" an rpc.
  RpcStore::Config config;
  (std::string(call).find(':') != std::string::npos ? config.action : config.rpc) = call;
  // A hero's lists keep to the latest hero asked for.
  config.latestWins = heroLists;
  // Each store needs a filter of its own, as MarketRowsFilter keeps the rows of the list it is
  // working on.
  if (cards)
    config.filter = std::make_shared<MarketCardStoreFilter>();
  else
    config.filter = std::make_shared<MarketRowsFilter>();
  auto made = std::make_shared<RpcStore>(config);
  stores_[name] = made;
  return made;
}

// The packs and training lists do not depend on the hero; the outfits do.
std::shared_ptr<RpcStore> MarketPage::makeListStore(const std::string& tab) {
  if (tab == kPacksTab) return makeStore(tab, kCardPacksCall, false, false);
  if (tab == kTrainingTab) return makeStore(tab, kTrainingPacksCall, false, false);
  // Only the outfits get this far: makeWindow builds the cards and the gamble tab by other ways.
  return makeStore(tab, kOutfitsCall, true, false);
}

std::shared_ptr<MatrixPanel> MarketPage::makeGrid(const std::string& name, std::shared_ptr<RpcStore> store) {
  // If offers_ were still empty here, this pointer would never lock and each press on the grid's
  // tiles would do nothing.
  std::weak_ptr<MarketOffers> offers = offers_;
  MarketGrid::Spec spec;
  spec.name = name + "Grid";
  spec.store = std::move(store);
  // Fixes the height and returns the builder of the gamble card: 120 for the packs, 150 for both
  // card lists. The builder ignores the row count it is given.
  auto promo = [offers](double height) {
    return [offers, height](int) -> std::shared_ptr<Component> {
      MarketTile::Config config;
      config.height = height;
      config.press = pressed<MarketTile, MarketTile>(offers, &MarketOffers::gamblePromo);
      return GamblePromoCard::create(config);
    };
  };
  if (name == kPacksTab) {
    spec.rowKey = "cardPack";
    spec.tile = [offers](const Params& row) -> std::shared_ptr<Component> {
      MarketCardPack::Config config;
      config.cardPack = row.getJson("cardPack");
      config.press = pressed<MarketCardPack, MarketTile>(offers, &MarketOffers::cardPack);
      auto tile = MarketCardPack::create(config);
      // The id comes from the record the tile has made of the row, so the name can be set only
      // after create; id 7 gives "cardPack7".
      if (tile->graphic()) tile->graphic()->setName("cardPack" + std::to_string(tile->cardPack->id));
      return tile;
    };
    spec.after = promo(kPacksPromoHeight);
  } else if (name == kTrainingTab) {
    spec.rowKey = "trainingPack";
    spec.tile = [offers](const Params& row) -> std::shared_ptr<Component> {
      MarketTrainingPack::Config config;
      config.trainingPack = row.getJson("trainingPack");
      config.press = pressed<MarketTrainingPack, MarketTile>(offers, &MarketOffers::trainingPack);
      auto tile = MarketTrainingPack::create(config);
      if (tile->graphic()) tile->graphic()->setName("trainingPack" + std::to_string(tile->trainingPack->id));
      return tile;
    };
  } else if (name == kOutfitTab) {
    spec.rowKey = "premiumSet";
    // The outfit call needs a hero's id, so the first load comes from heroChosen and not from the
    // grid.
    spec.autoload = false;
    spec.tile = [offers](const Params& row) -> std::shared_ptr<Component> {
      MarketPremiumSet::Config config;
      config.premiumSet = row.getJson("premiumSet");
      config.press = pressed<MarketPremiumSet, MarketTile>(offers, &MarketOffers::premiumSet);
      return MarketPremiumSet::create(config);
    };
    spec.after = [offers](int rows) -> std::shared_ptr<Component> {
      // The button to the appearance editor stands in for missing outfits: it is made for 0 rows,
      // and from 1 row on there is none.
      if (rows > 0) return nullptr;
      MarketTile::Config config;
      // A plain lambda instead of pressed, because customizeHero takes no tile.
      config.press = [offers](MarketTile&) {
        if (auto held = offers.lock()) held->customizeHero();
      };
      return CustomizeHeroMarketButton::create(config);
    };
  } else {
    // Both card lists end up here, since cardsContent passes kHeroicCards or kOtherCards and not a
    // tab id.
    spec.clearOnLoad = true;
    spec.tile = [offers](const Params& row) -> std::shared_ptr<Component> {
      MarketCard::Config config;
      config.row = row.toJson();
      // MarketCard declares its press callback with its own type, so Base is MarketCard here and
      // not MarketTile. A swipe is handled by the tile itself and does not go through the offers.
      config.press = pressed<MarketCard, MarketCard>(offers, &MarketOffers::card);
      config.swiped = [](MarketCard& tile) { tile.zoomCard(); };
      auto tile = MarketCard::create(config);
      if (tile->graphic()) tile->graphic()->setName("marketCard" + std::to_string(tile->card_id));
      return tile;
    };
    spec.after = promo(kCardsPromoHeight);
  }
  auto made = MarketGrid::create(spec);
  grids_[name] = made;
  return made;
}

std::shared_ptr<Component> MarketPage::tabContent(const std::string& tab, std::shared_ptr<Component> centre) {
  // Registers the selector in heroLists_ too, so this runs once per tab: a second run would
  // replace the selector that opened and the offers look up.
  auto chooser = makeChooser(tab);
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  layout.regions = {regionAt("north", {}, UiConfig::PAGE_REGION_HEADER_HEIGHT, header(tab)),
                    regionAt("west", HeroChooser::kRegionWidth, {}, chooser ? chooser->view() : nullptr),
                    regionAt("center", {}, {}, std::move(centre))};
  return RegionLayout::create(layout);
}

// The header stands above the selector; the centre holds the two sub-tabs of single cards.
std::shared_ptr<Component> MarketPage::cardsContent() {
  auto chooser = makeChooser(kCardsTab);
  RegionLayout::Config west;
  west.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  west.regions = {regionAt("north", {}, UiConfig::PAGE_REGION_HEADER_HEIGHT, header(kCardsTab)),
                  regionAt("center", {}, {}, chooser ? chooser->view() : nullptr)};
  // Each list has its own store and grid; a hero choice loads both, whichever sub-tab is showing.
  auto heroic = makeGrid(kHeroicCards, makeStore(kHeroicCards, kHeroicCardsCall, true, true));
  auto other = makeGrid(kOtherCards, makeStore(kOtherCards, kOtherCardsCall, true, true));
  TabPanel::Config tabs;
  tabs.tabs = {
      {kHeroicCards, ClipUtil::languageText("market_packs_tab_heroic_cards"), MarketGrid::framed(heroic),
       true},
      {kOtherCards, ClipUtil::languageText("market_packs_tab_other_cards"), MarketGrid::framed(other)}};
  cardTabs_ = TabPanel::create(tabs);
  // The names follow the ids exactly, including their case: "heroic_CardsTab" and
  // "other_cardsTab".
  for (const char* id : {kHeroicCards, kOtherCards})
    if (auto trigger = cardTabs_->getTrigger(id); trigger && trigger->graphic())
      trigger->graphic()->setName(std::string(id) + "Tab");
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  layout.regions = {regionAt("west", HeroChooser::kRegionWidth, {}, RegionLayout::create(west)),
                    regionAt("center", {}, {}, cardTabs_)};
  return RegionLayout::create(layout);
}

std::shared_ptr<Window> MarketPage::makeWindow() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Gives the page while it is usable, else null. The callbacks below share it, as they may run
  // after the page's destroy.
  auto page = [weak]() -> std::shared_ptr<MarketPage> {
    auto self = std::static_pointer_cast<MarketPage>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  // The offers know the page only through these two functions: one finds a tab's selector, the
  // other switches to the gamble.
  offers_ = std::make_shared<MarketOffers>(
      [page](const std::string& tab) -> std::shared_ptr<HeroChooser> {
        auto self = page();
        return self ? self->heroList(tab) : nullptr;
      },
      [page] {
        if (auto self = page()) self->gotoGamble();
      });
  TabbedWindow::Config config;
  config.onOpen = Callback([page] {
    if (auto self = page()) self->opened();
  });
  window_ = TabbedWindow::create(config);
  window_->keepClearOfLobbyBar();
  // Has to exist before the loop, which frames it as the gamble tab's content.
  gambleDeck_ = GambleDeck::create();
  for (const auto& spec : kTabs) {
    std::shared_ptr<Component> content;
    // Both ids are char pointers; making one a string compares their text and not their addresses.
    if (spec.id == std::string(kCardsTab))
      content = cardsContent();
    else if (spec.id == std::string(kGambleTab))
      content = tabContent(spec.id, framed(gambleDeck_));
    else
      content = tabContent(spec.id, MarketGrid::framed(makeGrid(spec.id, makeListStore(spec.id))));
    // The tab flagged here as active is also the one whose selector opened loads.
    window_->addTab(spec.id, ClipUtil::languageText(spec.label), spec.id == activateTab_);
    window_->addContent(spec.id, content);
    if (auto trigger = window_->cards()->getTrigger(spec.id); trigger && trigger->graphic())
      trigger->graphic()->setName(std::string(spec.id) + "Tab");
  }
  return window_;
}

void MarketPage::opened() {
  // This selector was made with loadOnRender off, so its heroes are asked for here.
  if (auto chooser = heroList(activateTab_)) chooser->load();
}

void MarketPage::heroChosen(const std::string& tab, const std::shared_ptr<Hero>& hero) {
  // Without a hero there is no id to ask with, and the lists stay as they are.
  if (!hero) return;
  const Json params = {{"heroId", hero->id}};
  // A choice on the packs or training tab matches no branch and loads nothing; it counts only when
  // the offers ask for that tab's hero.
  if (tab == kCardsTab) {
    for (const char* list : {kHeroicCards, kOtherCards})
      if (auto cards = store(list)) cards->load(params);
  } else if (tab == kOutfitTab) {
    if (auto outfits = store(kOutfitTab)) outfits->load(params);
  } else if (tab == kGambleTab && gambleDeck_) {
    gambleDeck_->setHero(hero);
  }
}

void MarketPage::gotoGamble() {
  if (window_) window_->selectTab(kGambleTab);
}

void MarketPage::destroy() {
  // The grids were given the stores as well, so clearing the map alone might not end them; each is
  // destroyed first.
  for (auto& [name, each] : stores_) each->destroy();
  stores_.clear();
  grids_.clear();
  heroLists_.clear();
  cardTabs_.reset();
  gambleDeck_.reset();
  // Once the offers are gone, the weak pointers in the tiles' callbacks no longer lock, and a late
  // press does nothing.
  offers_.reset();
  window_.reset();
  WindowPage::destroy();
}

}  // namespace qv
