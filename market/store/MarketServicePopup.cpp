/*
 * Shows an offer's title, text and buy button, stacked by their measured heights. configure takes
 * in the texts and the purchase, built connects the button, and initSize fills and places the
 * parts. A press runs the purchase and closes the popup.
 */
#include "market/store/MarketServicePopup.h"

#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<MarketServicePopup> MarketServicePopup::create(const Config& config) {
  // Works on a copy, so these settings hold for every market popup whatever the caller has set.
  Config own = config;
  own.closeOnLostTarget = true;
  own.siblingName = kSiblings;
  own.closeSiblings = true;
  own.closeOnClickOutside = true;
  return make<MarketServicePopup>(own);
}

std::shared_ptr<MarketServicePopup> MarketServicePopup::open(const Config& config) {
  auto popup = create(config);
  popup->doLayout();
  return popup;
}

std::pair<std::string, std::string> MarketServicePopup::splitTitle(const std::string& description) {
  const auto end = description.find_first_of("\r\n");
  if (end == std::string::npos || end == 0) return {std::string(), description};
  // "Pack\nFive cards" gives "Pack" and "Five cards"; the break belongs to neither.
  return {description.substr(0, end), description.substr(end + 1)};
}

void MarketServicePopup::configure(const Config& config) {
  SmallPopup::configure(config);
  // An empty text in the config leaves the member as it is.
  if (!config.name.empty()) name_ = config.name;
  if (!config.description.empty()) description_ = config.description;
  if (!config.buttonLabelCode.empty()) buttonLabelCode_ = config.buttonLabelCode;
  purchase_ = config.purchase;
}

void MarketServicePopup::built() {
  SmallPopup::built();
  // The popup owns this subscription, so the handler holds it weakly.
  std::weak_ptr<MarketServicePopup> weak = selfAs<MarketServicePopup>();
  buyClick_ = SkinParts::onClick(visual(), "buy", [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->pressBuy();
  });
}

std::shared_ptr<TextField> MarketServicePopup::field(const char* part) const {
  return std::dynamic_pointer_cast<TextField>(skinChild(part));
}

void MarketServicePopup::initSize() {
  // splitTitle returns copies, so description_ can be both its input and its target.
  if (name_.empty()) std::tie(name_, description_) = splitTitle(description_);
  // The order matters: the body's place needs the title's height after its text is set, and the
  // button's place needs the body's.
  auto title = field("serviceName");
  if (title) {
    title->setVisible(!name_.empty());
    if (!name_.empty())
      ClipUtil::applyText(*title, name_,
                          {.bold = true,
                           .size = double(UiConfig::GENERAL_CONTROL_LABEL_SIZE()),
                           .autoSize = true,
                           .multiline = true,
                           .wordWrap = true});
  }
  auto body = field("description");
  if (body) {
    // The body starts below the title, or where the title would stand.
    if (title) body->setY(name_.empty() ? title->y() : title->y() + title->height() + kTitleGap);
    body->setVisible(!description_.empty());
    if (!description_.empty())
      ClipUtil::applyText(*body, description_,
                          {.size = double(UiConfig::GENERAL_TEXT_SIZE()),
                           .autoSize = true,
                           .multiline = true,
                           .wordWrap = true});
  }
  auto button = std::dynamic_pointer_cast<SimpleButton>(skinChild("buy"));
  if (!button) return;
  const std::string key = buttonLabelCode_.empty() ? kBuyLabel : buttonLabelCode_;
  ClipUtil::applyButtonLabel(*button, key);
  // With the body at 40 and 60 high the foot is 100, so the button stands at 110; a button 20 high
  // makes the popup 140 high.
  const double foot = body ? body->y() + (description_.empty() ? 0 : body->height()) : 0;
  button->setY(foot + kButtonGap);
  setHeight(button->y() + button->height() + kButtonGap);
}

void MarketServicePopup::pressBuy() {
  // The purchase is taken out before it runs, so a second press, even one during the call, finds
  // nothing to fire.
  if (auto purchase = std::exchange(purchase_, nullptr)) purchase();
  close();
}

void MarketServicePopup::teardown() {
  buyClick_.cancel();
  // Lets go of whatever the purchase has captured if the button was not pressed.
  purchase_ = nullptr;
  SmallPopup::teardown();
}

}  // namespace qv
