/*
 * Fills a quest from its data row, turning nested rows into card and enemy objects, and destroys
 * those it holds when it is destroyed itself.
 */
#include "game/campaign/Quest.h"

namespace qv {

namespace {
// Anything but an array gives an empty list, so a row with null enemies is accepted.
std::vector<std::shared_ptr<CampaignEnemy>> enemiesOf(const Json& rows) {
  std::vector<std::shared_ptr<CampaignEnemy>> made;
  if (rows.is_array())
    for (const auto& row : rows) made.push_back(std::make_shared<CampaignEnemy>(row));
  return made;
}

void destroyAll(std::vector<std::shared_ptr<CampaignEnemy>>& enemies) {
  for (auto& enemy : enemies) enemy->destroy();
  enemies.clear();
}
}  // namespace

Quest::Quest(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("complete_description", complete_description);
  field("reward_exp", reward_exp);
  field("reward_gold", reward_gold);
  field("completed", completed);
  hook("rewardCard",
       [this](const Json& row) { rewardCard = row.is_object() ? std::make_shared<Card>(row) : nullptr; });
  // The old enemies are destroyed before the list is replaced, since dropping the pointers alone
  // would not call destroy on them.
  hook("enemies", [this](const Json& rows) {
    destroyAll(enemies);
    enemies = enemiesOf(rows);
  });
  hook("lockedEnemies", [this](const Json& rows) {
    destroyAll(lockedEnemies);
    lockedEnemies = enemiesOf(rows);
  });
  setMultilang("quests", "code", {"name", "description", "complete_description"});
  setData(data, true);
}

// A second call returns at once. Other holders of these enemies or the card keep their pointers,
// but to destroyed objects.
void Quest::destroy() {
  if (destroyed()) return;
  destroyAll(enemies);
  destroyAll(lockedEnemies);
  if (rewardCard) rewardCard->destroy();
  rewardCard.reset();
  DataMapper::destroy();
}

}  // namespace qv
