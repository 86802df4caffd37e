#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Point.h"
#include "platform/value/Json.h"

#include "game/board/ZoneId.h"

namespace qv {

class OpponentEvent;
class TableScene;

// The opponent's side of the table and the player's helpers around it: the opponent's draws,
// moves and swaps played on its zones, the snapshot that brings its zones in step with the
// server, combo hints among the player's cards, and the hand lifted toward the camera.
class OpponentMoves {
 public:
  explicit OpponentMoves(TableScene& table) : table_(table) {}

  void onOpponentDrawCard(const OpponentEvent& event);
  void onOpponentMoveCard(const OpponentEvent& event);
  void onOpponentSwapCard(const OpponentEvent& event);
  void syncTable(const Json& snapshot);

  void checkFormCombos();
  // With no combo, only the highlights go.
  void onComboHelperClick(const Json* combo);
  void zoomHand();
  void unZoomCard();

 private:
  void autoZoom(ZoneId zoneId, const std::string& uid);
  // The combo's name rises from the UI point.
  static void showComboName(const Json& combo, Point at);

  TableScene& table_;
};

}  // namespace qv
