#include "platform/lifetime/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv {

void FreedMemory::returnToSystem() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace qv
