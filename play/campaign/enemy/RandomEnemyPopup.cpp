/*
 * Shows an enemy known only by its JSON data, with a name and an attack button. configure fills
 * the skin and subscribes to the button; a click hands the data to the attack callback and then
 * closes the bubble.
 */
#include "play/campaign/enemy/RandomEnemyPopup.h"

#include "platform/display/SimpleButton.h"
#include "play/campaign/SkinFill.h"
#include "play/campaign/enemy/MapBubble.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<RandomEnemyPopup> RandomEnemyPopup::open(const Config& config) {
  return openMapBubble<RandomEnemyPopup>(config);
}

// A non-object, a missing name, a name that is not a string and an empty one all end in the
// language text.
std::string RandomEnemyPopup::nameOf(const Json& enemy) {
  const Json name = enemy.is_object() ? enemy.value("name", Json()) : Json();
  if (name.is_string() && !name.get<std::string>().empty()) return name.get<std::string>();
  return ClipUtil::languageText(kUnnamed);
}

void RandomEnemyPopup::configure(const Config& config) {
  SmallPopup::configure(config);
  params_ = config.params;
  attack_ = config.attack;
  auto root = skin();
  if (!root) return;
  SkinFill::text(root, "heroName", nameOf(params_), {.bold = true});
  if (auto button = SkinParts::find<SimpleButton>(root, "attack"))
    ClipUtil::applyButtonLabel(*button, "campaign_popup_quest_enemy_attack", {.bold = true});
  // Held weakly, so the handler doesn't keep the bubble alive.
  std::weak_ptr<RandomEnemyPopup> weak = selfAs<RandomEnemyPopup>();
  click_ = SkinParts::onClick(root, "attack", [weak] {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    // The callback is moved out before it runs, so a second click, or one during the call, finds
    // it empty and cannot attack twice.
    if (auto attack = std::exchange(self->attack_, nullptr)) attack(self->params_);
    self->close();
  });
}

void RandomEnemyPopup::teardown() {
  click_.cancel();
  attack_ = nullptr;
  SmallPopup::teardown();
}

}  // namespace qv
