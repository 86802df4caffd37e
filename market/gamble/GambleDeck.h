#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class Hero;
class MovieClip;
class RpcPool;

// The gamble tab's content: for the chosen hero the price of one gamble and the chances of its
// rewards (both asked in one batch), sold through the gold purchase window. A win shows its gold
// in the reward window and then its cards on the organizer, which comes back to the gamble tab;
// each gamble announces the fresh cool-down. On a stage narrower than kWideStage the chances
// are read in a service popup opened by the gamble button.
class GambleDeck : public Panel {
 public:
  struct Config : Panel::Config {};

  static constexpr const char* kSkin = "GambleDeck";
  static constexpr const char* kParts[] = {"gamble", "price"};
  static constexpr const char* kService = "gamble";
  static constexpr const char* kPriceCall = "market.getPrice";
  static constexpr const char* kInformationCall = "market.getHeroGambleInformation";
  static constexpr double kWideStage = 900;
  static constexpr std::size_t kMostRewards = 50;

  static std::shared_ptr<GambleDeck> create(const Config& config = {});
  ~GambleDeck() override;

  // A missing hero is ignored; another becomes the deck's and its price and chances are asked.
  void setHero(const std::shared_ptr<Hero>& hero);
  const std::shared_ptr<Hero>& hero() const { return hero_; }
  void setPrice(int price);
  std::string priceShown() const;
  const std::string& rewardText() const { return rewardText_; }
  bool narrow() const { return popupDescription_; }
  const std::shared_ptr<MovieClip>& deckClip() const { return deckClip_; }

  // One line per reward, each ending in a line feed; at most kMostRewards.
  static std::string rewardLines(const Json& rewards);

  void pressGamble();
  void startPurchase();
  // What a carried-out gamble does with its result.
  void gambled(const Json& result);

  void doSize() override;
  void render() override;

 protected:
  GambleDeck() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void loadInformation();
  void rewardsArrived(const Json& data);
  bool checkHero() const;
  void showWinnings(const Json& result);

  std::shared_ptr<Hero> hero_;
  std::string rewardText_;
  bool popupDescription_ = false;
  std::shared_ptr<MovieClip> deckClip_;
  std::shared_ptr<RpcPool> information_;
  Subscription gambleClick_;
  bool tipAsked_ = false;
};

}  // namespace qv
