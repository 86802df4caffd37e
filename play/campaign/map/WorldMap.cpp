/*
 * Turns one server reply into a drawn map. The first render sends the call, the reply becomes the
 * record, a batch of images follows, and only then are the picture, provinces, title and pins put
 * into the shared container and the load callback run. The record feeds both the image batch and
 * the drawing, so it must be set before either. Separate lists own the pins, while the stacking
 * list only borrows pointers to them for ordering. One lifetime token guards the asynchronous
 * steps and is ended first at teardown.
 */
#include "play/campaign/map/WorldMap.h"

#include <algorithm>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignEnemy.h"
#include "game/campaign/CampaignMap.h"
#include "game/campaign/Landmark.h"
#include "game/records/Hero.h"
#include "game/starter/CampaignGameStarter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "play/campaign/enemy/CampaignEnemyPopup.h"
#include "play/campaign/enemy/LandmarkPopup.h"
#include "play/campaign/enemy/RandomEnemyPopup.h"
#include "play/campaign/map/LandmarkPin.h"
#include "play/campaign/map/LandmarkText.h"
#include "play/campaign/map/MapHeader.h"
#include "play/campaign/map/MapProvinces.h"
#include "play/campaign/map/QuestEnemyPin.h"
#include "play/campaign/map/RandomEnemyPin.h"
#include "play/campaign/map/SideQuestEnemyPin.h"
#include "play/campaign/map/TentPin.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
// What the batch fetches with the picture: every layer of every quest enemy's portrait.
std::vector<std::string> portraitLayers(const Json& enemies) {
  // Rows of the wrong shape add nothing instead of failing the load. The paths are copied out
  // because the intermediate JSON values are local to the loop.
  std::vector<std::string> paths;
  if (!enemies.is_array()) return paths;
  for (const auto& enemy : enemies) {
    const Json avatar = enemy.is_object() ? enemy.value("avatar", Json()) : Json();
    const Json layers = avatar.is_object() ? avatar.value("images", Json()) : Json();
    if (!layers.is_array()) continue;
    for (const auto& layer : layers)
      if (layer.is_object() && layer.contains("image") && layer["image"].is_string())
        paths.push_back(layer["image"].get<std::string>());
  }
  return paths;
}

// The type parameter picks the pin class to build, while the list holds the common base. Rows that
// are not objects are skipped, so a list can be shorter than its rows and indexes need not match.
template <class Pin>
void addPins(std::vector<std::unique_ptr<MapPin>>& into, const Json& rows,
             std::function<void(MapPin&)> click) {
  if (!rows.is_array()) return;
  for (const auto& row : rows)
    if (row.is_object()) into.push_back(std::make_unique<Pin>(MapPin::Config{.params = row, .click = click}));
}

// The pointer is borrowed from the list and dies when teardown clears it.
MapPin* first(const std::vector<std::unique_ptr<MapPin>>& pins) {
  return pins.empty() ? nullptr : pins.front().get();
}
}  // namespace

std::shared_ptr<WorldMap> WorldMap::create(const Config& config) {
  return make<WorldMap>(config);
}

WorldMap::~WorldMap() = default;

void WorldMap::configure(const Config& config) {
  container_ = Sprite::create();
  container_->setName("worldMap");
  setGraphic(container_);
  Panel::configure(config);
  campaign_ = config.campaign;
  hero_ = config.hero;
  random_ = config.random ? config.random : TentSpot::standard();
  starter_ = CampaignGameStarter::create({.campaign = campaign_});
}

MapPin* WorldMap::questPin() const {
  return first(questPins_);
}

MapPin* WorldMap::sideQuestPin() const {
  return first(sideQuestPins_);
}

MapPin* WorldMap::randomEnemyPin() const {
  return first(randomPins_);
}

// The size comes from the picture, so it is zero until the picture has been created.
double WorldMap::width() const {
  return picture_ ? picture_->width() : 0;
}

double WorldMap::height() const {
  return picture_ ? picture_->height() : 0;
}

void WorldMap::render() {
  Panel::render();
  // Rendering can happen again, but the map is requested once. The flag is raised before the
  // request so that a nested render cannot send a second one.
  if (!started_) {
    started_ = true;
    load();
  }
}

