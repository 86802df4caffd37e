#pragma once

#include "assets/skins/SkinAsset.h"

namespace qv {

// The drawn buttons of the card close-up that carries an info button; both are shown at 1.5
// times their size, 10 units in from the card's corners.
struct CardAssets {
  // Lower right: a click opens the card's information.
  static constexpr SkinAsset cardInfoButton{"CardInfoButton"};
  // Upper right: a close mark that takes no clicks itself and can blink.
  static constexpr SkinAsset cardRemoveButton{"CardRemoveButton"};
};

}  // namespace qv
