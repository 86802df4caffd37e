/*
 * Fills a campaign enemy from its data row, building its avatar and translating its character's
 * name, and destroys that avatar along with itself.
 */
#include "game/campaign/CampaignEnemy.h"

#include "core/lang/TextSource.h"

namespace qv {

CampaignEnemy::CampaignEnemy(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("level", level);
  field("reward_gold", reward_gold);
  field("reward_exp", reward_exp);
  field("heroCharacterName", heroCharacterName);
  field("boss", boss);
  field("environment_id", environment_id);
  hook("avatar", [this](const Json& value) {
    // A value that is not an object leaves heroAvatar as it was.
    if (value.is_object()) heroAvatar = std::make_shared<Avatar>(value);
  });
  // This name is looked up by the row's "heroCharacter" rather than the enemy's own code. Without
  // a text source, a character or a translation, the row's own name is kept.
  translateHook("heroCharacterName", [](const std::string&, const Json& params) {
    const std::string fallback =
        params.contains("heroCharacterName") ? toPlainText(params["heroCharacterName"]) : "";
    auto source = TextSource::current();
    auto character = params.find("heroCharacter");
    if (!source || character == params.end() || !isTruthy(*character)) return fallback;
    std::string text = source->text("characters", Json::array({*character, 0}));
    return text.empty() ? fallback : text;
  });
  setMultilang("enemies", "code", {"name", "description", "heroCharacterName"});
  setData(data, true);
}

void CampaignEnemy::destroy() {
  if (destroyed()) return;
  if (heroAvatar) heroAvatar->destroy();
  DataMapper::destroy();
}

}  // namespace qv