void WorldMap::load() {
  ProgressWindow::Config wait;
  // Without an image library the window is still shown, just with no loader pool to report on.
  if (auto library = AppManager::managers().get<ImageLibrary>())
    wait.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  progress_ = ProgressWindow::create(wait);
  progress_->doLayout();
  // The same guarded handler serves success and failure and tells them apart by the event's flag,
  // so either outcome closes the progress window sooner or later.
  auto reply = lifetime_.guard([this](RpcEvent& event) {
    if (!event.success) {
      // The frame stays empty: no first pan, no tip.
      closeProgress();
      return;
    }
    received(event.data);
  });
  Rpc::execute({.procedure = kMapCall,
                .params = {{"campaignId", campaign_ ? campaign_->id : 0}, {"heroId", hero_ ? hero_->id : 0}},
                .success = reply,
                .fail = reply});
}

void WorldMap::received(const Json& data) {
  // Data that is not an object is replaced by an empty one, so the record is built from an object
  // in either case.
  record_ = std::make_shared<CampaignMap>(data.is_object() ? data : Json::object());
  std::vector<std::string> batch{record_->image};
  for (auto& path : portraitLayers(record_->questEnemies)) batch.push_back(std::move(path));
  // With no library there is nothing to wait for: drawing goes ahead at once and the picture gets
  // null bitmap data.
  auto library = AppManager::managers().get<ImageLibrary>();
  if (!library) {
    draw();
    return;
  }
  library->loadMore(batch, lifetime_.guard([this] { draw(); }));
}

void WorldMap::draw() {
  auto library = AppManager::managers().get<ImageLibrary>();
  // The picture enters the container before the provinces, the title and the pins, which puts it
  // beneath them. It must also exist before the size is set below, because width() and height()
  // read it.
  picture_ = Bitmap::create(library ? library->getBitmapData(record_->image) : nullptr, true);
  picture_->setName("mapPicture");
  container_->addChild(picture_);
  closeProgress();
  setWidth(width());
  setHeight(height());
  provinces_ = std::make_shared<MapProvinces>(record_->questLandmarkCodes);
  provinces_->renderTo(container_);
  header_ = std::make_unique<MapHeader>(record_->name);
  header_->renderTo(container_);
  drawPins();
  // The parent can outlive the map and keep this binding, so the raw pointer is used only while
  // the watched token is alive.
  if (auto panel = parent())
    panel->callbackManager().bind("pan",
                                  Callback(Callback::Function([this, alive = lifetime_.watch()](const Args&) {
                                    if (alive) followPan();
                                  })));
  loaded_ = true;
  // The callback is taken out of the field before it runs, so it cannot fire twice. It has to be
  // registered before drawing reaches this point.
  if (auto done = std::exchange(loadComplete_, nullptr)) done(*this);
}

void WorldMap::drawPins() {
  // Capturing the map by raw pointer relies on the map owning the pins and destroying them in its
  // teardown.
  auto click = [this](MapPin& pin) { pinClicked(pin); };
  if (record_->landmarks.is_array())
    for (const auto& row : record_->landmarks) {
      if (!row.is_object()) continue;
      // One landmark record serves both the label and the pin. The labels are rendered right away
      // and the pins after the sort, so pins lie over the names.
      auto landmark = std::make_shared<Landmark>(row);
      labels_.push_back(std::make_unique<LandmarkText>(*landmark));
      labels_.back()->renderTo(container_);
      LandmarkPin::LandmarkConfig pin;
      pin.params = row;
      pin.click = click;
      pin.landmark = landmark;
      landmarkPins_.push_back(std::make_unique<LandmarkPin>(pin));
    }
  addPins<QuestEnemyPin>(questPins_, record_->questEnemies, click);
  addPins<SideQuestEnemyPin>(sideQuestPins_, record_->sideQuestEnemies, click);
  addPins<RandomEnemyPin>(randomPins_, record_->randomEnemies, click);
  // This order decides ties in the stable sort below: at an equal y, quest enemies come first,
  // then side-quest enemies, random enemies and landmarks.
  for (const auto* list : {&questPins_, &sideQuestPins_, &randomPins_, &landmarkPins_})
    for (const auto& pin : *list) stacked_.push_back(pin.get());
  if (questPin()) {
    // The positions are gathered before the tent exists, so the search receives the other pins,
    // the quest enemy's own included, but not the tent.
    std::vector<Point> others;
    for (const auto* pin : stacked_) others.push_back({double(pin->x()), double(pin->y())});
    const Point spot = findFreeSpotNearQuest(others);
    TentPin::TentConfig tent;
    // The cast drops the fraction, so a spot at 120.7 puts the tent at 120.
    tent.x = static_cast<int>(spot.x);
    tent.y = static_cast<int>(spot.y);
    tent.campaign = campaign_;
    tent_ = std::make_unique<TentPin>(tent);
    stacked_.push_back(tent_.get());
  }
  // Pins with y 90, 40 and 60 are rendered as 40, 60, 90. The tent joins the list before the sort
  // so that it takes part in this order.
  std::stable_sort(stacked_.begin(), stacked_.end(),
                   [](const MapPin* a, const MapPin* b) { return a->y() < b->y(); });
  for (auto* pin : stacked_) pin->renderTo(container_);
}

