#pragma once

#include <memory>
#include <vector>

#include "platform/lifetime/LifetimeToken.h"
#include "platform/value/Json.h"
#include "ui/content/CatalogEntry.h"

namespace qv {

class Campaign;
class CampaignEnemyPopup;
class CampaignGameStarter;
class Component;
class EnemyEntry;
class Hero;
class MovieClip;
class Quest;

// One quest of the run on the campaign page's quest list: heading, story and objectives, the gold
// and experience it pays (hidden at 0), the card it awards (a spinner until its picture is in)
// and a row per enemy, the open ones first, whose flag opens the enemy's bubble. Attack and bribe
// go to the page's own campaign starter. A completed quest is drawn at half opacity.
class CampaignQuest : public CatalogEntry {
 public:
  struct Config : CatalogEntry::Config {
    Json quest;  // a raw quest row of the run
    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Hero> hero;  // named where the texts hold their placeholder
  };
  static constexpr const char* kSkin = "CampaignQuest";
  static constexpr double kImageWidth = 130;
  static constexpr double kCardHeight = 75;
  static constexpr double kRowGap = 10;
  static constexpr int kCompletedFrame = 1, kOpenFrame = 2;

  static std::shared_ptr<CampaignQuest> create(const Config& config);
  // The text of a quest: for a completed one its closing text, then the objectives; the hero named.
  static std::string textOf(const Quest& quest, const std::shared_ptr<Hero>& hero = nullptr);

  const std::shared_ptr<Quest>& quest() const { return quest_; }
  const std::vector<std::unique_ptr<EnemyEntry>>& rows() const { return rows_; }
  const std::shared_ptr<Component>& cardButton() const { return card_; }
  std::shared_ptr<CampaignEnemyPopup> popup() const { return popup_.lock(); }
  const std::shared_ptr<CampaignGameStarter>& starter() const { return starter_; }
  void doSize() override;

 protected:
  CampaignQuest() = default;
  void configure(const Config& config);
  bool imageAvailable() const override;
  void loadImage() override;
  void renderImage() override;
  void teardown() override;

 private:
  void fill();
  void flagClicked(EnemyEntry& row);
  void followScrolling();

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<Quest> quest_;
  std::shared_ptr<Hero> hero_;
  std::shared_ptr<CampaignGameStarter> starter_;
  std::vector<std::unique_ptr<EnemyEntry>> rows_;
  std::shared_ptr<Component> card_;
  std::weak_ptr<CampaignEnemyPopup> popup_;
  double textBottom_ = 0;
  double cardX_ = 0;
  bool followsScrolling_ = false;
  LifetimeToken lifetime_;
};

}  // namespace qv
