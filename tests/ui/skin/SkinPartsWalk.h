#pragma once

#include <gtest/gtest.h>

#include <span>

#include "platform/display/MovieClip.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv::test {

// A skinned class's skin and the parts its code looks up there by path, on one frame of it.
struct Skinned {
  const char* skin;
  std::span<const char* const> parts;
  int frame = 1;
};

template <class T>
Skinned skinned() {
  return {T::kSkin, T::kParts};
}

// Instantiates each skin and expects every listed part below its root.
inline void expectEveryPartInItsSkin(std::span<const Skinned> classes) {
  for (const auto& entry : classes) {
    SCOPED_TRACE(entry.skin);
    auto root = UiSkins::instantiate(entry.skin);
    ASSERT_TRUE(root);
    if (entry.frame != 1) {
      SCOPED_TRACE("frame " + std::to_string(entry.frame));
      auto clip = std::dynamic_pointer_cast<MovieClip>(root);
      ASSERT_TRUE(clip && clip->totalFrames() >= entry.frame);
      clip->gotoAndStop(entry.frame);
    }
    for (const char* path : entry.parts) EXPECT_TRUE(SkinParts::findObject(root, path)) << path;
  }
}

}  // namespace qv::test
