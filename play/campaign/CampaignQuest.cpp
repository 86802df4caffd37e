/*
 * Shows one quest as a catalogue entry with its texts, its gold and experience rewards, an
 * optional reward card and a row for each enemy. Configuring builds the record, the game starter
 * and the skin's contents before the base class's init. Sizing stacks the parts from the top down
 * and remembers where the card belongs, since the card is made only when the image is rendered. A
 * press on an enemy's flag opens a popup whose attack and bribe go to the starter.
 */
#include "play/campaign/CampaignQuest.h"

#include "assets/images/ImageLibrary.h"
#include "game/campaign/CampaignEnemy.h"
#include "game/campaign/Quest.h"
#include "game/starter/CampaignGameStarter.h"
#include "hud/info/CardInfoRows.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "play/campaign/CampaignText.h"
#include "play/campaign/SkinFill.h"
#include "play/campaign/enemy/CampaignEnemyPopup.h"
#include "play/campaign/enemy/EnemyEntry.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/panel/Panel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CampaignQuest> CampaignQuest::create(const Config& config) {
  return make<CampaignQuest>(config);
}

// A completed quest reads as its completion text, a blank line, the objectives label and then the
// task; an open one shows the task alone.
std::string CampaignQuest::textOf(const Quest& quest, const std::shared_ptr<Hero>& hero) {
  const std::string task = CampaignText::withHero(quest.description, hero);
  if (!quest.completed) return task;
  return CampaignText::withHero(quest.complete_description, hero) + "\n\n" +
         ClipUtil::languageText("campaign_quest_list_objectives_label") + "\n" + task;
}

void CampaignQuest::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  setGraphic(skin_);
  CatalogEntry::configure(config);
  // An empty object stands in for a missing row. Sizing and the image methods read quest_ without
  // a null check, so it is set before init() and kept until teardown.
  quest_ = std::make_shared<Quest>(config.quest.is_object() ? config.quest : Json::object());
  hero_ = config.hero;
  starter_ = CampaignGameStarter::create({.campaign = config.campaign});
  imageWidth_ = kImageWidth;
  if (skin_) fill();
  init();
}

void CampaignQuest::fill() {
  skin_->stop();
  skin_->setName("quest" + std::to_string(quest_->id));
  if (auto bullet = SkinParts::find<MovieClip>(skin_, "bullet"))
    bullet->gotoAndStop(quest_->completed ? kCompletedFrame : kOpenFrame);
  if (quest_->completed) skin_->setAlpha(0.5);
  SkinFill::text(skin_, "heading", quest_->name,
                 {.bold = true, .size = double(UiConfig::GENERAL_TEXT_HEADER_SIZE())});
  SkinFill::text(skin_, "description", textOf(*quest_, hero_),
                 {.size = double(UiConfig::GENERAL_TEXT_SIZE()), .multiline = true, .wordWrap = true});
  SkinFill::reward(skin_, "gold", "receiveGold", quest_->reward_gold, "campaign_gold_reward_icon");
  SkinFill::reward(skin_, "exp", "receiveExp", quest_->reward_exp, "campaign_exp_reward_icon");
  auto description = SkinParts::find<TextField>(skin_, "description");
  // The rows belong to this entry and are destroyed in its teardown, so their callback can hold a
  // plain pointer to it.
  auto click = [this](EnemyEntry& row) { flagClicked(row); };
  auto addRows = [&](const std::vector<std::shared_ptr<CampaignEnemy>>& enemies, bool locked) {
    for (const auto& enemy : enemies) {
      rows_.push_back(std::make_unique<EnemyEntry>(EnemyEntry::Config{
          .x = description ? description->x() : 0, .enemy = enemy, .locked = locked, .flagClick = click}));
      rows_.back()->renderTo(skin_);
    }
  };
  // Open enemies come before locked ones, and sizing stacks the rows in this order.
  addRows(quest_->enemies, false);
  addRows(quest_->lockedEnemies, true);
}

