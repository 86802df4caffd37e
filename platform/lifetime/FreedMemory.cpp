#include "platform/lifetime/FreedMemory.h"

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv {

namespace {
// The loop's thread alone makes, ends and asks releasers. Never destroyed: owners held by other
// statics end after this file's statics would.
std::vector<FreedMemory::Releaser*>& releasers() {
  static auto* live = new std::vector<FreedMemory::Releaser*>();
  return *live;
}
}  // namespace

FreedMemory::Releaser::Releaser(std::function<void()> release) : release_(std::move(release)) {
  releasers().push_back(this);
}

FreedMemory::Releaser::~Releaser() {
  auto& live = releasers();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void FreedMemory::keepLargeBlocksApart() {
#if defined(__GLIBC__)
  // Smaller blocks (reduced card faces, texts, panels) come and go too often for a system call each.
  mallopt(M_MMAP_THRESHOLD, 1 << 19);
#endif
}

void FreedMemory::returnToSystem() {
  // A copy: a release may end other releasers' owners.
  for (Releaser* releaser : std::vector<Releaser*>(releasers())) {
    auto& live = releasers();
    if (std::find(live.begin(), live.end(), releaser) != live.end() && releaser->release_)
      releaser->release_();
  }
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace qv
