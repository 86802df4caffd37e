#pragma once

#include <memory>

#include "core/callbacks/Callback.h"

namespace qv {

class Campaign;
class InteractivePanel;

// A campaign's picture tile of the campaign choice, which a tap picks. Locked and completed
// campaigns are picked like the others: the server's answer to the start decides what follows.
class CampaignSelectPanel {
 public:
  static constexpr double kWidth = 240;
  static constexpr double kMaxHeight = 340;
  static constexpr double kPictureHeight = 300;

  CampaignSelectPanel() = delete;
  struct Look {
    double width = kWidth;
    double pictureHeight = kPictureHeight;
  };
  // The tile is as high as its picture band and the name under it.
  static std::shared_ptr<InteractivePanel> create(const std::shared_ptr<Campaign>& campaign, Callback click,
                                                  Look look);
  static std::shared_ptr<InteractivePanel> create(const std::shared_ptr<Campaign>& campaign, Callback click);
};

}  // namespace qv
