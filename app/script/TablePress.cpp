/*
 * Works out whether a press at a stage point would land on a table object, and searches for a
 * point where it does. reachable tries candidate points through reaches, which first rules out UI
 * cover and then asks the 3D view what lies there.
 */
#include "app/script/TablePress.h"

#include "core/app/AppManager.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gfx3d/SceneNode.h"
#include "platform/gfx3d/SceneView.h"
#include "threeD/objects/AbstractObject.h"
#include "threeD/render/RenderLayer.h"

namespace qv {

bool TablePress::covered(Point at) {
  // Found as a press finds its target: a hidden bubble or banner takes nothing.
  auto stage = AppManager::stage();
  const auto& ui = AppManager::instance().uiLayer();
  if (!stage || !ui) return false;
  auto target = stage->pointer().findTarget(at);
  // The UI layer itself as target does not count as cover; only something inside it does.
  if (!target || target == ui) return false;
  for (auto object = target->parent(); object; object = object->parent())
    if (object == ui) return true;
  return false;
}

bool TablePress::reaches(const AbstractObject& object, Point at) {
  if (covered(at)) return false;
  auto layer = object.layer();
  const auto& view = layer ? layer->view() : nullptr;
  // Without a view there is nothing to pick from, so a point clear of the UI counts as reaching
  // the object.
  if (!view) return true;
  // The pick takes view coordinates: with the view at 100, 50, a press at 130, 90 is picked at 30,
  // 40.
  auto hit = view->pick({float(at.x - view->x()), float(at.y - view->y())});
  // The hit may be a part of the object's model, so its ancestors are compared too.
  for (auto node = hit ? hit->node : nullptr; node; node = node->parent())
    if (node == object.abstractObject3d()) return true;
  return false;
}

std::optional<Point> TablePress::reachable(const AbstractObject& object) {
  for (auto anchor : {object.getTutorialHelperPosition(), object.getCenterProjection()}) {
    if (!anchor) continue;
    // Scans upward in steps of 8, trying four sideways offsets at each height before rising: 61
    // heights from 0 to 480, so at most 244 points per anchor. The first hit wins.
    for (int rise = 0; rise <= kMaxRise; rise += 8)
      for (double aside : {0.0, -24.0, 24.0, -48.0})
        if (Point at{anchor->x + aside, anchor->y - rise}; reaches(object, at)) return at;
  }
  // This fallback has not passed the reach test, and it is empty when the object has no centre
  // projection, so callers must check it.
  return object.getCenterProjection();
}

}  // namespace qv
