#pragma once

#include <memory>

#include "ui/popups/ProjectionTarget.h"

namespace qv {

class AbstractObject;

// A table object as a tip's target: the bubble points at its projected centre; it counts as on
// the stage while it is on a render layer. Holds the object weakly.
class TableTipTarget : public ProjectionTarget {
 public:
  static std::shared_ptr<TableTipTarget> create(const std::shared_ptr<AbstractObject>& object);
  std::optional<Point> getUICenterProjection() const override;
  bool onStage() const override;

 private:
  explicit TableTipTarget(std::weak_ptr<AbstractObject> object) : object_(std::move(object)) {}
  std::weak_ptr<AbstractObject> object_;
};

}  // namespace qv
