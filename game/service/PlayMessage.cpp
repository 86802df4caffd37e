/*
 * Turns the raw data of play pushes and resync replies into typed values. A push name selects a
 * decoder from one table, which builds its message through small tolerant readers. Missing values
 * mostly fall back to defaults, while unknown zones or piles and out-of-range amounts throw a
 * Refusal. The two entry points, decode() and decodeSync(), catch it and return a Refused value,
 * so a half-read message is not handed on.
 */
#include "game/service/PlayMessage.h"

#include <functional>
#include <map>

#include "core/records/ServerNumber.h"
#include "game/board/BoardBounds.h"

namespace qv::play {

namespace {
// Returns a reference into the object, or to one shared null when the key is missing or the value
// is no object. Lookups can therefore be chained without checks, but the result is valid only
// while the object lives.
const Json& member(const Json& object, const char* key) {
  static const Json none;
  if (!object.is_object()) return none;
  auto it = object.find(key);
  return it != object.end() ? *it : none;
}

// A zone or pile named by a push, or the refusal naming what was wrong.
struct Refusal {
  // Thrown by the strict readers below and caught in decode() and decodeSync(). A new caller of
  // those readers needs the same catch.
  std::string reason;
};
ZoneId zoneIn(const Json& data, const char* key) {
  const std::string name = readText(data, key);
  if (auto zone = ZoneId::parse(name)) return *zone;
  throw Refusal{std::string("unknown ") + key + " \"" + name + "\""};
}
DeckId deckIn(const Json& data, const char* key) {
  const std::string name = readText(data, key);
  if (auto deck = DeckNames::parse(name)) return *deck;
  throw Refusal{std::string("unknown ") + key + " \"" + name + "\""};
}

// A count or amount within what the game can show: missing or unreadable reads as 0, a number
// outside the range (or past an int) refuses the whole message.
int boundedIn(const Json& object, const char* key, int lowest, int highest) {
  // Only a missing or null value takes the 0 path, and it does so without a range check. A value
  // that is present but yields no whole number is refused along with the out-of-range ones.
  const Json& value = member(object, key);
  if (value.is_null()) return 0;
  auto number = wholeNumberOf(value);
  // The offending value is cut to 40 characters, which keeps an oversized number or structure from
  // flooding the reason.
  if (!number || *number < lowest || *number > highest)
    throw Refusal{std::string(key) + " " + value.dump().substr(0, 40) + " is outside " +
                  std::to_string(lowest) + ".." + std::to_string(highest)};
  return *number;
}

// Reads one side of a stats push; a missing side gives all zeros. A single field out of range
// refuses the whole push, so neither side is updated in part. Of the bounded fields, only scaleHp
// may be negative.
StatsSide readStats(const Json& side) {
  using namespace bounds;
  auto slots = [&side](const char* key) { return boundedIn(side, key, 0, kMaxSlots); };
  return {.scaleHp = boundedIn(side, "scaleHp", -kMaxHitPoints, kMaxHitPoints),
          .scaleMaxHp = boundedIn(side, "scaleMaxHp", 0, kMaxHitPoints),
          .scaleMaxEp = boundedIn(side, "scaleMaxEp", 0, kMaxEnergy),
          .buffSlots = slots("buffSlots"),
          .handSlots = slots("handSlots"),
          .playSlots = slots("playSlots"),
          .dismissSlots = slots("dismissSlots"),
          .drawCards = slots("drawCards"),
          .forbidCollectorDeck = readInt(side, "forbidCollectorDeck") != 0};
}

using Decoder = std::function<Message(const Json&)>;

// Built on first use and shared by decode() and pushNames(), so a new entry is both decodable and
// listed. An entry's lambda may throw a Refusal, since decode() is what runs it.
const std::map<std::string, Decoder>& decoders() {
  static const std::map<std::string, Decoder> table = {
      {"gameAvailable", [](const Json& d) -> Message { return GameAvailable{d}; }},
      {"gameAvailableExpire", [](const Json& d) -> Message { return GameAvailableExpire{d}; }},
      {"quickGameExpandSearch", [](const Json& d) -> Message { return QuickGameExpandSearch{d}; }},
      {"quickGameStop", [](const Json&) -> Message { return QuickGameStop{}; }},
      {"challengeByPlayer",
       [](const Json& d) -> Message {
         return ChallengeByPlayer{readText(d, "userName"), readInt(d, "userId"), d};
       }},
      {"challengedPlayerBusy", [](const Json&) -> Message { return ChallengedPlayerBusy{}; }},
      {"explainLevelLock", [](const Json&) -> Message { return ExplainLevelLock{}; }},
      {"opponentHeroChange",
       [](const Json& d) -> Message {
         Json hero = member(d, "hero");
         int userId = toInt(member(d, "userId"));
         // The push's own userId wins, and 0 counts as absent. With no userId and a hero whose
         // user_id is 7, the message carries 7.
         if (userId == 0 && hero.is_object()) userId = toInt(member(hero, "user_id"));
         return OpponentHeroChange{hero, userId};
       }},
      {"gameFound", [](const Json& d) -> Message { return GameFound{d}; }},
      {"gameNotFound", [](const Json& d) -> Message { return GameNotFound{d}; }},
      {"gameCanceled",
       [](const Json& d) -> Message {
         // Null and an empty object both mean that no challenger was given; any other value counts
         // as given, even when its name and id are unreadable.
         bool given = d.is_object() ? !d.empty() : !d.is_null();
         return GameCanceled{readText(d, "userName"), readInt(d, "userId"), given, d};
       }},
      {"gameDropped", [](const Json& d) -> Message { return GameDropped{d}; }},
      {"startGame", [](const Json&) -> Message { return StartGame{}; }},
      {"changeTurn",
       [](const Json& d) -> Message {
         return ChangeTurn{readInt(d, "turn"), readInt(d, "moveLock"), readInt(d, "rage"),
                           readInt(d, "calmness")};
       }},
      {"changePhase",
       [](const Json& d) -> Message {
         return ChangePhase{readInt(d, "turn"), parsePhase(readText(d, "phase")).value_or(Phase::None),
                            readInt(d, "moveLock"), readInt(d, "calmness")};
       }},
      {"syncPhase", [](const Json&) -> Message { return SyncPhase{}; }},
      {"collideCards", [](const Json& d) -> Message { return CollideCards{member(d, "combos")}; }},
      {"updateStats",
       [](const Json& d) -> Message {
         // Braced initialisers run left to right, so when both sides are out of range the reason
         // names the hero's field.
         return UpdateStats{readStats(member(d, "hero")), readStats(member(d, "opponent")), d};
       }},
      {"winGame", [](const Json& d) -> Message { return WinGame{d}; }},
      {"loseGame", [](const Json& d) -> Message { return LoseGame{d}; }},
      {"opponentDrawCard",
       [](const Json& d) -> Message {
         return OpponentDrawCard{member(d, "card"), deckIn(d, "deck"), readTurnInfo(d)};
       }},
      {"opponentMoveCard",
       [](const Json& d) -> Message {
         return OpponentMoveCard{member(d, "card"), zoneIn(d, "fromZone"), zoneIn(d, "toZone"),
                                 readTurnInfo(d)};
       }},
      {"opponentSwapCard",
       [](const Json& d) -> Message {
         return OpponentSwapCard{member(d, "card"), zoneIn(d, "fromZone"), member(d, "card2"),
                                 zoneIn(d, "toZone"), readTurnInfo(d)};
       }},
      {"opponentPauseGame",
       [](const Json& d) -> Message { return OpponentPauseGame{readInt(d, "state") != 0}; }},
      {"remindToRegister", [](const Json&) -> Message { return RemindToRegister{}; }},
      {"levelUp", [](const Json& d) -> Message { return LevelUp{d}; }},
      {"newAchievement",
       [](const Json& d) -> Message {
         return NewAchievement{readText(d, "image"), d};
       }},
      {"completeQuest",
       [](const Json& d) -> Message {
         CompleteQuest quests;
         const Json& list = member(d, "quests");
         // Anything but an array leaves the list empty, so the message is still delivered, with no
         // quests.
         if (list.is_array())
           for (const auto& quest : list) quests.quests.push_back(quest);
         return quests;
       }},
      {"completeCampaign",
       [](const Json& d) -> Message {
         return CompleteCampaign{readText(d, "image"), d};
       }},
  };
  return table;
}
}  // namespace

int readInt(const Json& object, const char* key) {
  return toInt(member(object, key));
}

// Numbers become their written form, so an id sent as 12 or as "12" reads the same. Flags, lists
// and objects give empty text.
std::string readText(const Json& object, const char* key) {
  const Json& value = member(object, key);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return {};
}

TurnInfo readTurnInfo(const Json& data) {
  const Json& info = member(data, "turnInfo");
  return {readInt(info, "turn"), readText(info, "phase")};
}

// Taken once from the decoder table, hence in the map's alphabetical order rather than the order
// the entries are written in.
const std::vector<std::string>& pushNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const auto& [name, decoder] : decoders()) list.push_back(name);
    return list;
  }();
  return names;
}

