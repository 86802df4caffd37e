#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/InteractiveObject.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"

namespace qv {

class Stage;

// The one pointer of a stage: finds the object under it and raises the pointer events.
// Hit-testing: hidden objects and masks take nothing, filled shapes take the pointer even when
// fully transparent, a shape or bitmap makes its container the target, mouseEnabled off lets the
// pointer through an object (not its children), mouseChildren off makes a container take the
// events of its whole subtree. Nothing hit: the stage is the target.
class PointerInput {
 public:
  static constexpr std::int64_t kDoubleClickMs = 500;

  explicit PointerInput(Stage& stage) : stage_(stage) {}

  void press(Point position, KeyModifiers modifiers = {});
  void release(Point position, KeyModifiers modifiers = {});
  void move(Point position, KeyModifiers modifiers = {});
  void wheel(Point position, int delta, KeyModifiers modifiers = {});
  // Looks again at what is under a pointer that did not move (the display changed).
  void refresh();

  Point position() const { return position_; }
  bool isDown() const { return down_; }
  std::shared_ptr<InteractiveObject> overObject() const { return over_.lock(); }
  // The look of the pointer over the current target (the first ancestor that asks for one).
  Cursor cursor() const;
  // The target under a stage point by the rules above.
  std::shared_ptr<InteractiveObject> findTarget(Point position) const;

 private:
  // The pointer is at position: the object under it, with roll-over and roll-out raised.
  std::shared_ptr<InteractiveObject> arrive(Point position, KeyModifiers modifiers);
  void hover(const std::shared_ptr<InteractiveObject>& target);
  void send(const std::shared_ptr<InteractiveObject>& target, EventType<MouseEvent> type,
            const std::shared_ptr<DisplayObject>& related = nullptr, int delta = 0);
  void updateStates(const std::vector<std::shared_ptr<InteractiveObject>>& objects);

  Stage& stage_;
  Point position_;
  bool known_ = false;  // the pointer has been seen on the stage
  bool down_ = false;
  KeyModifiers modifiers_;
  std::weak_ptr<InteractiveObject> over_;
  std::vector<std::weak_ptr<InteractiveObject>> rolledOver_;  // target and ancestors, innermost first
  std::weak_ptr<InteractiveObject> pressed_;
  std::weak_ptr<InteractiveObject> lastClicked_;
  std::int64_t lastClickMs_ = 0;
};

}  // namespace qv
