#pragma once

#include "platform/gfx3d/Material.h"

namespace qv {

// The colour states shared by the cards and piles on the table.
struct TableTints {
  static constexpr Material::ColourTransform kNeutral{};
  // Cannot be played or drawn from.
  static constexpr Material::ColourTransform kDimmed{
      .redMultiplier = 0.6, .greenMultiplier = 0.5, .blueMultiplier = 0.5};
  // Pressed or pointed out.
  static constexpr Material::ColourTransform kHighlighted{.redOffset = 70, .greenOffset = 40};
  // A pile to draw from: the far end of its pulse, or its steady tint without 3D effects.
  static constexpr Material::ColourTransform kGreen{.redMultiplier = 0.6, .blueMultiplier = 0.6};
};

}  // namespace qv
