/*
 * Shows one campaign enemy as a row on its skin and passes clicks on it to the owner. The
 * constructor settles the skin, enemy, frame and position; renderTo then fills the texts,
 * subscribes to the click and attaches the skin. destroy drops the enemy that renderTo reads, so
 * it comes last.
 */
#include "play/campaign/enemy/EnemyEntry.h"

#include "core/app/AppManager.h"
#include "game/campaign/CampaignEnemy.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "play/campaign/SkinFill.h"
#include "ui/base/UiContext.h"
#include "ui/messages/ToolTipManager.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

EnemyEntry::EnemyEntry(const Config& config)
    : skin_(UiSkins::clip(kSkin)),
      enemy_(config.enemy ? config.enemy : std::make_shared<CampaignEnemy>()),
      locked_(config.locked),
      flagClick_(config.flagClick) {
  if (!skin_) skin_ = MovieClip::create();
  skin_->gotoAndStop(enemy_->boss ? kBossFrame : kEnemyFrame);
  skin_->setName("enemyRow" + std::to_string(enemy_->id));
  if (config.x != 0) setX(config.x);
  if (config.y != 0) setY(config.y);
}

// The click handler holds a raw this and the skin is shared, so it may outlive the row; the
// subscription must end here.
EnemyEntry::~EnemyEntry() {
  click_.cancel();
}

void EnemyEntry::setX(double x) {
  skin_->setX(x);
}

void EnemyEntry::setY(double y) {
  skin_->setY(y);
}

double EnemyEntry::height() const {
  return skin_->height();
}

std::shared_ptr<SimpleButton> EnemyEntry::flag() const {
  return SkinParts::find<SimpleButton>(skin_, "flagBtn");
}

void EnemyEntry::renderTo(const std::shared_ptr<DisplayObjectContainer>& container) {
  SkinFill::text(skin_, "heroName", enemy_->name, {.bold = true});
  SkinFill::text(skin_, "heroClass", enemy_->heroCharacterName);
  SkinFill::text(skin_, "level.heroLevel", std::to_string(enemy_->level));
  skin_->setButtonMode(true);
  click_ = skin_->on(MouseEvent::kClick, [this](MouseEvent&) {
    UiContext::current().playClickSound();
    if (flagClick_) flagClick_(*this);
  });
  if (container) container->addChild(skin_);
  // The tip hangs on the flag alone, while the click covers the whole skin.
  if (auto tips = AppManager::managers().get<ToolTipManager>(); tips && flag())
    tips->tip(flag(), "tip_campaign_quest_enemy_pin", {}, Json::array({enemy_->name}));
  if (locked_) skin_->setAlpha(kLockedAlpha);
}

// skin_ is kept, so height() still works afterwards; enemy() is null from here on.
void EnemyEntry::destroy() {
  click_.cancel();
  if (auto* parent = dynamic_cast<DisplayObjectContainer*>(skin_->parentObject())) parent->removeChild(skin_);
  flagClick_ = nullptr;
  enemy_.reset();
}

}  // namespace qv
