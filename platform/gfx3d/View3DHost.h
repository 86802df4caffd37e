#pragma once

#include <memory>

#include "platform/gfx3d/View3D.h"

namespace qv {

// Where 3D views go to be drawn on the world layer: the running screen installs itself, and the
// layers above add their views through it without knowing the screen.
class View3DHost {
 public:
  virtual ~View3DHost() = default;
  virtual void addView(std::shared_ptr<View3D> view) = 0;
  virtual void removeView(const std::shared_ptr<View3D>& view) = 0;

  // The installed host; none before the screen is up (and in tests that install none).
  static std::shared_ptr<View3DHost> current() { return current_.lock(); }
  static void install(std::weak_ptr<View3DHost> host) { current_ = std::move(host); }

 private:
  static inline std::weak_ptr<View3DHost> current_;
};

}  // namespace qv
