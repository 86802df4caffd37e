#pragma once

#include <memory>

#include "play/campaign/map/WorldMap.h"
#include "ui/scroll/PanPanel.h"

namespace qv {

// The frame the world map is dragged about in. Once the map is drawn the view goes to the first
// quest enemy (else the first side-quest enemy, else the first random enemy) and the map's tip is
// queued, whatever the map holds.
class WorldMapPanel : public PanPanel {
 public:
  using Config = WorldMap::Config;
  static constexpr const char* kMaskSkin = "WorldMapMask";
  static constexpr const char* kTip = "tutorial_campaign_world_map";

  static std::shared_ptr<WorldMapPanel> create(const Config& config);

  const std::shared_ptr<WorldMap>& map() const { return map_; }

 protected:
  WorldMapPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void firstView(WorldMap& map);

  std::shared_ptr<WorldMap> map_;
};

}  // namespace qv
