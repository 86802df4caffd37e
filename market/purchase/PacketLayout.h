#pragma once

#include <optional>
#include <vector>

#include "market/provider/CreditPacket.h"

namespace qv {

// Where the credits window puts its packet buttons: at most six in the server's order, rows of
// three from (25, 216) of the skin (both rows and the buttons below them fit between the lobby's
// bars on the smallest screen), 5 units apart; a packet priced as the starter pack is shown
// by the starter pack, in its own look, and bought under the starter pack's id.
struct PacketLayout {
  struct Slot {
    CreditPacket packet;
    bool starterLook = false;
    double x = 0;
    double y = 0;
  };

  static constexpr int kMostButtons = 6;
  static constexpr int kPerRow = 3;
  static constexpr double kLeft = 25;
  static constexpr double kTop = 252;
  static constexpr double kGap = 5;

  static std::vector<Slot> place(const std::vector<CreditPacket>& packets,
                                 const std::optional<CreditPacket>& starterPack, double buttonWidth,
                                 double buttonHeight);
};

}  // namespace qv
