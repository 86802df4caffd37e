#pragma once

#include "platform/value/Json.h"

namespace qv {

// What the battle manager asks of the table scene while it is registered. The table scene (a
// higher layer) implements it and registers itself when it is built.
class BattleTable {
 public:
  virtual ~BattleTable() = default;
  // The opponent's zones as the server holds them, after a re-synchronised draw phase.
  virtual void syncTable(const Json& zones) = 0;
  // A pause window stops the table's rendering until it has closed.
  virtual void suspendRendering() = 0;
  virtual void resumeRendering() = 0;
};

}  // namespace qv
