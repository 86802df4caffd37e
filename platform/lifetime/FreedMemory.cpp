#include "platform/lifetime/FreedMemory.h"

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv {

namespace {
// The loop's thread alone makes, ends and asks releasers.
std::vector<FreedMemory::Releaser*>& releasers() {
  static std::vector<FreedMemory::Releaser*> live;
  return live;
}
}  // namespace

FreedMemory::Releaser::Releaser(std::function<void()> release) : release_(std::move(release)) {
  releasers().push_back(this);
}

FreedMemory::Releaser::~Releaser() {
  auto& live = releasers();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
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
