#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class GamblePromoCard;
class Hero;
class HeroChooser;
class MarketCard;
class MarketCardPack;
class MarketPremiumSet;
class MarketTrainingPack;
class MarketTile;

// What the market's tiles do: explain the offer in a service popup, buy it for the hero chosen on
// the tab it was pressed on (gold or credits), and lead to what places the purchase: the
// organizer for cards, the appearance editor for an outfit.
class MarketOffers : public std::enable_shared_from_this<MarketOffers> {
 public:
  // The hero selector of a tab.
  using Chooser = std::function<std::shared_ptr<HeroChooser>(const std::string& tab)>;
  static constexpr const char* kCardPackService = "card_pack";
  static constexpr const char* kTrainingPackService = "training_pack";
  static constexpr const char* kPremiumSetService = "rare_premium_set";

  MarketOffers(Chooser chooser, std::function<void()> gotoGamble);

  void cardPack(MarketCardPack& tile);
  void card(MarketCard& tile);
  void trainingPack(MarketTrainingPack& tile);
  void premiumSet(MarketPremiumSet& tile);
  void customizeHero();
  void gamblePromo(MarketTile& tile);

  // The description of an offer: its service text, formatted with the argument when given.
  static std::string serviceText(const std::string& code, const Json& argument = Json());

 private:
  // The chosen hero of the tab, else none after the selector has told the player why.
  std::shared_ptr<Hero> heroOf(const std::string& tab) const;
  void buyInGold(const std::string& tab, const Json& purchase, bool cards);
  void buyInCredits(const std::string& tab, Json purchase,
                    std::function<void(const std::shared_ptr<Hero>&, const Json&)> then);
  static void cardsBought(const std::shared_ptr<Hero>& hero, const Json& result);
  static void editHero(const std::shared_ptr<Hero>& hero);

  Chooser chooser_;
  std::function<void()> gotoGamble_;
};

}  // namespace qv
