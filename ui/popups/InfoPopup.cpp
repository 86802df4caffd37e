/*
 * Fits a bubble to its text or gives it a scrolling area. initSize measures the text in the skin's
 * own field and chooses; for a long text it makes a scroller and stores it as the popup's item.
 * doSize then places that scroller and render draws it into the skin, and both do only the base's
 * work when there is no item.
 */
#include "ui/popups/InfoPopup.h"

#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<InfoPopup> InfoPopup::create(const Config& config) {
  Config own = config;
  // Set on a copy, so the caller's configuration stays as it was.
  own.closeOnLostTarget = true;
  own.closeOnClickOutside = true;
  return make<InfoPopup>(own);
}

void InfoPopup::configure(const Config& config) {
  SmallPopup::configure(config);
  header_ = config.header;
  content_ = config.content;
}

std::shared_ptr<TextField> InfoPopup::field(const char* name) const {
  // Null when the skin has no such child or the child isn't a text field; the callers check for
  // it.
  return std::dynamic_pointer_cast<TextField>(skinChild(name));
}

double InfoPopup::headerBottom() const {
  auto header = field("header");
  return header ? header->y() + header->height() : 0;
}

void InfoPopup::initSize() {
  setZOrder(ZOrder::TIPS);
  for (const char* name : {"tipsCount", "nextTip", "prevTip"})
    if (auto part = skinChild(name)) part->setVisible(false);
  const double size = UiConfig::GENERAL_TEXT_SIZE();
  auto header = field("header");
  if (header && !header_.empty())
    ClipUtil::applyText(*header, header_, {.bold = true, .size = size, .autoSize = true});
  auto content = field("content");
  if (!content || content_.empty()) return;
  ClipUtil::applyText(*content, content_,
                      {.size = size, .autoSize = true, .multiline = true, .wordWrap = true});
  // The height is read after applyText has wrapped and sized the field, so it is that of the real
  // text. Exactly 250 already scrolls.
  if (content->height() < kScrollHeight) {
    content->setY(headerBottom());
    // With the heading ending at 40 and a text 60 high, the bubble becomes 40 + 60 + 7 = 107 high.
    setHeight(content->y() + content->height() + 7);
    return;
  }
  content->setVisible(false);
  // The scroller is made once; a repeated call keeps the existing one.
  if (!item()) {
    auto text = TextPanel::create(
        {.data = {{"description", content_}}, .descriptionColor = UiConfig::CONTROL_LABEL_LIGHT});
    ScrollableLayout::Config scroll;
    scroll.item = text;
    setItem(ScrollableLayout::create(scroll));
  }
  setHeight(headerBottom() + kScrollHeight + 10);
}

void InfoPopup::doSize() {
  if (auto scroll = item()) {
    auto content = field("content");
    // The hidden content field still serves as the template for the scroller's left edge and
    // width.
    scroll->stretch(content ? content->x() : 0, headerBottom(), content ? content->width() : width(),
                    kScrollHeight);
  }
  SmallPopup::doSize();
}

void InfoPopup::render() {
  SmallPopup::render();
  // Checked after the base render, so a popup that has been destroyed by then draws no scroller.
  if (auto scroll = item(); scroll && skin() && !destroyed()) scroll->renderTo(skin());
}

}  // namespace qv
