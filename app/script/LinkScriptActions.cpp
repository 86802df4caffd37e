/*
 * Turns link names into script actions that find the link's place on the stage and tap it. define
 * builds the action name and the href, and tapLink does the search when the action runs.
 */
#include "app/script/LinkScriptActions.h"

#include <memory>
#include <optional>

#include "core/app/AppManager.h"
#include "core/app/ScriptActions.h"
#include "platform/display/DisplayQuery.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace qv {

namespace {
void tapLink(const std::string& href, ScriptGestures& gestures, const ScriptActions::Done& done) {
  auto stage = AppManager::stage();
  std::optional<Point> at;
  if (stage) {
    // The display object has to be a TextField that can give a point for this href; other texts
    // are passed over, even in front.
    const auto found = DisplayQuery::frontmostShowingWhere(*stage, [&](const DisplayObject& object) {
      auto field = dynamic_cast<const TextField*>(&object);
      return field && field->linkPoint(href);
    });
    // With nothing found the cast gives null and the point stays unset. Otherwise the link point
    // can be dereferenced, as the search has just matched on it; it is local to the field, while
    // the tap takes stage coordinates.
    if (auto field = std::dynamic_pointer_cast<TextField>(found.object))
      at = field->localToGlobal(*field->linkPoint(href));
  }
  if (!at) return done("no showing link to " + href);
  // The callback holds its own copy of done, because it may run after tapLink has returned.
  gestures.tap(at->x, at->y, [done] { done({}); });
}
}  // namespace

void LinkScriptActions::define(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    ScriptActions::define("tap-link-" + name,
                          [href = "event:" + name](ScriptGestures& gestures, ScriptActions::Done done) {
                            tapLink(href, gestures, done);
                          });
  }
}

}  // namespace qv
