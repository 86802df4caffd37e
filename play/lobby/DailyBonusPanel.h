#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "ui/panel/Panel.h"

namespace qv {

class Hero;
class Rpc;
class TextField;

// The daily gold bonus of the chosen hero: "?" while asked or after a failure, else the amount
// ("0" when there is none); before any hero is chosen, a word asking for one. A reply for a hero that is no
// longer the one asked about is dropped, so a quick change of heroes never shows another hero's bonus.
class DailyBonusPanel : public Panel {
 public:
  static constexpr const char* kSkin = "QuestGoldReward";
  static constexpr const char* kUnknown = "?";
  static constexpr const char* kNoHeroKey = "daily_bonus_no_hero";

  static std::shared_ptr<DailyBonusPanel> create(const Config& config = {});
  ~DailyBonusPanel() override;

  void calculateForHero(const std::shared_ptr<Hero>& hero);
  // The terms of the bonus in a bubble at the tile.
  void explain();
  std::string shown() const;
  bool asking() const { return askedHeroId_ != 0; }

 protected:
  DailyBonusPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void answered(int heroId, bool success, const Json& data);
  void showGold(const std::string& text);

  std::shared_ptr<TextField> receiveGold_;
  std::shared_ptr<Rpc> request_;
  Subscription click_;
  int askedHeroId_ = 0;
};

}  // namespace qv