int toInt(const Json& value) {
  // A number past an int reads as unreadable, never as a cast out of range.
  return wholeNumberOf(value).value_or(0);
}

int intIn(const Json& object, const char* key) {
  return toInt(member(object, key));
}

// Drives decodeSync(): a zone kind left out of this list is not read from a reply at all.
const std::vector<ZoneKind>& syncZoneKinds() {
  static const std::vector<ZoneKind> kinds{ZoneKind::Play, ZoneKind::Wait, ZoneKind::Hand, ZoneKind::Buff,
                                           ZoneKind::Special};
  return kinds;
}

// Zones without cards are still written, as empty lists, while collectionSize is left out when the
// reply gave none, so an unknown size stays distinct from 0.
Json SyncSnapshot::toJson() const {
  Json snapshot = Json::object();
  for (const auto& [kind, cards] : zones) snapshot[std::string(ZoneId::code(kind))] = cards;
  snapshot["specialCardPlayed"] = specialCardPlayed;
  if (collectionSize) snapshot["collectionSize"] = *collectionSize;
  return snapshot;
}

// Works through the zones in order and returns either a full snapshot or a refusal. A fault in the
// last zone discards the ones already read.
std::variant<SyncSnapshot, Refused> decodeSync(const Json& reply) {
  SyncSnapshot snapshot;
  try {
    for (ZoneKind kind : syncZoneKinds()) {
      const std::string code(ZoneId::code(kind));
      // Indexing creates the zone's entry before the list is checked, which is why an unlisted
      // zone shows up as empty instead of being absent from the map.
      auto& cards = snapshot.zones[kind];
      const Json& list = member(reply, code.c_str());
      if (!list.is_array()) continue;
      // Checked before any card is copied, and against the raw length, so entries that would be
      // skipped below count too.
      if (list.size() > static_cast<std::size_t>(bounds::kMaxZoneCards))
        throw Refusal{code + " lists " + std::to_string(list.size()) + " cards"};
      for (const auto& record : list) {
        if (!record.is_object()) continue;
        // The record is copied whole and only two keys are normalised: a uid of 57 becomes "57"
        // and a hero of 1 becomes true. Other keys pass through unchanged.
        Json card = record;
        card["uid"] = readText(record, "uid");
        card["hero"] = readInt(record, "hero") != 0;
        cards.push_back(std::move(card));
      }
    }
    snapshot.specialCardPlayed = readInt(reply, "specialCardPlayed") != 0;
    // boundedIn() would turn a missing size into 0, so absence is tested first to leave the
    // optional unset.
    if (!member(reply, "collectionSize").is_null())
      snapshot.collectionSize = boundedIn(reply, "collectionSize", 0, bounds::kMaxPileCards);
  } catch (const Refusal& refusal) {
    return Refused{"play.gameSync", refusal.reason};
  }
  return snapshot;
}

// An unknown name gives nothing, whereas a known push with unusable values gives Refused, so the
// caller can tell the two apart. Only a Refusal is caught; other exceptions pass through.
std::optional<Message> decode(const std::string& push, const Json& data) {
  auto it = decoders().find(push);
  if (it == decoders().end()) return std::nullopt;
  try {
    return it->second(data);
  } catch (const Refusal& refusal) {
    return Refused{push, refusal.reason};
  }
}

}  // namespace qv::play
