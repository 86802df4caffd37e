#pragma once

#include <cstdint>

namespace qv {

// One counter for every change that shows in a 3D view (a node moved, a material faded, a camera
// turned): a view renders again only when it has moved on since its last frame.
class SceneChange {
 public:
  static std::uint64_t revision() { return revision_; }
  static void bump() { ++revision_; }

 private:
  static inline std::uint64_t revision_ = 1;
};

}  // namespace qv
