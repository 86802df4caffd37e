#pragma once

#include <memory>

namespace qv {

class BattleTable;

// The optional rule book of one battle. The battle manager hands it the table at each hook and
// asks it whether the local player may end the phase.
class GameObjective {
 public:
  virtual ~GameObjective() = default;
  virtual void create(const std::shared_ptr<BattleTable>& table) = 0;
  virtual void prepare(const std::shared_ptr<BattleTable>& table) = 0;
  virtual bool check(const std::shared_ptr<BattleTable>& table) = 0;
  virtual void progress(const std::shared_ptr<BattleTable>& table) = 0;
  virtual void clear(const std::shared_ptr<BattleTable>& table) = 0;
  virtual void destroy() {}
};

}  // namespace qv
