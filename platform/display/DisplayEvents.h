#pragma once

namespace qv::DisplayEvents {

// Plain events of the display list (class Event).
constexpr const char* kAdded = "added";                // bubbles, on the child added
constexpr const char* kRemoved = "removed";            // bubbles, before the child goes
constexpr const char* kAddedToStage = "addedToStage";  // on every object of a subtree reaching the stage
constexpr const char* kRemovedFromStage = "removedFromStage";  // on every object of a subtree leaving it
constexpr const char* kEnterFrame = "enterFrame";              // on the stage, every frame
constexpr const char* kResize = "resize";                      // on the stage, after its size changed
constexpr const char* kChange = "change";                      // bubbles, a text field edited by the user

}  // namespace qv::DisplayEvents
