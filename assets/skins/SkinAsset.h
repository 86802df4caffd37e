#pragma once

#include <memory>
#include <string>

namespace qv {

class DisplayObject;
class SkinLibrary;

// A drawn asset of the skin library named by its skin; each instance is a new display tree.
class SkinAsset {
 public:
  constexpr explicit SkinAsset(const char* skin) : skin_(skin) {}

  const char* skin() const { return skin_; }
  // Null when the library has no such skin.
  std::shared_ptr<DisplayObject> instantiate(const SkinLibrary& library) const;

 private:
  const char* skin_;
};

}  // namespace qv
