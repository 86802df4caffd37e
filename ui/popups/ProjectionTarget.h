#pragma once

#include <optional>

#include "platform/display/Point.h"
#include "platform/event/EventDispatcher.h"

namespace qv {

// Something off the 2D display list that a popup can point at, such as an object on the 3D table:
// where its centre falls on the UI and whether it is shown. It raises
// DisplayEvents::kRemovedFromStage on itself when it leaves the scene.
class ProjectionTarget : public EventDispatcher {
 public:
  // The centre in logical UI units; none when it has no projection (no body, no view).
  virtual std::optional<Point> getUICenterProjection() const = 0;
  virtual bool onStage() const = 0;
};

}  // namespace qv
