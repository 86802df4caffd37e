#pragma once

#include <cstddef>

namespace qv::test {

// Bytes of heap in use now (the sanitizer's count when it runs: its quarantine is not in use).
std::size_t liveHeapBytes();

}  // namespace qv::test
