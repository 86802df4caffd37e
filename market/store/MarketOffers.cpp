/*
 * Carries out what happens when a market tile is pressed. Most offers first open an explaining
 * popup whose button starts the purchase, while a premium set goes straight to the purchase
 * window. The purchase paths share heroOf, which looks up the buyer for the tab, and split into a
 * gold and a credit window. A completed purchase may then place received cards or open the hero
 * editor.
 */
#include "market/store/MarketOffers.h"

#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/card/Card.h"
#include "game/hero/HeroChooser.h"
#include "game/records/Hero.h"
#include "market/purchase/PurchaseWindow.h"
#include "market/purchase/PurchaseWindowSmall.h"
#include "market/store/GamblePromoCard.h"
#include "market/store/MarketCard.h"
#include "market/store/MarketCardPack.h"
#include "market/store/MarketPremiumSet.h"
#include "market/store/MarketServicePopup.h"
#include "market/store/MarketTrainingPack.h"
#include "market/store/ReceivedCards.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// These ids are handed to the chooser callback, which has to recognise them to return the hero
// chooser of the right tab.
constexpr const char* kPacksTab = "packs";
constexpr const char* kCardsTab = "cards";
constexpr const char* kTrainingTab = "training";
constexpr const char* kOutfitTab = "outfit";

// The popup is anchored to the tile's graphic; the buy action runs only if the player goes on from
// the popup.
void explain(MarketTile& tile, const std::string& description, std::function<void()> buy) {
  MarketServicePopup::Config popup;
  popup.target = PopupTarget(tile.graphic());
  popup.description = description;
  popup.purchase = std::move(buy);
  MarketServicePopup::open(popup);
}
}  // namespace

MarketOffers::MarketOffers(Chooser chooser, std::function<void()> gotoGamble)
    : chooser_(std::move(chooser)), gotoGamble_(std::move(gotoGamble)) {}

// The optional argument fills the text's placeholder: training packs pass their experience, cards
// their price, and card packs nothing, which leaves the list empty.
std::string MarketOffers::serviceText(const std::string& code, const Json& argument) {
  std::vector<Json> chunks;
  if (!argument.is_null()) chunks.push_back(argument);
  return ClipUtil::languageText("service", Json::array({code, 0}), chunks);
}

// Returns null when there is no chooser or its check of the selected hero fails; both buying
// methods then stop without opening a window.
std::shared_ptr<Hero> MarketOffers::heroOf(const std::string& tab) const {
  auto chooser = chooser_ ? chooser_(tab) : nullptr;
  if (!chooser || !chooser->checkSelectedHero()) return nullptr;
  return chooser->hero();
}

void MarketOffers::cardPack(MarketCardPack& tile) {
  const std::string code = tile.cardPack ? tile.cardPack->code : std::string();
  std::weak_ptr<MarketOffers> weak = weak_from_this();
  // The code is copied because the tile may be gone by the time the player buys. The hero is
  // looked up only at that moment, so a change of hero while the popup is open counts.
  explain(tile, serviceText(code), [weak, code] {
    if (auto self = weak.lock())
      self->buyInGold(kPacksTab, {{"service", kCardPackService}, {"code", code}}, true);
  });
}

void MarketOffers::trainingPack(MarketTrainingPack& tile) {
  if (!tile.trainingPack) return;
  const std::string code = tile.trainingPack->code;
  std::weak_ptr<MarketOffers> weak = weak_from_this();
  explain(tile, serviceText(code, tile.trainingPack->exp), [weak, code] {
    // No cards come from a training pack, so the last argument is false and no completion step is
    // set.
    if (auto self = weak.lock())
      self->buyInGold(kTrainingTab, {{"service", kTrainingPackService}, {"code", code}}, false);
  });
}

void MarketOffers::card(MarketCard& tile) {
  const std::string service = tile.service_code;
  const std::string code = tile.card ? tile.card->code : std::string();
  std::weak_ptr<MarketOffers> weak = weak_from_this();
  MarketServicePopup::Config popup;
  popup.target = PopupTarget(tile.graphic());
  popup.description = serviceText(service, tile.price);
  // The service code comes from the row itself and also serves as the translation code, unlike the
  // packs, which use fixed service names.
  popup.purchase = [weak, service, code] {
    if (auto self = weak.lock())
      self->buyInCredits(kCardsTab, {{"service", service}, {"translationCode", service}, {"code", code}},
                         &MarketOffers::cardsBought);
  };
  MarketServicePopup::open(popup);
}

void MarketOffers::premiumSet(MarketPremiumSet& tile) {
  if (!tile.premiumSet) return;
  // After the purchase the editor opens for the buying hero; the result itself is not needed.
  buyInCredits(kOutfitTab, {{"service", kPremiumSetService}, {"code", tile.premiumSet->code}},
               [](const std::shared_ptr<Hero>& hero, const Json&) { editHero(hero); });
}

void MarketOffers::customizeHero() {
  // This path buys nothing and skips the selected-hero check, so the hero passed on may be null.
  auto chooser = chooser_ ? chooser_(kOutfitTab) : nullptr;
  editHero(chooser ? chooser->hero() : nullptr);
}

void MarketOffers::gamblePromo(MarketTile& tile) {
  std::weak_ptr<MarketOffers> weak = weak_from_this();
  MarketServicePopup::Config popup;
  popup.target = PopupTarget(tile.graphic());
  popup.name = ClipUtil::languageText("market_gamble_general", 0);
  popup.description = ClipUtil::languageText("gamble_promo_description");
  popup.buttonLabelCode = "message_ok_button";
  // The popup's purchase action is reused for plain navigation: pressing OK goes to the gamble and
  // spends nothing here.
  popup.purchase = [weak] {
    if (auto self = weak.lock(); self && self->gotoGamble_) self->gotoGamble_();
  };
  MarketServicePopup::open(popup);
}

void MarketOffers::buyInGold(const std::string& tab, const Json& purchase, bool cards) {
  auto hero = heroOf(tab);
  if (!hero) return;
  PurchaseWindowSmall::Config config;
  config.hero = hero;
  config.purchase = purchase;
  // The hero is captured here, so the cards go to the one who paid even if another is selected
  // before the purchase completes.
  if (cards) config.complete = [hero](const Json& result) { cardsBought(hero, result); };
  PurchaseWindowSmall::create(config)->render();
}

void MarketOffers::buyInCredits(const std::string& tab, Json purchase,
                                std::function<void(const std::shared_ptr<Hero>&, const Json&)> then) {
  auto hero = heroOf(tab);
  if (!hero) return;
  // The purchase is taken by value, so adding the hero's id does not touch the caller's data. The
  // gold window gets the hero as an object instead.
  purchase["heroId"] = hero->id;
  PurchaseWindow::Config config;
  config.params = purchase;
  config.complete = [hero, then = std::move(then)](const Json& result) {
    if (then) then(hero, result);
  };
  PurchaseWindow::create(config)->render();
}

// A pack's or a card's result is the list of the cards received, placed for the hero they were
// bought for; the organizer comes back to the market.
void MarketOffers::cardsBought(const std::shared_ptr<Hero>& hero, const Json& result) {
  // A result without cards opens no organizer.
  if (!ReceivedCards::any(result)) return;
  ReceivedCards::place(hero, result, "market_packs_organize_cards_label", PageNames::kMarketPage);
}

// Static and free of page state, so a purchase's completion can call it even after this object is
// gone.
void MarketOffers::editHero(const std::shared_ptr<Hero>& hero) {
  Params params;
  params.set("hero", hero);
  LobbyPages::open(PageNames::kEditHero, params);
}

}  // namespace qv
