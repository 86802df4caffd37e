#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/section/PageNames.h"
#include "ui/window/WindowPage.h"

namespace qv {

class Component;
class GambleDeck;
class Hero;
class HeroChooser;
class MarketOffers;
class MatrixPanel;
class RpcStore;
class TabPanel;
class TabbedWindow;

// The market, for one of the player's heroes chosen on each of its five tabs: card packs, single
// cards (the hero's own and the others, in two sub-tabs), training packs, outfit sets and the
// gamble. Each tab has its selector, which loads the heroes once the tab is first shown (the
// first tab's once the window has opened); each grid asks for its list when first drawn, the
// hero's lists again at every hero choice on their tab. A hero changed while its list loads is
// asked for once that load ends, and the older answer is dropped, so a list always belongs to
// the hero that Buy uses.
class MarketPage : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kMarketPage;
  static constexpr const char* kPacksTab = "packs";
  static constexpr const char* kCardsTab = "cards";
  static constexpr const char* kTrainingTab = "training";
  static constexpr const char* kOutfitTab = "outfit";
  static constexpr const char* kGambleTab = "gamble";
  static constexpr const char* kHeroicCards = "heroic_Cards";
  static constexpr const char* kOtherCards = "other_cards";
  static constexpr const char* kCardPacksCall = "market.getCardPacks";
  static constexpr const char* kHeroicCardsCall = "market.card:getCards";
  static constexpr const char* kOtherCardsCall = "market.card:getCardsForSale";
  static constexpr const char* kTrainingPacksCall = "market.getTrainingPacks";
  static constexpr const char* kOutfitsCall = "market.getCustomizationPremiumSets";
  static constexpr double kPacksPromoHeight = 120;
  static constexpr double kCardsPromoHeight = 150;

  explicit MarketPage(const Config& config);
  ~MarketPage() override;

  void destroy() override;

  const std::string& activateTab() const { return activateTab_; }
  const std::shared_ptr<TabbedWindow>& tabs() const { return window_; }
  std::shared_ptr<HeroChooser> heroList(const std::string& tab) const;
  std::shared_ptr<MatrixPanel> grid(const std::string& name) const;
  std::shared_ptr<RpcStore> store(const std::string& name) const;
  const std::shared_ptr<TabPanel>& cardTabs() const { return cardTabs_; }
  const std::shared_ptr<GambleDeck>& gambleDeck() const { return gambleDeck_; }
  void gotoGamble();

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  std::shared_ptr<HeroChooser> makeChooser(const std::string& tab);
  std::shared_ptr<RpcStore> makeStore(const std::string& name, const char* call, bool heroLists, bool cards);
  std::shared_ptr<RpcStore> makeListStore(const std::string& tab);
  std::shared_ptr<MatrixPanel> makeGrid(const std::string& name, std::shared_ptr<RpcStore> store);
  std::shared_ptr<Component> tabContent(const std::string& tab, std::shared_ptr<Component> centre);
  std::shared_ptr<Component> cardsContent();
  void heroChosen(const std::string& tab, const std::shared_ptr<Hero>& hero);
  void opened();

  std::string activateTab_;
  std::shared_ptr<TabbedWindow> window_;
  std::map<std::string, std::shared_ptr<HeroChooser>> heroLists_;
  std::map<std::string, std::shared_ptr<MatrixPanel>> grids_;
  std::map<std::string, std::shared_ptr<RpcStore>> stores_;
  std::shared_ptr<TabPanel> cardTabs_;
  std::shared_ptr<GambleDeck> gambleDeck_;
  std::shared_ptr<MarketOffers> offers_;
};

}  // namespace qv
