#include "platform/display/DisplayQuery.h"

#include <algorithm>
#include <functional>

#include "platform/display/Stage.h"

namespace qv {

namespace {

using Visit = std::function<void(const DisplayObjectPtr&, const Rect&)>;

// Visits the showing objects (only the named ones unless `unnamed`) in drawing order with their
// bounds on the stage.
void visitShowing(const Stage& stage, const DisplayObjectPtr& object, const Visit& visit, bool unnamed) {
  if (!object->visible() || !(object->alpha() > 0)) return;
  Rect bounds = object->getBounds(stage);
  Rect onStage = bounds.intersection({0, 0, double(stage.stageWidth()), double(stage.stageHeight())});
  if ((unnamed || !object->name().empty()) && !onStage.isEmpty()) visit(object, bounds);
  for (const auto& child : object->displayedChildren()) visitShowing(stage, child, visit, unnamed);
}

void visitStage(const Stage& stage, const Visit& visit, bool unnamed = false) {
  for (const auto& child : stage.children()) visitShowing(stage, child, visit, unnamed);
}

}  // namespace

DisplayQuery::Found DisplayQuery::frontmostShowing(const Stage& stage, std::string_view name) {
  Found found;
  visitStage(stage, [&](const DisplayObjectPtr& object, const Rect& bounds) {
    if (object->name() == name) found = {object, bounds};
  });
  return found;
}

DisplayQuery::Found DisplayQuery::frontmostShowingWhere(
    const Stage& stage, const std::function<bool(const DisplayObject&)>& wanted) {
  Found found;
  visitStage(
      stage,
      [&](const DisplayObjectPtr& object, const Rect& bounds) {
        if (wanted(*object)) found = {object, bounds};
      },
      true);
  return found;
}

std::vector<std::string> DisplayQuery::showingNames(const Stage& stage) {
  std::vector<std::string> names;
  visitStage(stage, [&](const DisplayObjectPtr& object, const Rect&) {
    if (std::find(names.begin(), names.end(), object->name()) == names.end()) names.push_back(object->name());
  });
  return names;
}

}  // namespace qv
