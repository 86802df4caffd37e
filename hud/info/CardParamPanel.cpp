/*
 * Fills a skin clip with one attribute's picture, sign, name and description, then stacks the
 * texts to the panel's width. configure reads the attribute's entry from the reference data by its
 * code and prefers the language's texts over it. doSize runs on each sizing, since the height of
 * the header decides where the description starts. A missing skin part, manager or entry skips or
 * empties its own piece and leaves the others in place.
 */
#include "hud/info/CardParamPanel.h"

#include <algorithm>
#include <cmath>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
// Reads a field as display text. A missing or null field gives empty text, a string comes without
// quotes, and another value is written as JSON, so the number 5 gives "5".
std::string plain(const Json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string orElse(std::string text, std::string fallback) {
  return text.empty() ? fallback : text;
}
}  // namespace

std::shared_ptr<CardParamPanel> CardParamPanel::create(const Config& config) {
  return make<CardParamPanel>(config);
}

std::shared_ptr<TextField> CardParamPanel::field(const std::string& part) const {
  return SkinParts::find<TextField>(graphic(), part);
}

// Empty both when the part is missing and when its text is empty; the caller cannot tell the two
// apart.
std::string CardParamPanel::text(const std::string& part) const {
  auto found = field(part);
  return found ? found->text() : std::string();
}

// Null when the skin has no icon holder or the holder has no children.
std::shared_ptr<DisplayObject> CardParamPanel::icon() const {
  auto holder = SkinParts::find<DisplayObjectContainer>(graphic(), "paramIcon");
  return holder && holder->numChildren() > 0 ? holder->getChildAt(0) : nullptr;
}

void CardParamPanel::configure(const Config& config) {
  // The graphic must be set before the parts are looked up, because field searches inside it.
  setGraphic(UiSkins::clip(kSkin));
  Panel::configure(config);
  auto data = AppManager::managers().get<DataRepository>();
  const Json found = data ? data->getData("card_attribute", config.code) : Json();
  // With no repository, or a result that is not an object, an empty object stands in, so each
  // lookup below gives empty text and the fallbacks take over.
  const Json entry = found.is_object() ? found : Json::object();
  const std::string image = plain(entry, "image");
  if (auto images = AppManager::managers().get<ImageLibrary>(); images && !image.empty())
    if (auto picture = images->getBitmapData(image))
      if (auto holder = SkinParts::find<DisplayObjectContainer>(graphic(), "paramIcon")) {
        auto bitmap = Bitmap::create(picture, true);
        // The longer side sets one scale for both axes, which keeps the proportions: a 96 by 64
        // picture is halved to 48 by 32. A smaller picture keeps its size and is not enlarged.
        const double side = std::max(bitmap->width(), bitmap->height());
        if (side > kIconSize) {
          bitmap->setScaleX(kIconSize / side);
          bitmap->setScaleY(kIconSize / side);
        }
        holder->addChild(bitmap);
      }
  if (auto sign = field("iconValue")) ClipUtil::applyText(*sign, plain(entry, "sign"));
  const int value = static_cast<int>(std::trunc(config.value));
  // The language's name comes first, then the entry's, then the code itself. With code "duration",
  // no name in either place and a value of 4.8, the header reads "duration (4):".
  const std::string name = orElse(ClipUtil::languageText("attributes", Json::array({config.code, 0})),
                                  orElse(plain(entry, "name"), config.code));
  const std::string shownValue = config.withValue ? " (" + std::to_string(value) + ")" : std::string();
  if (auto header = field("paramHeader"))
    ClipUtil::applyText(
        *header, name + shownValue + ":",
        {.bold = true,
         .size = double(UiConfig::GENERAL_TEXT_HEADER_SIZE()),
         .autoSize = true,
         .color = config.onDark ? UiConfig::CONTROL_LABEL_LIGHT : UiConfig::CONTROL_LABEL_DARK,
         .multiline = true});
  const std::string description = orElse(ClipUtil::languageText("attributes", Json::array({config.code, 1})),
                                         plain(entry, "description"));
  if (auto about = field("paramDescription"))
    ClipUtil::applyText(*about, description,
                        {.size = double(UiConfig::GENERAL_TEXT_SIZE()),
                         .autoSize = true,
                         .color = config.onDark ? UiConfig::CONTROL_TEXT_LIGHT : UiConfig::CONTROL_TEXT_DARK,
                         .multiline = true,
                         .wordWrap = true});
}

void CardParamPanel::doSize() {
  Panel::doSize();
  auto header = field("paramHeader");
  auto about = field("paramDescription");
  const double width = Component::width();
  // The header's width is set before its height is read below. A width that does not reach past
  // the text's left edge is skipped, so a negative one is never set.
  if (header && width > header->x()) header->setWidth(width - header->x());
  if (header && about) {
    about->setY(header->y() + header->height());
    if (width > about->x()) about->setWidth(width - about->x());
  }
  // The graphic's height is taken last, after the texts have been resized and moved.
  if (graphic()) setHeight(graphic()->height());
}

}  // namespace qv
