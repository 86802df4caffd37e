#pragma once

namespace qv::bounds {

// What the table can lay out and the bars can show; a server value past one of these is refused
// where its message is read, so nothing is allocated or drawn from an unchecked count.
inline constexpr int kMaxSlots = 12;             // slots of one zone, and cards drawn a turn
inline constexpr int kMaxZoneCards = 24;         // cards one zone of a side holds
inline constexpr int kMaxPileCards = 500;        // cards one draw pile holds
inline constexpr int kMaxHitPoints = 1'000'000;  // a hero's hit points, either sign
inline constexpr int kMaxEnergy = 1000;          // a hero's energy maximum

}  // namespace qv::bounds
