#include "hud/result/ResultRegistration.h"

#include "core/router/PushServices.h"
#include "game/manager/BattleViews.h"
#include "hud/result/BattleEndWithRewardWindow.h"
#include "hud/result/DefeatWindow.h"
#include "hud/result/Gift.h"
#include "hud/result/LevelUp.h"
#include "hud/result/NewAchievement.h"
#include "hud/result/QuestCompleteWindow.h"

namespace qv {

namespace {
template <class W>
void resultWindow() {
  ResultWindows::add(W::kClassName, [](const ResultWindowConfig& config) { return W::create(config); });
}
}  // namespace

void ResultRegistration::install() {
  resultWindow<BattleEndWindow>();
  resultWindow<BattleEndWithRewardWindow>();
  resultWindow<VictoryWindow>();
  resultWindow<DefeatWindow>();

  auto& views = BattleViews::hooks();
  views.openLevelUp = [](const Json& stats) { LevelUp::open(stats); };
  views.openAchievement = [](const Json& params) { NewAchievement::open(params); };
  views.openQuestComplete = [](const Json& params, const std::shared_ptr<Hero>& hero) {
    QuestCompleteWindow::open(params, hero);
  };
  PushServices::define(Gift::FULL_NAME, Gift::handlers());
}

}  // namespace qv
