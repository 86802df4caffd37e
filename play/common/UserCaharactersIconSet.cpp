/*
 * Draws a row of hero icons with level labels into a new sprite and keeps no state between calls.
 * render() takes its number of rows from iconCount(), each picture from icon() and each label from
 * levelText(). Malformed rows and values are skipped or left blank, so a bad entry does not stop
 * the others from being drawn.
 */
#include "play/common/UserCaharactersIconSet.h"

#include <algorithm>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "core/records/ServerNumber.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qv {

namespace {
constexpr std::uint32_t kMedallion = 0x6B4A2B;
constexpr std::uint32_t kTrim = 0xD9A441;

// Looks up the image path by character code, then the image by path; if either step finds nothing,
// the medallion is drawn. Width and height are scaled separately into the 24 by 24 box, so a 96 by
// 48 picture gets 0.25 and 0.5. The floor of 1 prevents a division by zero.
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
  // Radius 11 plus half the 1.2 line is 11.6, which stays inside the 24 box.
  medallion->graphics().drawCircle(size / 2, size / 2, size / 2 - 1);
  medallion->graphics().endFill();
  return medallion;
}
}  // namespace

// Five heroes give 3, and anything but an array gives 0, so render() never indexes a value that is
// no list. Malformed rows count here too, so fewer icons may be drawn.
int UserCaharactersIconSet::iconCount(const Json& heroes) {
  return heroes.is_array() ? std::min<int>(kMaxIcons, static_cast<int>(heroes.size())) : 0;
}

std::string UserCaharactersIconSet::levelText(const Json& hero) {
  if (!hero.is_object()) return {};
  auto it = hero.find("level");
  if (it == hero.end() || (!it->is_number() && !it->is_string())) return {};
  auto level = readWholeNumber(*it);
  return level ? std::to_string(*level) : std::string();
}

std::shared_ptr<Sprite> UserCaharactersIconSet::render(const Config& config) {
  auto set = Sprite::create();
  const int count = iconCount(config.heroes);
  double x = 0;
  for (int i = 0; i < count; ++i) {
    const Json& row = config.heroes[i];
    // A skipped row takes no space, as x moves on only after a drawn one: icons stand at 0, 48 and
    // 96, their labels at 26, 74 and 122. Label names keep the row's index.
    if (!row.is_object()) continue;
    auto code = row.find("code");
    auto picture = icon(code != row.end() && code->is_string() ? code->get<std::string>() : std::string());
    picture->setX(x);
    set->addChild(picture);
    auto level = TextField::create();
    auto format = TextFormat{.font = "Verdana", .size = 11, .bold = true}.overriddenBy(config.textFormat);
    // Set after the merge, so a colour in the caller's format can't win.
    format.color = kLabelColor;
    level->setDefaultTextFormat(format);
    level->setSelectable(false);
    level->setAutoSize(TextField::AutoSize::Left);
    level->setText(levelText(row));
    level->setX(x + kIconSize + kLabelGap);
    // The height depends on the format and the text, so centring comes after both.
    level->setY(kIconSize / 2 - level->height() / 2);
    level->setName("level" + std::to_string(i));
    set->addChild(level);
    x += kStep;
  }
  if (isTruthy(config.crossed)) {
    // Measured before the cross is added, so its own strokes don't enlarge the area it covers.
    const double w = set->width(), h = std::max(set->height(), kIconSize);
    auto cross = Shape::create();
    cross->graphics().lineStyle(kCrossWidth, kCrossColor);
    cross->graphics().moveTo(0, 2);
    cross->graphics().lineTo(w, h);
    cross->graphics().moveTo(w, 2);
    cross->graphics().lineTo(0, h);
    cross->setName("cross");
    set->addChild(cross);
  }
  return set;
}

}  // namespace qv
