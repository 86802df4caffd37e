/*
 * Adds the reward choice, score and favour to the battle-end window. create() fills the gaps in
 * the config, init() picks the frame and fills its parts, and the tips wait until the window has
 * opened. Both choices end in startSave() with the same key that names the amount in the stats.
 * Parts are looked up by path and skipped when absent, which lets one init() serve both frames.
 */
#include "hud/result/VictoryWindow.h"

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<VictoryWindow> VictoryWindow::create(const ResultWindowConfig& config) {
  Config window;
  window.result = config;
  return make<VictoryWindow>(presets(window, kSkin, "victory_header", "victory"));
}

BattleEndWindow::Config VictoryWindow::presets(Config config, const char* skin, const char* headerKey,
                                               const char* battleSound) {
  // Only empty fields are filled, so a skin, heading or sound given by the caller stays.
  if (config.skin.empty()) config.skin = skin;
  if (config.result.headerKey.empty()) config.result.headerKey = headerKey;
  if (config.result.battleSound.empty()) config.result.battleSound = battleSound;
  return config;
}

std::string VictoryWindow::scoreLabel(const Json& score) {
  if (!score.is_number()) return {};
  // The fraction is dropped before the sign is chosen: 12.7 gives "+12", and 0.4 gives "0" without
  // a plus.
  const auto value = static_cast<long long>(score.get<double>());
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void VictoryWindow::init() {
  // The choice goes only when both amounts are 0; with 50 gold and 0 experience both buttons stay.
  // The frame is switched before the base init, so that it already works on the parts of the final
  // frame.
  if (wholeNumber(stats(), kGold) == 0 && wholeNumber(stats(), kExperience) == 0)
    skin()->gotoAndStop(kNoChoiceFrame);
  BattleEndWindow::init();

  auto text = [this](const std::string& path) { return SkinParts::find<TextField>(skin(), path); };
  if (auto reward = text("rewardText"))
    ClipUtil::applyText(*reward, formatText("victory_reward_text", wholeNumber(stats(), "defaultExp")));
  auto labelChoice = [this](const char* path, const char* key, const char* amount) {
    if (auto button = SkinParts::find<SimpleButton>(skin(), path))
      ClipUtil::applyButtonLabel(*button, "", {.text = formatText(key, wholeNumber(stats(), amount))});
  };
  labelChoice("chooseGold", "victory_gold_reward", kGold);
  labelChoice("chooseExperience", "victory_gold_experience", kExperience);
  // The cast holds because the handler is bound by a VictoryWindow and is given that same window.
  bindClick("chooseGold", [](BattleEndWindow& self) { static_cast<VictoryWindow&>(self).chooseGold(); });
  bindClick("chooseExperience",
            [](BattleEndWindow& self) { static_cast<VictoryWindow&>(self).chooseExperience(); });
  if (auto orLabel = text("orLabel")) ClipUtil::applyTextLabel(*orLabel, "victory_reward_or");

  // Stats that are not an object, or hold no score, give an empty text, which later also keeps the
  // score tip from being queued.
  setScoreText(scoreLabel(stats().is_object() ? stats().value("score", Json()) : Json()));
  if (auto score = text("score")) ClipUtil::applyText(*score, *scoreText(), {.bold = true});
  if (auto favour = text("favour"))
    ClipUtil::applyText(
        *favour, ClipUtil::languageText("victory_favour_labels",
                                        stats().is_object() ? stats().value("favour", Json(0)) : Json(0)));

  // The window's own callback manager holds this callback, so a shared pointer in it would keep
  // the window alive through itself.
  std::weak_ptr<VictoryWindow> weak = selfAs<VictoryWindow>();
  callbackManager().one("onOpen", Callback([weak] {
                          if (auto self = weak.lock(); self && !self->destroyed()) self->queueTips();
                        }));
}

void VictoryWindow::queueTips() {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips) return;
  // The bubbles stand beside the window where the screen has room, else clear of the reward
  // choice (a phone has no room beside it), else clear of the statistics.
  TipConfig config;
  std::vector<std::weak_ptr<DisplayObject>> choice;
  for (const char* part : {"rewardText", "chooseGold", "orLabel", "chooseExperience"})
    if (auto control = SkinParts::findObject(skin(), part)) choice.push_back(control);
  // Two groups in order of preference: the whole window first, then just the controls of the
  // choice.
  config.keepAllClear = {{skin()}, choice};
  config.keepClearOf = {SkinParts::findObject(skin(), "statsRegion")};
  if (auto gold = SkinParts::findObject(skin(), "chooseGold"))
    tips->tip("battle_end_receive_gold", gold, config);
  if (auto exp = SkinParts::findObject(skin(), "chooseExperience"))
    tips->tip("battle_end_receive_experience", exp, config);
  if (scoreText() && !scoreText()->empty())
    if (auto score = SkinParts::findObject(skin(), "score")) tips->tip("battle_end_score", score, config);
}

void VictoryWindow::chooseGold() {
  // A second tap, or a tap on the other reward, does nothing once a save is running or done, so
  // neither the sound nor the save is repeated.
  if (saving() || finished()) return;
  SoundManager::playSound(SoundAssets::GOLD);
  startSave(kGold);
}

void VictoryWindow::chooseExperience() {
  if (saving() || finished()) return;
  SoundManager::playSound(SoundAssets::EXPERIENCE);
  startSave(kExperience);
}

}  // namespace qv