// With no quest pin the result is a default point, which is why the caller checks for the pin
// first. The search is given a test that asks the provinces about a spot and answers false when
// there are none.
Point WorldMap::findFreeSpotNearQuest(const std::vector<Point>& pins) const {
  auto* quest = questPin();
  if (!quest) return {};
  return TentSpot::find({double(quest->x()), double(quest->y())}, pins, random_, [this](Point spot) {
    return provinces_ && provinces_->containsSpot(container_, spot);
  });
}

void WorldMap::pinClicked(MapPin& pin) {
  // A pin without a skin has nothing for a bubble to attach to, and one that already has a bubble
  // ignores further clicks.
  if (!pin.skin() || SmallPopup::hasPopup(pin.skin())) return;
  // The callbacks below hold their own reference to the starter, so a bubble that outlasts the map
  // does not call through a dangling pointer.
  auto starter = starter_;
  std::shared_ptr<SmallPopup> popup;
  if (auto* landmark = dynamic_cast<LandmarkPin*>(&pin)) {
    LandmarkPopup::Config config;
    config.target = pin.skin();
    config.landmark = landmark->landmark();
    popup = LandmarkPopup::open(config);
  } else if (auto* enemy = dynamic_cast<QuestEnemyPin*>(&pin)) {
    // A side-quest pin also passes the quest enemy cast, so this second cast separates them. A
    // side-quest enemy without a hero avatar gets the random enemy's bubble; the rest get the
    // campaign enemy's.
    const bool side = dynamic_cast<SideQuestEnemyPin*>(&pin) != nullptr;
    if (side && !enemy->enemy()->heroAvatar) {
      RandomEnemyPopup::Config config;
      config.target = pin.skin();
      config.params = enemy->enemy()->params();
      config.attack = [starter](const Json& row) { starter->attackSideQuestEnemy(row); };
      popup = RandomEnemyPopup::open(config);
    } else {
      CampaignEnemyPopup::Config config;
      config.target = pin.skin();
      config.enemy = enemy->enemy();
      config.attack = [starter, side](const std::shared_ptr<CampaignEnemy>& chosen) {
        if (side)
          starter->attackSideQuestEnemy(chosen->params());
        else
          starter->attackQuestEnemy(*chosen);
      };
      config.bribe = [starter](const std::shared_ptr<CampaignEnemy>& chosen) {
        starter->bribeQuestEnemy(*chosen);
      };
      popup = CampaignEnemyPopup::open(config);
    }
  } else if (dynamic_cast<RandomEnemyPin*>(&pin)) {
    RandomEnemyPopup::Config config;
    config.target = pin.skin();
    config.params = pin.params();
    config.attack = [starter](const Json& row) { starter->attackRandomEnemy(row); };
    popup = RandomEnemyPopup::open(config);
  }
  // Only a weak reference is kept, so the map does not prolong a bubble's life, and a click that
  // opens nothing leaves the previous one recorded.
  if (popup) lastPopup_ = popup;
}

void WorldMap::followPan() {
  if (auto popup = lastPopup_.lock(); popup && !popup->destroyed()) popup->lockTarget();
}

void WorldMap::closeProgress() {
  // Emptying the field before closing makes repeated calls harmless, as when drawing and teardown
  // both come here.
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
}

void WorldMap::teardown() {
  // Ending the token comes first so that a late reply, batch or pan cannot reach members that are
  // being released below.
  lifetime_.end();
  closeProgress();
  if (header_) header_->destroy();
  header_.reset();
  for (auto& label : labels_) label->destroy();
  labels_.clear();
  // The borrowed pointers go before the pins they point to are destroyed.
  stacked_.clear();
  for (auto* list : {&landmarkPins_, &questPins_, &sideQuestPins_, &randomPins_}) {
    for (auto& pin : *list) pin->destroy();
    list->clear();
  }
  if (tent_) tent_->destroy();
  tent_.reset();
  if (provinces_) provinces_->destroy();
  provinces_.reset();
  if (starter_) starter_->destroy();
  starter_.reset();
  loadComplete_ = nullptr;
  Panel::teardown();
}

}  // namespace qv
