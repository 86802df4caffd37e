/*
 * Ties a RaceAvatar and a hover frame to the life of an image panel. configure() settles the
 * record, init() builds both parts from it, doSize() passes the panel's size on to them and
 * teardown() lets them go.
 */
#include "heroes/creation/RaceSelectPanel.h"

#include "game/reference/Race.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<RaceSelectPanel> RaceSelectPanel::create(const Config& config) {
  return make<RaceSelectPanel>(config);
}

RaceSelectPanel::~RaceSelectPanel() = default;

void RaceSelectPanel::configure(const Config& config) {
  Config filled = config;
  filled.fitWidth = filled.fitHeight = true;
  ImagePanel::configure(filled);
  // A ready record wins over raw data. Without either, the Race is built from an empty object, so
  // race_ is not null until teardown().
  race_ = config.race ? config.race
                      : std::make_shared<Race>(config.params.is_object() ? config.params : Json::object());
  random_ = config.random;
  name_ = config.name;
}

void RaceSelectPanel::init() {
  ImagePanel::init();
  if (!name_.empty()) interactionClip()->setName(name_);
  avatar_ = std::make_unique<RaceAvatar>(interactionClip(), race_, random_);
  glow_ = Shape::create();
  glow_->setName("hoverGlow");
  glow_->setVisible(false);
  graphic()->addChild(glow_);
  // The glow follows the pointer over the picture.
  hover(Callback([this] {
    if (glow_) glow_->setVisible(hovering());
  }));
}

bool RaceSelectPanel::glowing() const {
  return glow_ && glow_->visible();
}

void RaceSelectPanel::drawFrame() {
  Graphics& g = glow_->graphics();
  g.clear();
  g.lineStyle(3, 0xF3D58A);
  // The line is 3 wide and centred on its path, so an inset of 1.5 keeps it inside the panel: at
  // width 100 the path runs from 1.5 to 98.5 and the stroke from 0 to 100.
  g.drawRect(1.5, 1.5, std::max(0.0, width() - 3), std::max(0.0, height() - 3));
}

void RaceSelectPanel::doSize() {
  ImagePanel::doSize();
  if (avatar_) avatar_->doSize(width(), height());
  if (glow_) drawFrame();
}

void RaceSelectPanel::teardown() {
  if (avatar_) avatar_->destroy();
  avatar_.reset();
  // Once this is null, the hover callback, glowing() and doSize() all skip the frame.
  glow_.reset();
  race_.reset();
  ImagePanel::teardown();
}

}  // namespace qv
