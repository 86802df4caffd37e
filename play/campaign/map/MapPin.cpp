/*
 * Gives the map's pins their position, skin, tool tip and click handling. A derived constructor
 * calls dress once its record is known, renderTo places the skin and subscribes to clicks, and
 * destroy undoes both. Clicks go through the virtual clicked, which a kind can extend.
 */
#include "play/campaign/map/MapPin.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/base/UiContext.h"
#include "ui/messages/ToolTipManager.h"
#include "ui/skin/UiSkins.h"

namespace qv {

MapPin::MapPin(const Config& config) : params_(config.params), click_(config.click) {
  x_ = placed(config.x, params_, "x");
  y_ = placed(config.y, params_, "y");
}

MapPin::~MapPin() {
  clickSubscription_.cancel();
}

// The row wins over the configuration unless it yields 0: with 40 configured, 12.9 gives 12, while
// 0.4 is cut to 0 and gives 40. The clamp keeps the cast within int's range.
int MapPin::placed(int configured, const Json& row, const char* key) {
  if (!row.is_object() || !row.contains(key) || !row[key].is_number()) return configured;
  const double value = row[key].get<double>();
  // Cut to whole pixels; a value that is 0 once cut leaves the one before it.
  const int whole = static_cast<int>(std::clamp(value, -1e6, 1e6));
  return whole != 0 ? whole : configured;
}

// An id that is missing or not an integer, such as a string, counts as 0.
std::string MapPin::nameFor(const char* kind, const Json& row) {
  const Json id = row.is_object() ? row.value("id", Json(0)) : Json(0);
  return std::string(kind) +
         (id.is_number_integer() ? std::to_string(id.get<long long>()) : std::string("0"));
}

// An unknown skin, or one that is not a Sprite, becomes an empty sprite, so the pin still has
// something to name and attach.
void MapPin::dress(const std::string& skinName, const std::string& name, const std::string& tipKey,
                   const Json& tipArgs) {
  skin_ = std::dynamic_pointer_cast<Sprite>(UiSkins::instantiate(skinName));
  if (!skin_) skin_ = Sprite::create();
  skin_->setName(name);
  if (auto tips = AppManager::managers().get<ToolTipManager>()) tips->tip(skin_, tipKey, {}, tipArgs);
}

MapPin& MapPin::renderTo(const std::shared_ptr<DisplayObjectContainer>& container) {
  if (!skin_ || !container) return *this;
  skin_->setPosition(x_, y_);
  skin_->setButtonMode(true);
  skin_->setUseHandCursor(true);
  clickSubscription_ = skin_->on(MouseEvent::kClick, [this](MouseEvent&) {
    UiContext::current().playClickSound();
    clicked();
  });
  container->addChild(skin_);
  return *this;
}

void MapPin::clicked() {
  if (click_) click_(*this);
}

// Overrides release their own record and then call this. Without a skin, a later renderTo returns
// at once.
void MapPin::destroy() {
  clickSubscription_.cancel();
  if (skin_)
    if (auto* parent = dynamic_cast<DisplayObjectContainer*>(skin_->parentObject()))
      parent->removeChild(skin_);
  skin_.reset();
  click_ = nullptr;
}

}  // namespace qv
