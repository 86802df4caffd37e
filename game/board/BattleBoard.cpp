/*
 * Keeps twelve rows of shared card pointers, six zones for each side, and answers queries and
 * changes on them. Changes go through the private row and find, and queries read the same rows
 * through cards. Position in a row is the order of arrival, since put, move and swap append at the
 * end. These changes do not consult the slot limits; a caller that cares asks full or hasRoom
 * first.
 */
#include "game/board/BattleBoard.h"

#include <algorithm>
#include <limits>

#include "game/card/Card.h"

namespace qv {

// The hero's rows come first, then the opponent's: the opponent's play zone is 1 * 6 + 4 = 10 of 0
// to 11.
std::size_t BattleBoard::index(ZoneId zone) {
  return index(zone.side) * ZoneId::kinds().size() + static_cast<std::size_t>(zone.kind);
}

void BattleBoard::clear() {
  for (auto& zone : cards_) zone.clear();
  slots_ = {};
}

bool BattleBoard::empty() const {
  return std::all_of(cards_.begin(), cards_.end(), [](const auto& zone) { return zone.empty(); });
}

std::optional<int> BattleBoard::limit(ZoneId zone) const {
  const auto& side = slots(zone.side);
  switch (zone.kind) {
    case ZoneKind::Buff:
      return side.buff;
    case ZoneKind::Hand:
      return side.hand;
    case ZoneKind::Play:
      return side.play;
    case ZoneKind::Dismiss:
      return side.dismiss;
    case ZoneKind::Special:
    case ZoneKind::Wait:
      return std::nullopt;
  }
  return std::nullopt;
}

// With zero slots this is false and hasRoom is false too, so neither is the plain opposite of the
// other.
bool BattleBoard::full(ZoneId zone) const {
  auto slots = limit(zone);
  return slots && *slots > 0 && static_cast<int>(cards(zone).size()) >= *slots;
}

bool BattleBoard::hasRoom(ZoneId zone) const {
  auto slots = limit(zone);
  return !slots || static_cast<int>(cards(zone).size()) < *slots;
}

std::optional<ZoneId> BattleBoard::zoneOf(const std::string& uid) const {
  for (Side side : {Side::Hero, Side::Opponent})
    for (ZoneKind kind : ZoneId::kinds()) {
      const ZoneId zone{side, kind};
      for (const auto& card : cards(zone))
        if (card->uid == uid) return zone;
    }
  return std::nullopt;
}

int BattleBoard::energyUsed(Side side) const {
  // Costs come from the server's card records: summed without overflow.
  long long used = 0;
  for (const auto& card : cards({side, ZoneKind::Play})) used += card->cost_ep;
  return static_cast<int>(
      std::clamp<long long>(used, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<BattleBoard::CardPtr>::iterator BattleBoard::find(ZoneId zone, const std::string& uid) {
  auto& list = row(zone);
  return std::find_if(list.begin(), list.end(), [&](const CardPtr& card) { return card->uid == uid; });
}

// The uid is looked up on both sides, so a card lying in another zone is refused as well.
bool BattleBoard::put(ZoneId zone, CardPtr card) {
  if (!card || zoneOf(card->uid)) return false;
  row(zone).push_back(std::move(card));
  return true;
}

bool BattleBoard::move(const std::string& uid, ZoneId from, ZoneId to) {
  auto found = find(from, uid);
  if (found == row(from).end()) return false;
  if (from == to) return false;
  // The pointer is copied out before erase, which invalidates the iterator.
  CardPtr card = *found;
  row(from).erase(found);
  row(to).push_back(std::move(card));
  return true;
}

bool BattleBoard::swap(const std::string& uid, ZoneId from, const std::string& uid2, ZoneId to) {
  auto first = find(from, uid);
  auto second = find(to, uid2);
  const bool hasFirst = first != row(from).end(), hasSecond = second != row(to).end();
  // Refused before anything is erased; if just one of the two cards is found, the swap goes on as
  // a one-way move.
  if (from == to || (!hasFirst && !hasSecond)) return false;
  CardPtr one = hasFirst ? *first : nullptr, two = hasSecond ? *second : nullptr;
  if (hasFirst) row(from).erase(first);
  if (hasSecond) row(to).erase(find(to, uid2));
  if (one) row(to).push_back(std::move(one));
  if (two) row(from).push_back(std::move(two));
  return true;
}

BattleBoard::CardPtr BattleBoard::remove(const std::string& uid) {
  auto zone = zoneOf(uid);
  if (!zone) return nullptr;
  auto found = find(*zone, uid);
  CardPtr card = *found;
  row(*zone).erase(found);
  return card;
}

// The list is taken as it is, without put's checks: it must hold no null card, as the uid searches
// dereference every entry they pass.
void BattleBoard::replace(ZoneId zone, std::vector<CardPtr> cards) {
  row(zone) = std::move(cards);
}

}  // namespace qv
