#include "app/script/TipScriptActions.h"

#include <memory>

#include "core/app/AppManager.h"
#include "core/app/ScriptActions.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/DisplayQuery.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace qv {

namespace {
constexpr const char* kTipCloseMark = "closeTip";
constexpr int kMostTips = 10;
constexpr double kBetweenMs = 500;  // a closed bubble fades before the next is looked for
constexpr double kSettleMs = 200;
constexpr int kMostSettleChecks = 100;  // the closed-tips list answers within 20 s

// Tips asked for before the closed-tips list arrives are held back: wait for the answer, or a
// tip could show the moment after the run found none.
void afterSettled(ScriptActions::Done next, int left) {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips || !tips->loadingClosed() || left <= 0) {
    next({});
    return;
  }
  Loop::main().setTimeout(kSettleMs, [next, left] { afterSettled(next, left - 1); });
}

void closeNext(ScriptGestures& gestures, ScriptActions::Done done, int left) {
  auto stage = AppManager::stage();
  auto mark = stage ? DisplayQuery::frontmostShowing(*stage, kTipCloseMark) : DisplayQuery::Found{};
  if (!mark.object) {
    done({});
    return;
  }
  if (left <= 0) {
    done("tips still showing after " + std::to_string(kMostTips) + " taps");
    return;
  }
  ScriptGestures* on = &gestures;
  gestures.tap(mark.bounds.x + mark.bounds.width / 2, mark.bounds.y + mark.bounds.height / 2,
               [on, done, left] {
                 Loop::main().setTimeout(kBetweenMs, [on, done, left] { closeNext(*on, done, left - 1); });
               });
}
}  // namespace

void TipScriptActions::define() {
  ScriptActions::define("close-tips", [](ScriptGestures& gestures, ScriptActions::Done done) {
    ScriptGestures* on = &gestures;
    afterSettled([on, done](const std::string&) { closeNext(*on, done, kMostTips); }, kMostSettleChecks);
  });
}

}  // namespace qv
