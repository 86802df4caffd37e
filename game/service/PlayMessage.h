#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/board/DeckNames.h"
#include "game/board/Phase.h"
#include "game/board/ZoneId.h"
#include "platform/value/Json.h"

namespace qv::play {

// The turn and phase a move was made in; an absent one has turn 0 and no phase.
struct TurnInfo {
  TurnInfo(int turn = 0, Phase phase = Phase::None) : turn(turn), phase(phase) {}
  // From the wire's phase name; one the client does not know reads as no phase.
  TurnInfo(int turn, std::string_view phaseName)
      : turn(turn), phase(parsePhase(phaseName).value_or(Phase::None)) {}
  int turn = 0;
  Phase phase = Phase::None;
  Json toJson() const { return {{"turn", turn}, {"phase", phaseName(phase)}}; }
};

// One side of a stats push.
struct StatsSide {
  int scaleHp = 0, scaleMaxHp = 0, scaleMaxEp = 0;
  int buffSlots = 0, handSlots = 0, playSlots = 0, dismissSlots = 0, drawCards = 0;
  bool forbidCollectorDeck = false;
};

// Matchmaking. The finders read their own keys from the whole data.
struct GameAvailable {
  Json data;
};
struct GameAvailableExpire {
  Json data;
};
struct QuickGameExpandSearch {
  Json data;
};
struct QuickGameStop {};
struct ChallengeByPlayer {
  std::string userName;
  int userId = 0;
  Json data;
};
struct ChallengedPlayerBusy {};
struct ExplainLevelLock {};
struct OpponentHeroChange {
  Json hero;
  int userId = 0;  // whose hero: the push's userId, else the hero's user_id; 0 when neither says
};
struct GameFound {
  Json data;
};
struct GameNotFound {
  Json data;
};
struct GameCanceled {
  std::string userName;
  int userId = 0;
  bool withChallenger = false;
  Json data;
};
struct GameDropped {
  Json data;
};

// The battle.
struct StartGame {};
struct ChangeTurn {
  int turn = 0, moveLock = 0, rage = 0, calmness = 0;
};
struct ChangePhase {
  int turn = 0;
  Phase phase = Phase::None;  // a name the client does not know reads as no phase
  int moveLock = 0, calmness = 0;
};
struct SyncPhase {};
struct CollideCards {
  Json combos;
};
struct UpdateStats {
  StatsSide hero, opponent;
  Json data;
};
struct WinGame {
  Json data;
};
struct LoseGame {
  Json data;
};
struct OpponentDrawCard {
  Json card;
  DeckId deck = DeckId::Random;
  TurnInfo turnInfo;
};
struct OpponentMoveCard {
  Json card;
  ZoneId fromZone, toZone;
  TurnInfo turnInfo;
};
struct OpponentSwapCard {
  Json card;
  ZoneId fromZone;
  Json card2;
  ZoneId toZone;
  TurnInfo turnInfo;
};
struct OpponentPauseGame {
  bool paused = false;
};

// A play push whose values cannot be applied (a zone or pile that does not exist): it changes
// nothing and is reported.
struct Refused {
  std::string push;
  std::string reason;
};

// Announcements.
struct RemindToRegister {};
struct LevelUp {
  Json stats;
};
struct NewAchievement {
  std::string image;
  Json params;
};
struct CompleteQuest {
  std::vector<Json> quests;
};
struct CompleteCampaign {
  std::string image;
  Json params;
};

using Message =
    std::variant<GameAvailable, GameAvailableExpire, QuickGameExpandSearch, QuickGameStop, ChallengeByPlayer,
                 ChallengedPlayerBusy, ExplainLevelLock, OpponentHeroChange, GameFound, GameNotFound,
                 GameCanceled, GameDropped, StartGame, ChangeTurn, ChangePhase, SyncPhase, CollideCards,
                 UpdateStats, WinGame, LoseGame, OpponentDrawCard, OpponentMoveCard, OpponentSwapCard,
                 OpponentPauseGame, RemindToRegister, LevelUp, NewAchievement, CompleteQuest,
                 CompleteCampaign, Refused>;

// The opponent's zones of a "play.gameSync" reply, checked before the board or the table sees them:
// each of the five zones it may list (an unlisted one is empty), holding card records only, each
// with a text uid and a true-or-false hero flag.
struct SyncSnapshot {
  std::map<ZoneKind, std::vector<Json>> zones;
  bool specialCardPlayed = false;
  std::optional<int> collectionSize;
  // The same as the table reads it.
  Json toJson() const;
};
// The zones a resync lists, in the order they are rebuilt.
const std::vector<ZoneKind>& syncZoneKinds();
// The snapshot, or the refusal of a reply past the bounds (a zone of more cards than it can hold,
// a collection size out of range).
std::variant<SyncSnapshot, Refused> decodeSync(const Json& reply);

// The push names, as the server writes them.
const std::vector<std::string>& pushNames();
// The typed message of a push, or nothing for a name that is not a play push. Missing or mistyped
// values read as 0, false or empty; numbers may come as numeric texts. An unknown zone or pile
// gives `Refused`; an unknown phase reads as `Phase::None`.
std::optional<Message> decode(const std::string& push, const Json& data);

// A server number as an int: numbers, numeric texts and flags; anything else is 0.
int toInt(const Json& value);
// The same of an object's key (0 when the key or the object is missing).
int intIn(const Json& object, const char* key);

// A whole number from a number or a numeric text; 0 otherwise.
int readInt(const Json& object, const char* key);
std::string readText(const Json& object, const char* key);
TurnInfo readTurnInfo(const Json& data);

}  // namespace qv::play
