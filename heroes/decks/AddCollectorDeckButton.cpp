/*
 * Gives a button its fixed skin and fills that skin's two labels in built(), from the price
 * configure() has stored by then.
 */
#include "heroes/decks/AddCollectorDeckButton.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<AddCollectorDeckButton> AddCollectorDeckButton::create(const Config& config) {
  return make<AddCollectorDeckButton>(config);
}

void AddCollectorDeckButton::configure(const Config& config) {
  Config own = config;
  // Replaces whatever skin the caller passed, since built() looks for labels of this one.
  own.skin = kSkin;
  Button::configure(own);
  price_ = config.price;
}

// Zero and negative prices give an empty line; a price of 50 is passed to the translated text as
// its argument.
std::string AddCollectorDeckButton::priceText() const {
  return price_ > 0 ? ClipUtil::languageText("player_profile_new_deck_price", 0, {price_}) : std::string();
}

void AddCollectorDeckButton::built() {
  Button::built();
  if (auto label = SkinParts::find<TextField>(graphic(), "newDeckLabel"))
    label->setText(ClipUtil::languageText("player_profile_new_deck"));
  if (auto label = SkinParts::find<TextField>(graphic(), "priceLabel")) label->setText(priceText());
}

}  // namespace qv
