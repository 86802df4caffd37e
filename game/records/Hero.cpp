/*
 * Maps received data onto a hero's fields, keeps one avatar record across refills and derives the
 * battle counters. The constructor registers the fields by key and then does the first fill; each
 * later setData refreshes the avatar first and the other fields after it. Reset goes back to the
 * received parameters for health and energy, because the counter fields themselves move during a
 * battle.
 */
#include "game/records/Hero.h"

#include <algorithm>

#include "core/records/ServerNumber.h"
#include "game/board/BoardBounds.h"

namespace qv {

namespace {
// A received counter as a whole number; 0 when missing or unreadable.
int counterOf(const Json& params, const char* key) {
  auto it = params.find(key);
  if (it == params.end()) return 0;
  // Clamped before the cast, because converting a double outside the range of int is undefined.
  // 5e12 becomes 1000000000, and 2.9 is cut to 2.
  if (it->is_number()) return static_cast<int>(std::clamp(it->get<double>(), -1e9, 1e9));
  return wholeNumberOf(*it).value_or(0);
}
}  // namespace

Hero::Hero(const Json& data) {
  // The first entry spells out std::pair so the list's type can be deduced; the bare braces after
  // it follow that type. A new whole-number field needs its own row here to be filled from data.
  for (auto [key, target] : {std::pair{"hp", &hp},
                             {"ep", &ep},
                             {"might", &might},
                             {"resistance", &resistance},
                             {"regeneration", &regeneration},
                             {"hpTotal", &hpTotal},
                             {"epTotal", &epTotal},
                             {"mightTotal", &mightTotal},
                             {"resistanceTotal", &resistanceTotal},
                             {"regenerationTotal", &regenerationTotal},
                             {"buffSlots", &buffSlots},
                             {"handSlots", &handSlots},
                             {"playSlots", &playSlots},
                             {"dismissSlots", &dismissSlots},
                             {"drawCards", &drawCards},
                             {"deckSize", &deckSize},
                             {"sameCards", &sameCards},
                             {"id", &id},
                             {"user_id", &user_id},
                             {"character_id", &character_id},
                             {"class_id", &class_id},
                             {"race_id", &race_id},
                             {"level", &level},
                             {"exp", &exp},
                             {"prev_level", &prev_level},
                             {"next_level", &next_level},
                             {"stat_points", &stat_points},
                             {"gold", &gold},
                             {"max_customizations_count", &max_customizations_count},
                             {"hero_deck_id", &hero_deck_id},
                             {"currentHp", &currentHp},
                             {"maxHp", &maxHp},
                             {"currentEp", &currentEp},
                             {"maxEp", &maxEp},
                             {"currentBuffSlots", &currentBuffSlots},
                             {"currentHandSlots", &currentHandSlots},
                             {"currentPlaySlots", &currentPlaySlots},
                             {"currentDismissSlots", &currentDismissSlots},
                             {"currentDrawCards", &currentDrawCards}})
    field(key, *target);
  field("name", name);
  field("characterCode", characterCode);
  field("enemyCode", enemyCode);
  field("characterName", characterName);
  field("skillsList", skillsList);
  field("skills", skills);
  // setData builds or refills the avatar itself.
  hook("avatar", [](const Json&) {});
  setMultilang("characters", "characterCode", {"characterName"});
  setProps({"id", "user_id", "character_id", "class_id", "race_id", "name", "hp", "ep", "stat_points", "exp",
            "level", "prev_level", "next_level"});
  // Comes last, since the fill relies on the registrations above.
  setData(data, true);
}

void Hero::setData(const Json& data, bool silent) {
  if (destroyed()) return;
  if (data.is_object()) {
    if (auto it = data.find("avatar"); it != data.end() && it->is_object()) {
      // The first avatar object replaces the default avatar with a new record; later ones refill
      // that same record, so anyone holding it sees the change. Data without an avatar object
      // leaves the current one alone.
      if (!avatarReceived_ || !heroAvatar) {
        heroAvatar = std::make_shared<Avatar>(*it);
        avatarReceived_ = true;
      } else {
        heroAvatar->setData(*it, silent);
        // Needed after setData, which fills the avatar's fields but not its layers. The
        // constructor used for the first object does both steps itself.
        heroAvatar->update(*it);
      }
    }
  }
  DataMapper::setData(data, silent);
}

void Hero::reset() {
  const Json& received = params();
  auto orTotal = [&received](const char* key, int total) {
    const int value = counterOf(received, key);
    // Zero counts as not received: a currentHp of 0 with an hpTotal of 30 starts at 30, while a
    // currentHp of 12 stays 12.
    return value != 0 ? value : total;
  };
  currentHp = orTotal("currentHp", hpTotal);
  currentEp = orTotal("currentEp", epTotal);
  maxHp = orTotal("maxHp", hpTotal);
  maxEp = orTotal("maxEp", epTotal);
  // The battle's counts are laid out as slots on the table: kept within what it can show.
  auto slots = [](int count) { return std::clamp(count, 0, bounds::kMaxSlots); };
  // These start from the hero's own slot fields, not from any received current count. A handSlots
  // of -1 gives 0, and one above kMaxSlots gives kMaxSlots.
  currentBuffSlots = slots(buffSlots);
  currentHandSlots = slots(handSlots);
  currentPlaySlots = slots(playSlots);
  currentDismissSlots = slots(dismissSlots);
  currentDrawCards = slots(drawCards);
}

int Hero::rankFrame() const {
  // The position has no field of its own, so it is read from the received parameters.
  auto it = params().is_object() ? params().find("position") : params().end();
  return it != params().end() && it->is_string() && it->get_ref<const std::string&>() == "-" ? 1 : 2;
}

double Hero::experienceProgress() const {
  // Subtracted as doubles, so extreme level limits cannot overflow an int.
  const double span = double(next_level) - prev_level;
  // Covers a negative span too, and keeps the division below from dividing by zero.
  if (span <= 0) return 1;
  // With prev_level 100 and next_level 300, an exp of 150 gives 50 / 200 = 0.25, and an exp of 350
  // is held at 1.
  return std::clamp((double(exp) - prev_level) / span, 0.0, 1.0);
}

void Hero::destroy() {
  // For an undestructable hero the call does nothing, so its avatar stays usable as well.
  if (undestructable || destroyed()) return;
  if (heroAvatar) heroAvatar->destroy();
  DataMapper::destroy();
}

}  // namespace qv
