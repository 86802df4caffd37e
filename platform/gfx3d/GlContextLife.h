#pragma once

#include <cstdint>

namespace qv {

// Which GL context is alive. Every context gets a new generation; GL objects remember the one
// they were made in and are deleted only while it is still the live one, so nothing deletes
// through a dead context or frees a namesake in a newer one.
class GlContextLife {
 public:
  static std::uint64_t current();  // 0 while no context is alive
  static void begin();             // a context was made current
  static void end();               // the context is about to be destroyed
};

}  // namespace qv
