#pragma once

namespace qv {

// Memory the process has freed but the allocator still holds. After a screen change the old
// screen's pictures, caches and the new one's set-up leave much of it scattered over the heap,
// where it would count as resident for the rest of the run.
class FreedMemory {
 public:
  // Gives the freed pages back to the system (a no-op where the allocator cannot).
  static void returnToSystem();
};

}  // namespace qv
