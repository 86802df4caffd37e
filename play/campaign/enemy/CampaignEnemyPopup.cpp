/*
 * Fills an enemy's map bubble with its name, class, level, rewards and closeup, and wires the
 * attack and bribe buttons to the reactions given in the config. Configure stores these before
 * fill runs, because fill reads the enemy and the lock. The description is made there too but
 * placed at render. A click ends in react, which fires the reaction and closes the bubble.
 */
#include "play/campaign/enemy/CampaignEnemyPopup.h"

#include "game/campaign/CampaignEnemy.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "play/campaign/SkinFill.h"
#include "play/campaign/enemy/MapBubble.h"
#include "play/campaign/enemy/PopupDescription.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<CampaignEnemyPopup> CampaignEnemyPopup::open(const Config& config) {
  return openMapBubble<CampaignEnemyPopup>(config);
}

void CampaignEnemyPopup::configure(const Config& config) {
  SmallPopup::configure(config);
  // An empty record stands in for a missing enemy, so fill and react can use enemy_ without a
  // check.
  enemy_ = config.enemy ? config.enemy : std::make_shared<CampaignEnemy>();
  locked_ = config.locked;
  attack_ = config.attack;
  bribe_ = config.bribe;
  description_ = std::make_unique<PopupDescription>(enemy_->description);
  fill();
}

void CampaignEnemyPopup::fill() {
  auto root = skin();
  if (!root) return;
  SkinFill::text(root, "heroName", enemy_->name, {.bold = true});
  SkinFill::text(root, "heroClass", enemy_->heroCharacterName);
  SkinFill::text(root, "level.heroLevel", std::to_string(enemy_->level));
  SkinFill::reward(root, "gold", "receiveGold", enemy_->reward_gold, "campaign_gold_reward_icon");
  SkinFill::reward(root, "exp", "receiveExp", enemy_->reward_exp, "campaign_exp_reward_icon");
  if (auto holder = SkinParts::find<DisplayObjectContainer>(root, "avatar.holder"))
    if (auto closeup = enemy_->heroAvatar ? enemy_->heroAvatar->getCloseupBitmap() : nullptr) {
      closeup->setWidth(holder->width());
      closeup->setHeight(holder->height());
      holder->addChild(closeup);
    }
  const std::pair<const char*, const char*> buttons[] = {{"attack", "campaign_popup_quest_enemy_attack"},
                                                         {"bribe", "campaign_popup_quest_enemy_bribe"}};
  std::weak_ptr<CampaignEnemyPopup> weak = selfAs<CampaignEnemyPopup>();
  for (const auto& [name, label] : buttons) {
    auto button = SkinParts::find<SimpleButton>(root, name);
    if (!button) continue;
    ClipUtil::applyButtonLabel(*button, label, {.bold = true});
    // A locked enemy's buttons are dimmed and get no click handler at all, so neither reaction can
    // fire from them.
    if (locked_) {
      button->setAlpha(kLockedAlpha);
      button->setMouseEnabled(false);
      continue;
    }
    const bool attack = std::string(name) == "attack";
    // Weak, as the bubble keeps the subscription in clicks_ and a strong pointer would tie it to
    // itself.
    clicks_.push_back(SkinParts::onClick(root, name, [weak, attack] {
      if (auto self = weak.lock(); self && !self->destroyed())
        self->react(attack ? self->attack_ : self->bribe_);
    }));
  }
}

void CampaignEnemyPopup::react(Reaction& reaction) {
  // Holds the bubble through the call, since the reaction may drop the last other reference before
  // close() runs.
  auto keep = selfAs<CampaignEnemyPopup>();
  // Fired before the close, so the starter's wait box is up while the bubble fades.
  if (auto fire = std::exchange(reaction, nullptr)) fire(enemy_);
  close();
}

void CampaignEnemyPopup::initSize() {
  setHeight(kHeight);
}

void CampaignEnemyPopup::render() {
  SmallPopup::render();
  if (description_ && skin() && !destroyed()) description_->place(skin(), kHeight);
}

void CampaignEnemyPopup::teardown() {
  // Cancelled before the members are released, so no click arrives at a half-dismantled bubble.
  for (auto& click : clicks_) click.cancel();
  clicks_.clear();
  if (description_) description_->dispose();
  description_.reset();
  attack_ = bribe_ = nullptr;
  enemy_.reset();
  SmallPopup::teardown();
}

}  // namespace qv
