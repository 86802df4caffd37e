/*
 * Adapts a weakly held table object to the popup's target interface, so a tip can outlast the
 * object and then simply gets no point.
 */
#include "threeD/tutorial/TableTipTarget.h"

#include <cmath>

#include "threeD/objects/AbstractObject.h"

namespace qv {

std::shared_ptr<TableTipTarget> TableTipTarget::create(const std::shared_ptr<AbstractObject>& object) {
  if (!object) return nullptr;
  return std::shared_ptr<TableTipTarget>(new TableTipTarget(object));
}

std::optional<Point> TableTipTarget::getUICenterProjection() const {
  auto object = object_.lock();
  if (!object) return std::nullopt;
  const Point centre = object->getUICenterProjection();
  // A NaN in either coordinate counts as no projection, so callers never receive it.
  if (std::isnan(centre.x) || std::isnan(centre.y)) return std::nullopt;
  return centre;
}

bool TableTipTarget::onStage() const {
  auto object = object_.lock();
  return object && object->layer() != nullptr;
}

}  // namespace qv
