/*
 * Finds the handler for the game manager's current turn and phase and runs it on the battle table.
 * Preparation, progress and check share that one lookup and differ only in the table they search.
 */
#include "game/objective/GameObjective.h"

#include "core/app/AppManager.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

GameObjective::GameObjective() = default;
GameObjective::~GameObjective() = default;

std::shared_ptr<GameManager> GameObjective::gameManager() const {
  return AppManager::managers().get<GameManager>();
}

std::shared_ptr<TutorialManager> GameObjective::tutorialManager() const {
  return AppManager::managers().get<TutorialManager>();
}

std::string GameObjective::text(const std::string& key) {
  return ClipUtil::languageText(key);
}

// Uses find, not the index operator, so a lookup adds no entries. Null stands for a missing
// manager, turn or phase and for an empty function, so callers test one pointer. It points into
// the table and holds only while that entry stays there.
template <class H>
const H* GameObjective::handler(const Table<H>& table) const {
  auto manager = gameManager();
  if (!manager) return nullptr;
  auto turn = table.find(manager->turn());
  if (turn == table.end()) return nullptr;
  auto phase = turn->second.find(key(manager->phase()));
  if (phase == turn->second.end() || !phase->second) return nullptr;
  return &phase->second;
}

void GameObjective::create(const std::shared_ptr<BattleTable>&) {}

void GameObjective::prepare(const std::shared_ptr<BattleTable>& table) {
  if (auto* run = handler(preparation)) (*run)(table);
}

void GameObjective::progress(const std::shared_ptr<BattleTable>& table) {
  if (auto* run = handler(progressHandlers)) (*run)(table);
}

bool GameObjective::check(const std::shared_ptr<BattleTable>& table) {
  const auto* run = handler(objectives);
  if (!run) return true;
  // Kept as it stands: a failing result without a message lets the phase end.
  auto result = (*run)(table);
  if (!result || result->message.empty()) return true;
  MsgManager::alert(result->message, {}, {.okOnly = true});
  // A message alone does not block: done set to true with a text shows the alert and still lets
  // the phase end.
  return result->done;
}

void GameObjective::clear(const std::shared_ptr<BattleTable>&) {}

void GameObjective::destroy() {
  // Clearing the tables also releases whatever the handlers captured.
  preparation.clear();
  objectives.clear();
  progressHandlers.clear();
}

}  // namespace qv
