/*
 * Gives box skins their shared background, button labels and text styles. It stores nothing
 * between calls; each works on the skin part as it finds it.
 */
#include "ui/boxes/BoxSkin.h"

#include <cmath>

#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

void BoxSkin::fillBackground(DisplayObject& skin, const Rect& rect) {
  auto* sprite = dynamic_cast<Sprite*>(&skin);
  if (!sprite) return;
  Graphics& graphics = sprite->graphics();
  // Without the clear, each render would lay another translucent fill over the last and the
  // background would grow more opaque.
  graphics.clear();
  graphics.beginFill(UiConfig::WINDOW_BACKGROUND_COLOR, UiConfig::WINDOW_BACKGROUND_ALPHA());
  graphics.drawRect(rect.x, rect.y, rect.width, rect.height);
  graphics.endFill();
}

void BoxSkin::labelButton(SimpleButton& button, const std::string& literal, const std::string& key,
                          const std::string& fallback) {
  if (!literal.empty())
    ClipUtil::applyButtonLabel(button, {}, {.text = literal});
  else
    ClipUtil::applyButtonLabel(button, key, {.text = fallback});
}

void BoxSkin::writeHeading(TextField& field, const std::string& text) {
  // Read before the text goes in, because auto-sizing changes the field's width.
  const double room = field.width();
  double size = UiConfig::GENERAL_POPUP_HEADER_SIZE();
  ClipUtil::applyText(field, text, {.size = size, .autoSizeCenter = true, .multiline = true});
  // A heading longer than its place is set smaller rather than cut.
  if (field.width() <= room || room <= 0) return;
  // A heading 250 wide at size 20 in a place of 200 is set at 16. Rounding down favours the
  // narrower size, and the check above keeps a zero width from producing size 0.
  size = std::floor(size * room / field.width());
  ClipUtil::applyText(field, text, {.size = size, .autoSizeCenter = true, .multiline = true});
}

void BoxSkin::writeMessage(TextField& field, const std::string& text) {
  ClipUtil::applyText(field, text,
                      {.size = static_cast<double>(UiConfig::GENERAL_TEXT_SIZE()), .autoSize = true});
}

void BoxSkin::setShown(const std::shared_ptr<DisplayObject>& object, bool shown) {
  if (object) object->setVisible(shown);
}

}  // namespace qv
