/*
 * Shows a number in a window centred on a projected screen point. setValue() writes the text, fits
 * the background to it and toggles the window, while place() moves it. Visibility depends on both
 * a non-zero number and a point on the table, so each of the two methods also respects what the
 * other last found.
 */
#include "hud/badges/CardNumber.h"

#include <algorithm>
#include <cmath>

#include "hud/badges/DeckNumber.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "threeD/objects/FlyNumber3D.h"
#include "threeD/table/objects/Deck3D.h"
#include "ui/base/UiConfig.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
constexpr double kTextPadding = 10;
constexpr double kMinWidth = 20;
}  // namespace

std::shared_ptr<CardNumber> CardNumber::create(const Config& config) {
  return qv::make<CardNumber>(config);
}

void CardNumber::install() {
  NumberBadge::setFactory([](const NumberBadge::Config& badge) -> std::shared_ptr<NumberBadge> {
    // A pile gets a badge that counts its own deck, so the requested value and flyOnChange are not
    // passed on.
    if (auto pile = std::dynamic_pointer_cast<Deck3D>(badge.target)) {
      DeckNumber::Config counted;
      counted.deck = pile;
      counted.max = badge.maximum;
      return DeckNumber::create(counted);
    }
    Config config;
    config.target = badge.target;
    config.value = badge.value;
    config.max = badge.maximum;
    auto number = create(config);
    if (number) number->flyOnChange_ = badge.flyOnChange;
    return number;
  });
}

void CardNumber::configure(const Config& given) {
  Config config = given;
  if (!config.visual) config.visual = UiSkins::instantiate(kSkin);
  config.zOrder = ZOrder::WINDOW;
  Window::configure(config);
  setShowOnRender(false);
  target_ = config.target;
  max_ = config.max;
  firstValue_ = config.value;
}

void CardNumber::render() {
  Window::render();
  if (firstValue_) setValue(firstValue_);
}

std::string CardNumber::text() const {
  auto field = SkinParts::find<TextField>(visual(), "heading");
  return field ? field->text() : std::string();
}

void CardNumber::setValue(int value) {
  // Before its first render a badge only remembers the number it will show.
  if (!isRendered()) {
    firstValue_ = value;
    return;
  }
  const bool shown = value != 0;
  // A change away from 0 counts as none: going from 3 to 2 flies -1, but from 0 to 3 flies
  // nothing. That also keeps the first number still.
  const int change = value_ == 0 ? 0 : value - value_;
  value_ = value;
  if (shown) {
    std::string text = std::to_string(value);
    if (max_ > 0) text += "/" + std::to_string(max_);
    if (auto field = SkinParts::find<TextField>(visual(), "heading")) {
      ClipUtil::applyText(*field, text);
      if (auto bgr = SkinParts::findObject(visual(), "bgr")) {
        bgr->setScale9Grid(Rect{9, 9, 42, 2});
        // The background follows the text but never gets narrower than the minimum: a text 6 wide
        // gives 20, one 25 wide gives 35.
        bgr->setWidth(std::max(field->textWidth() + kTextPadding, kMinWidth));
      }
    }
  }
  if (shown || !hidden()) toggle(shown);
  // Comes after toggle, so that a new number cannot bring back a badge whose object has left the
  // table.
  if (offTable_ && visual()) visual()->setVisible(false);
  if (flyOnChange_ && change != 0) flyChange(change);
}

void CardNumber::flyChange(int change) {
  lastFlown_ = change;
  if (!target_) return;
  FlyNumber3D::Config fly;
  fly.target3D = target_;
  fly.num = change;
  fly.color = 0xFFFFFF;
  fly.bold = true;
  fly.size = UiConfig::GENERAL_FLY_TEXT_SIZE();
  if (auto number = FlyNumber3D::create(fly)) number->fly();
}

// A card off the table (gone after the last collision) projects to no point: its badge is not
// shown rather than standing in the screen's corner.
void CardNumber::place(Point uiPoint) {
  if (!visual()) return;
  const bool onTable = std::isfinite(uiPoint.x) && std::isfinite(uiPoint.y);
  offTable_ = !onTable;
  visual()->setVisible(onTable && !hidden());
  if (!onTable) return;
  // The point is the badge's centre: a visual of 40 by 20 at (100, 50) is positioned at (80, 40).
  visual()->setPosition(uiPoint.x - visual()->width() / 2, uiPoint.y - visual()->height() / 2);
}

void CardNumber::teardown() {
  target_.reset();
  Window::teardown();
}

}  // namespace qv
