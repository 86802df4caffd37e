#include "game/card/Card.h"

#include <cmath>

#include "core/app/AppManager.h"
#include "core/lang/TextSource.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"

namespace qv {

namespace {
Card::PlayStateSource& playStateSource() {
  static Card::PlayStateSource installed;
  return installed;
}

// A row value read as a whole number; 0 for anything unreadable or out of range.
int wholeNumber(const Json& value) {
  double number = 0;
  if (value.is_number())
    number = value.get<double>();
  else if (value.is_boolean())
    number = value.get<bool>() ? 1 : 0;
  else if (value.is_string())
    number = std::atof(value.get_ref<const std::string&>().c_str());
  if (!std::isfinite(number) || std::fabs(number) > 2147483647.0) return 0;
  return static_cast<int>(number);
}

bool isSet(const Json& value) {
  return isTruthy(value) && !(value.is_number() && value.get<double>() == 0);
}

std::string translated(const std::string& repository, const Json& code, int index,
                       const std::string& fallback) {
  auto source = TextSource::current();
  if (!source || !isSet(code)) return fallback;
  std::string text = source->text(repository, Json::array({code, index}));
  return text.empty() ? fallback : text;
}
}  // namespace

void Card::setPlayStateSource(PlayStateSource source) {
  playStateSource() = std::move(source);
}

const std::vector<std::string>& Card::props() {
  static const std::vector<std::string> keys{
      "uid",     "id",           "code",     "name",    "description", "attributes", "duration",
      "cost_ep", "character_id", "class_id", "race_id", "image",       "effect",     "frame"};
  return keys;
}

Card::Card(const Json& row) {
  if (row.is_object()) fill(row);
}

Card::~Card() = default;

void Card::fill(const Json& row) {
  params_ = row;
  for (const auto& key : props()) {
    auto it = row.find(key);
    if (it == row.end() || !isSet(*it)) continue;
    const Json& value = *it;
    if (key == "uid")
      uid = toPlainText(value);
    else if (key == "id")
      id = wholeNumber(value);
    else if (key == "code")
      code = toPlainText(value);
    else if (key == "name")
      name = toPlainText(value);
    else if (key == "description")
      description = toPlainText(value);
    else if (key == "attributes")
      attributes = value.is_object() ? value : Json::object();
    else if (key == "duration")
      duration = wholeNumber(value);
    else if (key == "cost_ep")
      cost_ep = wholeNumber(value);
    else if (key == "character_id")
      character_id = wholeNumber(value);
    else if (key == "class_id")
      class_id = wholeNumber(value);
    else if (key == "race_id")
      race_id = wholeNumber(value);
    else if (key == "image")
      image = toPlainText(value);
    else if (key == "effect")
      effect = toPlainText(value);
    else if (key == "frame")
      frame = toPlainText(value);
  }
  buff = row.contains("buff") && wholeNumber(row["buff"]) != 0;
  hero = row.contains("hero") && wholeNumber(row["hero"]) != 0;
  for (auto [key, target] :
       {std::pair{"duration", &duration}, {"cost_ep", &cost_ep}, {"calmness", &calmness}}) {
    auto it = attributes.find(key);
    if (it != attributes.end() && wholeNumber(*it) != 0) *target = wholeNumber(*it);
  }
  translateNames();
}

void Card::translateNames() {
  struct Restriction {
    const char *codeKey, *nameKey, *repository;
  };
  for (const auto& r : {Restriction{"cardClass", "cardClassName", "card_classes"},
                        Restriction{"heroRace", "heroRaceName", "races"},
                        Restriction{"heroClass", "heroClassName", "classes"},
                        Restriction{"heroCharacter", "heroCharacterName", "characters"}}) {
    auto it = params_.find(r.codeKey);
    if (it == params_.end()) continue;
    const std::string fallback =
        params_.contains(r.nameKey) ? toPlainText(params_[r.nameKey]) : std::string();
    params_[r.nameKey] = translated(r.repository, *it, 0, fallback);
  }
  if (name.empty() || code.empty()) return;
  name = translated("cards", code, 0, name);
  if (!description.empty()) description = translated("cards", code, 1, description);
}

bool Card::canPlay() const {
  PlayState state;
  if (playStateSource()) {
    state = playStateSource()();
  } else if (auto manager = AppManager::managers().gameManager.instance) {
    state.hero = manager->hero();
    state.calmness = manager->calmness();
  }
  return state.hero && canPlayFor(*state.hero, state.calmness);
}

bool Card::canPlayFor(const Hero& player, int battleCalmness) const {
  return (character_id == 0 || character_id == player.character_id) &&
         (class_id == 0 || class_id == player.class_id) && (race_id == 0 || race_id == player.race_id) &&
         player.currentEp >= cost_ep && (calmness == 0 || battleCalmness <= calmness);
}

void Card::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  attributes = Json::object();
  params_ = Json::object();
}

}  // namespace qv
