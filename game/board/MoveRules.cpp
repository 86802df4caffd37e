/*
 * Decides a swipe in two steps: movePhase reduces the battle's phase to a rule group, then
 * swipeTarget picks the target from that group and the card.
 */
#include "game/board/MoveRules.h"

namespace qv {

using namespace zones;

MoveRules::Phase MoveRules::movePhase(qv::Phase phase, bool yourTurn) {
  if (!yourTurn) return Phase::Other;
  if (isPlayPhase(phase)) return Phase::Play;
  if (phase == qv::Phase::Equip) return Phase::Equip;
  if (phase == qv::Phase::Dismiss) return Phase::Dismiss;
  return Phase::Other;
}

std::optional<ZoneId> MoveRules::swipeTarget(Phase phase, const MoveCard& card) {
  // The hero card is settled here first, so its buff flag is not looked at.
  if (card.hero) {
    if (phase != Phase::Play || card.facedown) return std::nullopt;
    if (card.zone == kHeroSpecial && card.playable) return kHeroPlay;
    if (card.zone == kHeroPlay) return kHeroSpecial;
    return std::nullopt;
  }
  switch (phase) {
    case Phase::Play:
      if (card.buff) return std::nullopt;
      // Playable matters on the way out of the hand but not on the way back, so a card that became
      // unplayable can still be taken back.
      if (card.zone == kHeroHand && card.playable) return kHeroPlay;
      if (card.zone == kHeroPlay) return kHeroHand;
      return std::nullopt;
    case Phase::Equip:
      if (!card.buff) return std::nullopt;
      if (card.zone == kHeroHand && card.playable) return kHeroBuff;
      if (card.zone == kHeroBuff) return kHeroHand;
      return std::nullopt;
    case Phase::Dismiss:
      if (card.zone == kHeroHand) return kHeroDismiss;
      if (card.zone == kHeroDismiss) return kHeroHand;
      return std::nullopt;
    case Phase::Other:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace qv
