#include "platform/native/ActivationTracker.h"

namespace qv {

ActivationTracker::Change ActivationTracker::set(Reason reason, bool holds) {
  bool wasActive = active();
  if (holds)
    reasons_.insert(reason);
  else
    reasons_.erase(reason);
  if (wasActive == active()) return Change::None;
  return active() ? Change::Activated : Change::Deactivated;
}

}  // namespace qv
