#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class Campaign;
class Hero;
class MovieClip;

// The hero beside the world map: the close-up, name, class, level, gold and experience with its
// bar, the hero's details, decks and profile, and the mark of quests the player has not seen yet,
// whose touch clears the server's marks and asks the page for its quest list. Below 370 units it
// takes its compact frame.
class CampaignHero : public Panel {
 public:
  struct Config : Panel::Config {
    std::shared_ptr<Hero> hero;
    Json params;  // a raw hero row, made into the column's record; hero wins
    std::shared_ptr<Campaign> campaign;
    std::function<void(CampaignHero& column)> newQuestsClick;
  };
  static constexpr const char* kSkin = "CampaignHero";
  static constexpr const char* kCountCall = "campaign.getNewQuestsCount";
  static constexpr const char* kClearCall = "campaign.removeQuestsNewFlags";
  static constexpr double kWidth = 155;
  static constexpr double kFullHeight = 370;
  static constexpr int kFullFrame = 1, kCompactFrame = 2;

  static std::shared_ptr<CampaignHero> create(const Config& config);

  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  const std::shared_ptr<Hero>& hero() const { return hero_; }
  // Shows the count of new quests; none or 0 hides the mark.
  void showNewQuests(const Json& count);
  bool newQuestsShown() const;
  void doSize() override;

 protected:
  CampaignHero() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void fill();
  void bindButtons();
  void newQuestsPressed();
  void openDetails();
  void openDecks();
  void openProfile();

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<Hero> hero_;
  std::shared_ptr<Campaign> campaign_;
  std::function<void(CampaignHero& column)> newQuestsClick_;
  std::vector<Subscription> clicks_;
  Subscription markClick_;
  int frame_ = kFullFrame;
  bool markCleared_ = false;
  Json count_;
  LifetimeToken lifetime_;
};

}  // namespace qv
