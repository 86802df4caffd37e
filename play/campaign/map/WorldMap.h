#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime/LifetimeToken.h"
#include "play/campaign/map/TentSpot.h"
#include "ui/panel/Panel.h"

namespace qv {

class Bitmap;
class Campaign;
class CampaignGameStarter;
class CampaignMap;
class Hero;
class LandmarkText;
class MapHeader;
class MapPin;
class MapProvinces;
class ProgressWindow;
class SmallPopup;
class Sprite;
class TentPin;

// The campaign's world map: the picture, the quest provinces, the title, the landmarks' names and
// the pins, stacked by their y so that a lower pin covers the ones above it, with the training
// camp's tent near the first quest enemy. It loads under a progress window: the map call, then the
// picture with the quest enemies' portraits in one batch. A pin's click opens its bubble (one of
// the map's group at a time) and the bubble follows the map as it pans; attacks and bribes go to
// the map's own campaign starter. A reply or a batch after the map is gone does nothing.
class WorldMap : public Panel {
 public:
  struct Config : Panel::Config {
    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Hero> hero;
    TentSpot::Random random;  // none: the standard source
  };
  static constexpr const char* kMapCall = "campaign.getCampaignMap";

  static std::shared_ptr<WorldMap> create(const Config& config);
  ~WorldMap() override;

  // The first pin of each enemy list, or none.
  MapPin* questPin() const;
  MapPin* sideQuestPin() const;
  MapPin* randomEnemyPin() const;
  TentPin* tentPin() const { return tent_.get(); }
  // Every pin in the order they are stacked, the lowest on the map last.
  const std::vector<MapPin*>& stacked() const { return stacked_; }
  const std::shared_ptr<CampaignMap>& record() const { return record_; }
  const std::shared_ptr<MapProvinces>& provinces() const { return provinces_; }
  const std::shared_ptr<CampaignGameStarter>& starter() const { return starter_; }
  std::shared_ptr<SmallPopup> lastPopup() const { return lastPopup_.lock(); }
  const std::shared_ptr<ProgressWindow>& progress() const { return progress_; }
  bool loaded() const { return loaded_; }
  Point findFreeSpotNearQuest(const std::vector<Point>& pins) const;
  // Fired once, when everything is drawn.
  void onLoadComplete(std::function<void(WorldMap& map)> fn) { loadComplete_ = std::move(fn); }
  // The last bubble finds its pin again (it closes when the pin's point is off the stage).
  void followPan();

  double width() const override;
  double height() const override;
  void render() override;

 protected:
  WorldMap() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void load();
  void received(const Json& data);
  void draw();
  void drawPins();
  void pinClicked(MapPin& pin);
  void closeProgress();

  std::shared_ptr<Campaign> campaign_;
  std::shared_ptr<Hero> hero_;
  TentSpot::Random random_;
  std::shared_ptr<Sprite> container_;
  std::shared_ptr<ProgressWindow> progress_;
  std::shared_ptr<CampaignMap> record_;
  std::shared_ptr<Bitmap> picture_;
  std::shared_ptr<MapProvinces> provinces_;
  std::unique_ptr<MapHeader> header_;
  std::vector<std::unique_ptr<LandmarkText>> labels_;
  std::vector<std::unique_ptr<MapPin>> landmarkPins_, questPins_, sideQuestPins_, randomPins_;
  std::unique_ptr<TentPin> tent_;
  std::vector<MapPin*> stacked_;
  std::weak_ptr<SmallPopup> lastPopup_;
  std::shared_ptr<CampaignGameStarter> starter_;
  std::function<void(WorldMap& map)> loadComplete_;
  bool started_ = false;
  bool loaded_ = false;
  LifetimeToken lifetime_;
};

}  // namespace qv
