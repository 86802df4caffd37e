#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/ZoneId.h"

namespace qv {

class Card;

// Which card lies in which zone, in order, for both sides, with the slot counts of the last stats
// push. The battle manager owns it and changes it from the server's pushes and the local player's
// moves before any view hears of them; the views and the scripted players read it. Pure: no
// events, no views, no clock.
class BattleBoard {
 public:
  using CardPtr = std::shared_ptr<Card>;
  struct Slots {
    int buff = 0, hand = 0, play = 0, dismiss = 0;
    friend bool operator==(const Slots&, const Slots&) = default;
  };

  void clear();
  // No card on either side.
  bool empty() const;

  void setSlots(Side side, const Slots& slots) { slots_[index(side)] = slots; }
  const Slots& slots(Side side) const { return slots_[index(side)]; }
  // The zone's number of slots; none for the special and wait zones, which take any number.
  std::optional<int> limit(ZoneId zone) const;
  // Whether a zone with slots holds a card in each (one without a slot is not full).
  bool full(ZoneId zone) const;
  // Whether one more card fits: a zone without a limit always, one without a slot never.
  bool hasRoom(ZoneId zone) const;

  const std::vector<CardPtr>& cards(ZoneId zone) const { return cards_[index(zone)]; }
  std::optional<ZoneId> zoneOf(const std::string& uid) const;
  // The sum of the energy costs of the cards in the side's play zone.
  int energyUsed(Side side) const;

  // The changes; each returns whether the board changed. A card is on the board at most once: one
  // whose uid lies there already is not put again.
  bool put(ZoneId zone, CardPtr card);
  // The card of that uid from one zone to the end of another; nothing unless it lies in `from`.
  bool move(const std::string& uid, ZoneId from, ZoneId to);
  // The first card from `from` to the end of `to` and the second back to the end of `from`; the
  // half whose card does not lie in its zone is left out.
  bool swap(const std::string& uid, ZoneId from, const std::string& uid2, ZoneId to);
  // The card off the board (to a pile); its record, or none when it was not there.
  CardPtr remove(const std::string& uid);
  // The zone's cards as listed (a resynchronisation).
  void replace(ZoneId zone, std::vector<CardPtr> cards);

 private:
  static std::size_t index(Side side) { return side == Side::Hero ? 0 : 1; }
  static std::size_t index(ZoneId zone);
  std::vector<CardPtr>& row(ZoneId zone) { return cards_[index(zone)]; }
  std::vector<CardPtr>::iterator find(ZoneId zone, const std::string& uid);

  std::array<std::vector<CardPtr>, 12> cards_;
  std::array<Slots, 2> slots_;
};

}  // namespace qv
