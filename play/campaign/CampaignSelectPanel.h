#pragma once

#include <memory>

#include "platform/display/Filter.h"
#include "platform/value/Json.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

class Campaign;
class CampaignAvatar;
class MovieClip;

// A campaign's picture tile, which a tap picks and which glows while hovered. Locked and
// completed campaigns are picked like the others: the server's answer to the start decides what
// follows. Without a size the tile takes its container's inner size, cut to its maximum height.
class CampaignSelectPanel : public InteractivePanel {
 public:
  struct Config : InteractivePanel::Config {
    Json params;                         // a raw campaign row, made into the tile's record
    std::shared_ptr<Campaign> campaign;  // wins over params
  };
  static constexpr const char* kSkin = "CampaignTile";
  static constexpr double kWidth = 240;
  static constexpr double kMaxHeight = 340;

  static std::shared_ptr<CampaignSelectPanel> create(const Config& config);

  const std::shared_ptr<Campaign>& campaign() const { return campaign_; }
  const std::shared_ptr<CampaignAvatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MovieClip>& pictureClip() const { return pictureClip_; }
  bool glowing() const;

  double width() const override;
  double height() const override;
  void doSize() override;

 protected:
  CampaignSelectPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void glow(bool on);

  std::shared_ptr<Campaign> campaign_;
  std::shared_ptr<CampaignAvatar> avatar_;
  std::shared_ptr<MovieClip> pictureClip_;
  FilterList glowFilters_;
  Size tileWidth_, tileHeight_;
  double maxHeight_ = 0;
};

}  // namespace qv
