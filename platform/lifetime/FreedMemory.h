#pragma once

#include <functional>

namespace qv {

// Memory the process has freed but the allocator still holds. After a screen change the old
// screen's pictures, caches and the new one's set-up leave much of it scattered over the heap,
// where it would count as resident for the rest of the run.
class FreedMemory {
 public:
  // A cache's way of letting go of what it can make again; it stays asked while the token lives.
  class Releaser {
   public:
    Releaser() = default;
    explicit Releaser(std::function<void()> release);
    Releaser(const Releaser&) = delete;
    Releaser& operator=(const Releaser&) = delete;
    ~Releaser();

   private:
    std::function<void()> release_;
    friend class FreedMemory;
  };

  // Gives each large block (a screen-sized picture, a texture's pixels) pages of its own, handed
  // back the moment it is freed. Left alone, the allocator raises that bound after every large
  // free, up to 32 MiB, and the later large pictures land on the heap, where each freed one
  // leaves a hole that stays resident. Called once, before anything is allocated in earnest.
  static void keepLargeBlocksApart();

  // Asks every live releaser to let go, then gives the freed pages back to the system (the
  // allocator's part is a no-op where it cannot).
  static void returnToSystem();
};

}  // namespace qv
