#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/board/Phase.h"

namespace qv {

class BattleTable;
class GameManager;
class TutorialManager;

// The optional rule book of one battle: handler tables keyed by turn number and then phase name.
// When one of the player's phases starts its preparation runs, while the player acts its progress
// runs, and when the player asks to end the phase its check decides. A missing turn, phase or
// handler does nothing, and its check passes. Subclasses fill the tables in their constructor.
class GameObjective {
 public:
  struct CheckResult {
    bool done = false;
    std::string message;  // already looked up; shown in an alert when not empty
  };
  using Handler = std::function<void(const std::shared_ptr<BattleTable>&)>;
  using CheckHandler = std::function<std::optional<CheckResult>(const std::shared_ptr<BattleTable>&)>;
  template <class H>
  using Table = std::map<int, std::map<std::string, H>>;
  // A phase's key in the tables: its wire name.
  static std::string key(Phase phase) { return std::string(phaseName(phase)); }

  GameObjective();
  virtual ~GameObjective();
  GameObjective(const GameObjective&) = delete;
  GameObjective& operator=(const GameObjective&) = delete;

  // Once, when the table has been built.
  virtual void create(const std::shared_ptr<BattleTable>& table);
  virtual void prepare(const std::shared_ptr<BattleTable>& table);
  // Whether the player may end the current phase.
  virtual bool check(const std::shared_ptr<BattleTable>& table);
  virtual void progress(const std::shared_ptr<BattleTable>& table);
  // When the battle ends, before the objective is destroyed.
  virtual void clear(const std::shared_ptr<BattleTable>& table);
  virtual void destroy();

  Table<Handler> preparation;
  Table<CheckHandler> objectives;
  Table<Handler> progressHandlers;

 protected:
  std::shared_ptr<GameManager> gameManager() const;
  std::shared_ptr<TutorialManager> tutorialManager() const;
  // A language text for a check message.
  static std::string text(const std::string& key);

 private:
  template <class H>
  const H* handler(const Table<H>& table) const;
};

}  // namespace qv
