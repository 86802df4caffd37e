#pragma once

#include <set>

namespace qv {

// Whether the application is in the foreground, from the window's state: it is active while
// nothing holds it back (no focus, minimised, hidden, sent to the background by the system).
// Starts active, so a window that never hears of focus (headless) never deactivates.
class ActivationTracker {
 public:
  enum class Reason { NoFocus, Minimized, Hidden, Background };
  enum class Change { None, Activated, Deactivated };

  // Records that a reason now holds (or no longer holds) and says whether the state flipped.
  Change set(Reason reason, bool holds);
  bool active() const { return reasons_.empty(); }

 private:
  std::set<Reason> reasons_;
};

}  // namespace qv
