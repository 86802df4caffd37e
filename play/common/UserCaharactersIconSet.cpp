#include "play/common/UserCaharactersIconSet.h"

#include <algorithm>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qv {

namespace {
constexpr std::uint32_t kMedallion = 0x6B4A2B;
constexpr std::uint32_t kTrim = 0xD9A441;
constexpr std::uint32_t kCross = 0xC0392B;

std::shared_ptr<DisplayObject> icon(const std::string& code) {
  const double size = UserCaharactersIconSet::kIconSize;
  auto repository = AppManager::managers().get<DataRepository>();
  auto library = AppManager::managers().get<ImageLibrary>();
  Json path = repository ? repository->getData("character_icons", code) : Json();
  if (library && path.is_string())
    if (auto picture = library->getBitmapDataRef(path.get<std::string>())) {
      auto bitmap = Bitmap::create(picture, true);
      bitmap->setScaleX(size / std::max(1, picture->width()));
      bitmap->setScaleY(size / std::max(1, picture->height()));
      return bitmap;
    }
  auto medallion = Shape::create();
  medallion->graphics().lineStyle(1.2, kTrim);
  medallion->graphics().beginFill(kMedallion);
  medallion->graphics().drawCircle(size / 2, size / 2, size / 2 - 1);
  medallion->graphics().endFill();
  return medallion;
}
}  // namespace

int UserCaharactersIconSet::iconCount(const Json& heroes) {
  return heroes.is_array() ? std::min<int>(kMaxIcons, static_cast<int>(heroes.size())) : 0;
}

std::shared_ptr<Sprite> UserCaharactersIconSet::render(const Config& config) {
  auto set = Sprite::create();
  const int count = iconCount(config.heroes);
  double x = 0;
  for (int i = 0; i < count; ++i) {
    const Json& row = config.heroes[i];
    if (!row.is_object()) continue;
    auto picture = icon(row.value("code", std::string()));
    picture->setX(x);
    set->addChild(picture);
    auto level = TextField::create();
    level->setWidth(kIconSize);
    level->setHeight(14);
    level->setX(x);
    level->setY(kIconSize - 4);
    auto format = level->defaultTextFormat();
    format.size = 10;
    format.bold = true;
    format.color = kTrim;
    format.align = TextAlign::Right;
    level->setDefaultTextFormat(format);
    level->setText(std::to_string(row.value("level", 0)));
    level->setName("level" + std::to_string(i));
    set->addChild(level);
    x += kIconSize + kGap;
  }
  if (config.cross) {
    auto cross = Shape::create();
    cross->graphics().lineStyle(3, kCross);
    cross->graphics().moveTo(x + 4, 4);
    cross->graphics().lineTo(x + kIconSize - 4, kIconSize - 4);
    cross->graphics().moveTo(x + kIconSize - 4, 4);
    cross->graphics().lineTo(x + 4, kIconSize - 4);
    cross->setName("cross");
    set->addChild(cross);
  }
  return set;
}

}  // namespace qv
