#pragma once

#include "assets/skins/SkinAsset.h"

namespace qv {

// Icons for grid rows.
struct IconSet {
  // The players-on-line grid: open a chat with the row's player ("tip_icon_chat_to_player").
  static constexpr SkinAsset gridChatIcon{"GridChatIcon"};
  // The same grid: challenge the row's player ("tip_icon_challenge_player").
  static constexpr SkinAsset gridChallengeIcon{"GridChallengeIcon"};
  // A finished match in the tournament match grid, shown at 24 x 24.
  static constexpr SkinAsset greenTickIcon{"GreenTickIcon"};
};

}  // namespace qv
