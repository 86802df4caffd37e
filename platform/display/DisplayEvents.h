#pragma once

#include "platform/event/Event.h"

namespace qv::DisplayEvents {

// Plain events of the display list (class Event).
constexpr EventType<Event> kAdded{"added"};                // bubbles, on the child added
constexpr EventType<Event> kRemoved{"removed"};            // bubbles, before the child goes
constexpr EventType<Event> kAddedToStage{"addedToStage"};  // on every object of a subtree reaching the stage
constexpr EventType<Event> kRemovedFromStage{"removedFromStage"};  // on every object of a subtree leaving it
constexpr EventType<Event> kEnterFrame{"enterFrame"};              // on the stage, every frame
constexpr EventType<Event> kResize{"resize"};                      // on the stage, after its size changed
constexpr EventType<Event> kChange{"change"};                      // bubbles, a text field edited by the user

}  // namespace qv::DisplayEvents