void CampaignQuest::doSize() {
  const double width = this->width();
  auto heading = SkinParts::find<TextField>(skin_, "heading");
  auto description = SkinParts::find<TextField>(skin_, "description");
  if (heading) {
    heading->setWidth(std::max(0.0, width - heading->x()));
    ClipUtil::fitToBox(*heading);
  }
  if (description) {
    // The heading is fitted first, because the description starts 2 units below its final height.
    // The bottom of the description then places the rewards, the card and the rows.
    description->setY(heading ? heading->y() + heading->height() + 2 : 0);
    description->setWidth(std::max(0.0, width - description->x()));
    textBottom_ = description->y() + description->height();
  }
  auto gold = SkinParts::findObject(skin_, "gold");
  auto exp = SkinParts::findObject(skin_, "exp");
  // The rewards are placed from the right edge inwards. In a width of 600, with exp 60 wide and
  // gold 50 wide, exp stands at 540 and gold at 540 - 5 - 50 = 485; the card's x is counted
  // leftwards from there.
  if (exp) exp->setPosition(width - exp->width(), textBottom_ + 4);
  if (gold) gold->setPosition((exp ? exp->x() : width) - 5 - gold->width(), textBottom_ + 4);
  cardX_ = (gold ? gold->x() : width) - 65 - kCardHeight / 1.36;
  if (card_) {
    card_->setX(cardX_);
    card_->setY(textBottom_ + 4);
  }
  // The rows stand below the rewards and the card, so that none covers another.
  double y = textBottom_ + (quest_->rewardCard ? kCardHeight + 8 : 34) + kRowGap;
  for (const auto& row : rows_) {
    row->setY(y);
    y += row->height() + kRowGap;
  }
  const double cardBottom = card_ ? card_->y() + card_->height() : 0;
  // Measured after the rows are placed, since they are rendered into the skin and so count in its
  // height.
  setHeight(std::max(skin_ ? skin_->height() : 0.0, cardBottom) + 10);
  CatalogEntry::doSize();
}

bool CampaignQuest::imageAvailable() const {
  // A quest without a reward card has no image to wait for, so it counts as available.
  return !quest_->rewardCard || (imageLibrary_ && imageLibrary_->hasData(quest_->rewardCard->image));
}

void CampaignQuest::loadImage() {
  // With no card or no library there is nothing to load, and the load is reported as done at once.
  if (!quest_->rewardCard || !imageLibrary_) {
    doneLoading();
    return;
  }
  imageLibrary_->loadImage(quest_->rewardCard->image, lifetime_.guard([this] { doneLoading(); }));
}

void CampaignQuest::renderImage() {
  CatalogEntry::renderImage();
  const auto& make = CardInfoRows::hooks().cardButton;
  // The card is made once, however often the image is rendered, and not at all when no card
  // factory is hooked in.
  if (!quest_->rewardCard || card_ || !make || !graphic()) return;
  card_ = make(quest_->rewardCard, kCardHeight);
  if (!card_) return;
  // The last sizing ran without the card, so its stored position is applied here.
  card_->setX(cardX_);
  card_->setY(textBottom_ + 4);
  card_->doLayoutTo(graphic());
  if (auto panel = std::dynamic_pointer_cast<Panel>(card_); panel && panel->graphic()) {
    panel->graphic()->setName("rewardCard");
    UiContext::current().addToolTip(panel->graphic(), "campaign_card_reward_icon");
  }
}

void CampaignQuest::flagClicked(EnemyEntry& row) {
  // A second press on a flag whose popup is still open changes nothing.
  if (!row.flag() || SmallPopup::hasPopup(row.flag())) return;
  followScrolling();
  CampaignEnemyPopup::Config config;
  config.target = row.flag();
  config.enemy = row.enemy();
  config.locked = row.locked();
  config.closeOnClickOutside = true;
  // The popup's callbacks share the starter itself, not this entry, so they do not go through its
  // members.
  auto starter = starter_;
  config.attack = [starter](const std::shared_ptr<CampaignEnemy>& enemy) {
    starter->attackQuestEnemy(*enemy);
  };
  config.bribe = [starter](const std::shared_ptr<CampaignEnemy>& enemy) { starter->bribeQuestEnemy(*enemy); };
  popup_ = CampaignEnemyPopup::open(config);
}

void CampaignQuest::followScrolling() {
  // One binding serves every popup, because the callback looks up the latest one each time. When
  // no scrolling parent is found the flag stays false, and the next press searches again.
  if (followsScrolling_) return;
  for (auto owner = parent(); owner; owner = owner->parent())
    if (auto scroll = std::dynamic_pointer_cast<ScrollableLayout>(owner)) {
      followsScrolling_ = true;
      scroll->callbackManager().bind(
          "scroll", Callback(Callback::Function([this, alive = lifetime_.watch()](const Args&) {
            if (!alive) return;
            if (auto open = popup_.lock(); open && !open->destroyed()) open->lockTarget();
          })));
      return;
    }
}

void CampaignQuest::teardown() {
  lifetime_.end();
  // Only an image that has not arrived yet is cancelled. This must come before quest_ is released,
  // because the image's name is read from it.
  if (quest_ && quest_->rewardCard && imageLibrary_ && !imageLibrary_->hasData(quest_->rewardCard->image))
    imageLibrary_->cancel(quest_->rewardCard->image);
  for (auto& row : rows_) row->destroy();
  rows_.clear();
  if (card_) card_->dispose();
  card_.reset();
  if (quest_) quest_->destroy();
  quest_.reset();
  if (starter_) starter_->destroy();
  starter_.reset();
  hero_.reset();
  skin_.reset();
  CatalogEntry::teardown();
}

}  // namespace qv
