/*
 * Fills the table of result windows with one factory per class, stored under the class's own
 * kClassName, so a window can be made by name, and defines the gift service's push handlers.
 */
#include "hud/result/ResultRegistration.h"

#include "core/router/PushServices.h"
#include "game/manager/BattleViews.h"
#include "hud/result/BattleEndWithRewardWindow.h"
#include "hud/result/DefeatWindow.h"
#include "hud/result/Gift.h"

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

  PushServices::define(Gift::FULL_NAME, Gift::handlers());
}

}  // namespace qv
