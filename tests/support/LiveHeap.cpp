#include "support/LiveHeap.h"

#include <malloc.h>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVYN_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUARVYN_ASAN 1
#endif

#ifdef QUARVYN_ASAN
// The sanitizer runtime's count of the bytes handed out and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qv::test {

std::size_t liveHeapBytes() {
#ifdef QUARVYN_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace qv::test
