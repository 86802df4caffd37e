#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/board/DeckNames.h"
#include "game/board/MoveRules.h"
#include "game/board/Phase.h"
#include "game/board/ZoneId.h"

namespace qv {

// The table's fixed rules, free of any object: where the zones and decks stand, how far apart the
// cards of a zone lie for a slot count, which way a move hint points, where a swipe sends a card
// in each phase, which hand cards are dimmed, and what the hot keys do.
class TableRules {
 public:
  static constexpr int kTableY = 505;
  static constexpr int kHandX = -1780, kHandY = 505, kHandZ = -3700;
  static constexpr int kZoomedHandX = kHandX + 600;

  // A zone of one side: its kind, its x and its z on the player's side (the opponent's is mirrored).
  struct ZoneSpot {
    ZoneKind kind;
    int x;
    int z;
  };
  // In build order: special, buff, wait, dismiss, play, hand.
  static const std::vector<ZoneSpot>& zoneSpots();
  // A side's zone of a kind code, by its wire name.
  static std::string zoneName(bool hero, const std::string& code);
  // The zone or pile name the opponent uses for the same zone; other names stay as they are.
  static std::string mirrored(const std::string& zoneName);

  struct DeckSpot {
    DeckId deck;
    const char* type;
    int x;
    int z;
    int rotationY;
  };
  // In build order.
  static const std::vector<DeckSpot>& deckSpots();

  // Margins (whole table units) by slot count, or by cards for the wait zone.
  static int buffMargin(int slots);
  static int dismissMargin(int slots);
  static int playMargin(int slots);
  static int waitMargin(int cards);
  // Hand cards lie side by side with a gap, so no card covers the title of the one beneath, and
  // close up only where the slots would run past the row's end (the play pile), zoomed or not.
  static int handMargin(int slots);
  static constexpr int kHandGap = 120;
  static constexpr int kHandRowEnd = 6300 - 1350 / 2 - kHandGap;

  // The move hint's direction for a card in a zone in a phase, if it has one.
  static std::optional<std::string> helperOrientation(qv::Phase phase, ZoneId zone);
  static std::optional<std::string> helperOrientation(std::string_view phase, std::string_view zone);

  // Where a swipe sends a card of the player in a phase (the model's rule, by wire names).
  struct MoveCard {
    std::string zone;  // where it lies
    bool buff = false;
    bool hero = false;
    bool playable = false;
    bool facedown = false;
  };
  using Phase = MoveRules::Phase;
  // The target zone, or none when the swipe changes nothing.
  static std::optional<std::string> swipeTarget(Phase phase, const MoveCard& card);

  // Dimming: whether each hand card and the hero card are dimmed by a rule.
  enum class Dimming { EnableAll, Play, Equip, Dismiss };
  struct DimInput {
    bool playFull = false;
    bool dismissFull = false;  // full or without a slot
  };
  static bool handCardDimmed(Dimming rule, const MoveCard& card, const DimInput& zones);
  static bool heroCardDimmed(Dimming rule, const DimInput& zones);

  // The hot keys.
  enum class KeyAction {
    None,
    PickHandCard,
    EndPhase,
    DrawCollector,
    DrawRandom,
    SwipeHeroCard,
    CloseCloseup
  };
  struct Key {
    KeyAction action = KeyAction::None;
    int handIndex = -1;
  };
  static Key hotKey(int keyCode);

  // How many ghost slots a zone of that many slots gets with that many cards in it, under the cap.
  static int ghostSlots(int slots, int cardsInZone, int cap);
};

}  // namespace qv
