/*
 * Builds the result window for a fixed reward and saves that reward when OK is clicked. `create`
 * puts its own skin in the config; `init` reads the two amounts from the battle's statistics,
 * picks the skin frame and fills the texts. `onSaveReward` then hands over to the base window's
 * save steps.
 */
#include "hud/result/BattleEndWithRewardWindow.h"

#include "core/app/AppManager.h"
#include "core/build/SocialSharingProvider.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<BattleEndWithRewardWindow> BattleEndWithRewardWindow::create(
    const ResultWindowConfig& config) {
  Config window;
  window.result = config;
  window.skin = kSkin;
  return make<BattleEndWithRewardWindow>(window);
}

int BattleEndWithRewardWindow::rewardFrame(int gold, int experience) {
  // Gold 50 with experience 0 gives frame 2, 0 with 20 gives 3. Whatever matches none of the three
  // tests, such as 50 with 20, falls through to 1.
  if (gold > 0 && experience == 0) return 2;
  if (gold == 0 && experience > 0) return 3;
  if (gold == 0 && experience == 0) return 4;
  return 1;
}

void BattleEndWithRewardWindow::init() {
  bindOk("okButton",
         [](BattleEndWindow& self) { static_cast<BattleEndWithRewardWindow&>(self).onSaveReward(); });
  const int gold = wholeNumber(stats(), "defaultGold");
  const int experience = wholeNumber(stats(), "defaultExp");
  skin()->gotoAndStop(rewardFrame(gold, experience));
  if (auto text = SkinParts::find<TextField>(skin(), "gold.receiveGold"))
    ClipUtil::applyText(*text, formatText("victory_gold_reward", gold));
  if (auto text = SkinParts::find<TextField>(skin(), "exp.receiveExp"))
    ClipUtil::applyText(*text, formatText("victory_gold_experience", experience));
  if (auto orLabel = SkinParts::find<TextField>(skin(), "orLabel"))
    ClipUtil::applyTextLabel(*orLabel, "victory_reward_and");
}

void BattleEndWithRewardWindow::onSaveReward() {
  // `startSave` ignores a second call while a save runs, but the sharing comes before it, so the
  // check has to stand here too.
  if (saving() || finished()) return;
  auto sharing = AppManager::managers().get<SocialSharingProvider>();
  auto manager = AppManager::managers().get<GameManager>();
  if (sharing && manager && manager->opponent()) sharing->shareDefeatEnemy(*manager->opponent());
  startSave(nullptr);
}

}  // namespace qv
