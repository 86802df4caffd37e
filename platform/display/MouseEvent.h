#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"

namespace qv {

class DisplayObject;

struct MouseEventFields {
  double stageX = 0, stageY = 0;
  double localX = 0, localY = 0;  // in the target's units
  bool buttonDown = false;
  bool ctrlKey = false, shiftKey = false, altKey = false;
  int delta = 0;  // wheel lines, positive away from the user
  std::weak_ptr<DisplayObject> relatedObject;
};

// Pointer events. There is one pointer: touches arrive as presses, moves and releases.
class MouseEvent : public Event {
 public:
  static constexpr EventType<MouseEvent> kMouseDown{"mouseDown"};
  static constexpr EventType<MouseEvent> kMouseUp{"mouseUp"};
  static constexpr EventType<MouseEvent> kClick{"click"};
  static constexpr EventType<MouseEvent> kDoubleClick{"doubleClick"};
  static constexpr EventType<MouseEvent> kMouseMove{"mouseMove"};
  static constexpr EventType<MouseEvent> kMouseOver{"mouseOver"};  // bubbles; relatedObject: the one left
  static constexpr EventType<MouseEvent> kMouseOut{"mouseOut"};    // bubbles; relatedObject: the one entered
  static constexpr EventType<MouseEvent> kRollOver{"rollOver"};    // does not bubble; each object entered
  static constexpr EventType<MouseEvent> kRollOut{"rollOut"};      // does not bubble; each object left
  static constexpr EventType<MouseEvent> kMouseWheel{"mouseWheel"};
  static constexpr EventType<MouseEvent> kReleaseOutside{
      "releaseOutside"};  // to the pressed object, released elsewhere

  using Fields = MouseEventFields;

  MouseEvent(std::string type, bool bubbles, Fields fields = {}, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), fields_(std::move(fields)) {}
  // The standard bubbling of each type.
  static bool typeBubbles(const std::string& type);

  double stageX() const { return fields_.stageX; }
  double stageY() const { return fields_.stageY; }
  double localX() const { return fields_.localX; }
  double localY() const { return fields_.localY; }
  void setLocal(double x, double y) {
    fields_.localX = x;
    fields_.localY = y;
  }
  bool buttonDown() const { return fields_.buttonDown; }
  bool ctrlKey() const { return fields_.ctrlKey; }
  bool shiftKey() const { return fields_.shiftKey; }
  bool altKey() const { return fields_.altKey; }
  int delta() const { return fields_.delta; }
  std::shared_ptr<DisplayObject> relatedObject() const { return fields_.relatedObject.lock(); }
  const Fields& fields() const { return fields_; }

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

 private:
  Fields fields_;
};

}  // namespace qv
