#pragma once

#include <memory>

#include "platform/event/EventDispatcher.h"

namespace qv {

class DataMapper;
class GameFinder;
class Hero;
class TableScene;

// The battle manager, as far as the screens around a battle need it: the coming battle's heroes,
// the opponent's user record, who the server favours, the current finder, and the report that the
// table is shown. The battle state machine joins it with the game logic.
class GameManager : public EventDispatcher, public std::enable_shared_from_this<GameManager> {
 public:
  static constexpr const char* kDoneInitialLoading = "doneInitialLoading";

  static std::shared_ptr<GameManager> create();

  // Once at start-up, after the connection exists.
  void init();
  bool initialised() const { return initialised_; }
  // On sign-out: no hero, no opponent.
  void reset();

  // Tells the server the table is shown (the play command "doneInitialLoading").
  void reportReadyTable();
  int readyTableReports() const { return readyTableReports_; }

  std::shared_ptr<Hero> hero;
  std::shared_ptr<Hero> opponent;
  std::shared_ptr<DataMapper> enemy;  // the opponent's user record; its "name" is shown
  int favor = 0;                      // above 0 the player is favoured, below 0 the opponent
  std::shared_ptr<GameFinder> finder;
  std::weak_ptr<TableScene> table;  // the table scene registers itself here

 private:
  GameManager() = default;
  bool initialised_ = false;
  int readyTableReports_ = 0;
};

}  // namespace qv
