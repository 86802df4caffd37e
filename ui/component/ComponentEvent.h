#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/value/Params.h"

namespace qv {

class Component;

// A notice raised on a component. `component` is taken from params "component" when it holds one.
class ComponentEvent : public Event {
 public:
  static constexpr EventType<ComponentEvent> ON_CONTENT_DIMENSIONS_UPDATE{"onContentDimensionsUpdate"};
  static constexpr EventType<ComponentEvent> ON_SCROLL_BAR_CHANGE{"onScrollBarChange"};
  static constexpr EventType<ComponentEvent> ON_SCROLL_AREA_PAN{"onScrollAreaPan"};

  explicit ComponentEvent(std::string type, Params params = {}, bool bubbles = false,
                          bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

  Params params;
  std::shared_ptr<Component> component;
};

}  // namespace qv
