#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Json.h"
#include "threeD/table/TableRules.h"

namespace qv {

class AbstractObject;
class BattleBoard;
class CardGhostBlocked3D;
class CardZone3D;
class TableScene;

// The table's answers to the battle's steps: at a phase start of the player's turn the zone of
// the phase gets ghost slots and the hand is dimmed by the phase's rule; at a phase end the
// slots go and the zones' uids go to the battle manager; on a collision the played cards go to
// the collision display; on the stats update the new slot counts apply and the named cards go
// back to the hand, to the wait zone, to the special zone or to the played piles.
class TablePhases {
 public:
  explicit TablePhases(TableScene& table) : table_(table) {}
  ~TablePhases();

  void onPhaseStart(Phase phase, bool yourTurn);
  void onPhaseEnd(Phase phase, bool yourTurn);
  void onCollideCards(const Json& combos);
  void doneColiding();
  void onCollectCards(const Json& stats);
  void onEndGame();

  // Placeholders for the free slots of a zone, at most cap of them; a zone without a slot gets
  // the blocked placeholder.
  void createGhostCards(ZoneId zoneId, int slots, int cap);
  // After a card went back to the hand: placeholders fill the zone's free slots at its end.
  void addGhostToZone(ZoneId zoneId);
  void clearGhostCards();
  void destroyGhosts();
  const std::vector<std::shared_ptr<AbstractObject>>& cardGhostList() const { return cardGhostList_; }
  std::shared_ptr<CardZone3D> ghostContainingLayout() const { return ghostZone_.lock(); }

  void dim(TableRules::Dimming rule);
  // The "donePhase" lists for the phase that ended.
  Json doneCards(Phase phase) const;

 private:
  // The battle manager's board; an empty one once the table has no manager.
  const BattleBoard& board() const;
  Json uids(ZoneId zoneId) const;
  static void guarded(const char* label, const std::function<void()>& move);
  void collectSide(Side side, const Json& stats);
  void showDurations(Side side, const Json& durations);

  TableScene& table_;
  std::weak_ptr<CardZone3D> ghostZone_;
  std::vector<std::shared_ptr<AbstractObject>> cardGhostList_;
  std::shared_ptr<CardGhostBlocked3D> ghostCardBlock_;
};

}  // namespace qv
