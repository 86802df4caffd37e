/*
 * Assigns packets to a grid of button places, filling rows from the left.
 */
#include "market/purchase/PacketLayout.h"

namespace qv {

std::vector<PacketLayout::Slot> PacketLayout::place(const std::vector<CreditPacket>& packets,
                                                    const std::optional<CreditPacket>& starterPack,
                                                    double buttonWidth, double buttonHeight) {
  std::vector<Slot> slots;
  for (const CreditPacket& packet : packets) {
    if (static_cast<int>(slots.size()) == kMostButtons) break;
    const int index = static_cast<int>(slots.size());
    Slot slot;
    // The starter pack appears only through a packet of exactly its price; without such a packet
    // it takes no place.
    const bool starter = starterPack && starterPack->price == packet.price;
    slot.packet = starter ? *starterPack : packet;
    slot.starterLook = starter;
    // With buttons of 210 by 56, index 4 is column 1 of row 1: x = 25 + 215 = 240, y = 252 + 61 =
    // 313.
    slot.x = kLeft + (index % kPerRow) * (buttonWidth + kGap);
    slot.y = kTop + (index / kPerRow) * (buttonHeight + kGap);
    slots.push_back(std::move(slot));
  }
  return slots;
}

}  // namespace qv
