/*
 * Builds the map and its surrounding frame from one config, then chooses the opening view when the
 * map reports that it is drawn.
 */
#include "play/campaign/map/WorldMapPanel.h"

#include "core/app/AppManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "play/campaign/map/MapPin.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<WorldMapPanel> WorldMapPanel::create(const Config& config) {
  return make<WorldMapPanel>(config);
}

void WorldMapPanel::configure(const Config& config) {
  if (auto mask = UiSkins::instantiate(kMaskSkin)) setMaskShape(mask);
  WorldMap::Config map = config;
  // Position, size, spacing and layer belong to the frame, so they are cleared in the map's copy
  // and not applied twice.
  map.x = map.y = 0;
  map.width = map.height = {};
  map.margin = {};
  map.padding = {};
  map.layer = nullptr;
  map_ = WorldMap::create(map);
  Config own = config;
  own.item = map_;
  PanPanel::configure(own);
  // The panel owns the map and the map stores this callback, so a strong reference here would form
  // a cycle.
  std::weak_ptr<WorldMapPanel> weak = selfAs<WorldMapPanel>();
  map_->onLoadComplete([weak](WorldMap& loaded) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->firstView(loaded);
  });
}

void WorldMapPanel::firstView(WorldMap& map) {
  MapPin* pin = map.questPin();
  if (!pin) pin = map.sideQuestPin();
  if (!pin) pin = map.randomEnemyPin();
  if (pin)
    panTo({double(pin->x()), double(pin->y())});
  else
    redoPan();
  if (auto tips = AppManager::managers().get<TutorialManager>(); tips && graphic())
    tips->tip(kTip, graphic());
}

void WorldMapPanel::teardown() {
  map_.reset();
  PanPanel::teardown();
}

}  // namespace qv
