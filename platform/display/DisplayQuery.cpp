#include "platform/display/DisplayQuery.h"

#include <algorithm>
#include <functional>

#include "platform/display/Stage.h"

namespace qv {

namespace {

// Visits the showing objects in drawing order with their bounds on the stage.
void visitShowing(const Stage& stage, const DisplayObjectPtr& object,
                  const std::function<void(const DisplayObjectPtr&, const Rect&)>& visit) {
  if (!object->visible() || !(object->alpha() > 0)) return;
  Rect bounds = object->getBounds(stage);
  Rect onStage = bounds.intersection({0, 0, double(stage.stageWidth()), double(stage.stageHeight())});
  if (!object->name().empty() && !onStage.isEmpty()) visit(object, bounds);
  for (const auto& child : object->displayedChildren()) visitShowing(stage, child, visit);
}

void visitStage(const Stage& stage, const std::function<void(const DisplayObjectPtr&, const Rect&)>& visit) {
  for (const auto& child : stage.children()) visitShowing(stage, child, visit);
}

}  // namespace

DisplayQuery::Found DisplayQuery::frontmostShowing(const Stage& stage, std::string_view name) {
  Found found;
  visitStage(stage, [&](const DisplayObjectPtr& object, const Rect& bounds) {
    if (object->name() == name) found = {object, bounds};
  });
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
