#include "app/script/TipScriptActions.h"

#include <memory>

#include "core/app/AppManager.h"
#include "core/app/ScriptActions.h"
#include "platform/display/DisplayQuery.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace qv {

namespace {
constexpr const char* kTipCloseMark = "closeTip";
constexpr int kMostTips = 10;
constexpr double kBetweenMs = 500;  // a closed bubble fades before the next is looked for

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
    closeNext(gestures, std::move(done), kMostTips);
  });
}

}  // namespace qv
