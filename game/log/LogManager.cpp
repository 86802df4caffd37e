/*
 * Keeps the battle log as one static list of finished HTML lines and announces each new line on an
 * event bus. Plain lines and effect lines both end in addLogEntry, which stores and then
 * dispatches. Effect lines are built from the inside out: values are escaped, put into the
 * language text, and the result is wrapped in the line's colour. The effect summary has to run
 * before the stats are applied, because it compares the new maximums with the old ones.
 */
#include "game/log/LogManager.h"

#include "core/events/GameEvent.h"
#include "core/lang/TextSource.h"
#include "core/records/ServerNumber.h"
#include "core/util/StringUtil.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/HtmlText.h"

namespace qv {

namespace {
// Held weakly, so the log doesn't keep the dispatcher alive; once that is gone, lines are still
// stored but no longer announced.
std::weak_ptr<EventDispatcher>& bus() {
  static std::weak_ptr<EventDispatcher> current;
  return current;
}

// The content goes in as it is, so callers must have escaped outside values already.
std::string font(const char* color, const std::string& content) {
  return std::string("<font color=\"") + color + "\">" + content + "</font>";
}

// The pointer leads into the side passed in, so that value must outlive it; null stands for no
// usable effects.
const Json* effectsOf(const Json& side) {
  if (!side.is_object()) return nullptr;
  auto it = side.find("effects");
  return it != side.end() && it->is_object() ? &*it : nullptr;
}

const Json* entry(const Json* effects, const char* key) {
  if (!effects) return nullptr;
  auto it = effects->find(key);
  return it != effects->end() ? &*it : nullptr;
}

struct Colors {
  const char* line;
  const char* number;
};
}  // namespace

std::vector<std::string>& LogManager::messages() {
  static std::vector<std::string> lines;
  return lines;
}

void LogManager::setBus(const std::shared_ptr<EventDispatcher>& dispatcher) {
  bus() = dispatcher;
}

void LogManager::clear() {
  messages().clear();
}

void LogManager::log(const std::string& html) {
  addLogEntry(font(DEFAULT_COLOR, html));
}

void LogManager::addLogEntry(const std::string& html) {
  // Stored before the dispatch, so a listener that reads the log finds the new line in it.
  messages().push_back(html);
  if (auto dispatcher = bus().lock()) {
    GameEvent event(GameEvent::ON_BATTLE_LOG_UPDATE, Params{{"log", Json(html)}});
    dispatcher->dispatchEvent(event);
  }
}

std::string LogManager::escape(const Json& value) {
  if (value.is_string()) return HtmlText::escape(value.get<std::string>());
  if (value.is_null()) return {};
  // Numbers and other non-string values are written as their JSON text, so 12 becomes "12".
  return HtmlText::escape(value.dump());
}

std::string LogManager::number(const Json& value, const char* color) {
  if (!color) return escape(value);
  // The leading space is part of the coloured form only; without a colour the bare escaped value
  // is returned.
  return " " + font(color, "<b>" + escape(value) + "</b>");
}

std::string LogManager::text(const std::string& key, const Json& selector,
                             const std::vector<std::string>& fragments) {
  auto source = TextSource::current();
  // Without a text source the format is empty, and the line is built from that.
  std::string format = source ? source->text(key, selector) : std::string();
  std::vector<Json> args(fragments.begin(), fragments.end());
  return StringUtil::sprintf(format, args);
}

void LogManager::effectLine(const std::string& effect, const char* lineColor,
                            const std::vector<std::string>& args) {
  addLogEntry(font(lineColor, text(kEffectText, effect, args)));
}

void LogManager::createEffectsLog(const Json& stats, const Side& hero, const Side& opponent) {
  if (!stats.is_object()) return;
  // The conditional makes a copy, which the reference keeps alive until the function ends; the
  // effect pointers below lead into these copies.
  const Json& heroStats = stats.contains("hero") ? stats["hero"] : Json();
  const Json& opponentStats = stats.contains("opponent") ? stats["opponent"] : Json();
  struct Pair {
    const Side& self;
    const Json* selfEffects;
    const Side& other;
    const Json* otherEffects;
  };
  // Each side takes a turn as self. In the hero's turn the opponent's absorption lines come first,
  // then the hero's reduced damage and damage; the second turn swaps the roles.
  const Pair pairs[] = {{hero, effectsOf(heroStats), opponent, effectsOf(opponentStats)},
                        {opponent, effectsOf(opponentStats), hero, effectsOf(heroStats)}};
  for (const auto& pair : pairs) {
    for (auto [effect, colors] : {std::pair{"reduce_absorb", Colors{RED_COLOR, RED_HIGH_COLOR}},
                                  std::pair{"absorb", Colors{BLUE_COLOR, BLUE_HIGH_COLOR}}})
      if (const Json* value = entry(pair.otherEffects, effect))
        effectLine(effect, colors.line, {escape(pair.other.name), number(*value, colors.number)});
    if (const Json* value = entry(pair.selfEffects, "reduce_damage"))
      effectLine("reduce_damage", BLUE_COLOR, {escape(pair.self.name), number(*value, BLUE_HIGH_COLOR)});
    if (const Json* value = entry(pair.selfEffects, "damage")) {
      const Json* attack = entry(pair.selfEffects, "attack");
      // A missing attack becomes an empty fragment, so the text still gets its three arguments.
      effectLine("damage", RED_COLOR,
                 {escape(pair.self.name), number(*value, RED_HIGH_COLOR), number(attack ? *attack : Json())});
    }
  }
  // These lines concern one side alone, so they follow after both exchanges, the hero's before the
  // opponent's.
  const std::pair<const Side&, const Json&> sides[] = {{hero, heroStats}, {opponent, opponentStats}};
  for (const auto& [side, sideStats] : sides) {
    const Json* effects = effectsOf(sideStats);
    for (auto [effect, colors] : {std::pair{"self_damage", Colors{DEFAULT_COLOR, DEFAULT_HIGH_COLOR}},
                                  std::pair{"heal", Colors{GREEN_COLOR, GREEN_HIGH_COLOR}},
                                  std::pair{"increase_hp", Colors{GREEN_COLOR, GREEN_HIGH_COLOR}}})
      if (const Json* value = entry(effects, effect))
        effectLine(effect, colors.line, {escape(side.name), number(*value, colors.number)});
    for (auto [effect, key, old] :
         {std::tuple{"hp", "scaleMaxHp", side.maxHp}, std::tuple{"ep", "scaleMaxEp", side.maxEp}}) {
      if (!sideStats.is_object() || !sideStats.contains(key) || !sideStats[key].is_number()) continue;
      // A maximum past an int is no line (and never a cast out of range).
      const auto now = wholeNumberOf(sideStats[key]);
      // An unchanged maximum gets no line: with an old maxHp of 30, a scaleMaxHp of 35 logs 30 and
      // 35, while 30 logs nothing.
      if (!now || *now == old) continue;
      effectLine(effect, DEFAULT_COLOR,
                 {escape(side.name), number(old, DEFAULT_HIGH_COLOR), number(*now, DEFAULT_HIGH_COLOR)});
    }
  }
}

}  // namespace qv
