/*
 * Dresses an avatar tile in a single pass: the constructor sets the mask, hands the picture to
 * fillPicture and then writes the texts and the tool tip. Nothing is stored, so a later change to
 * the hero reaches the tile only through another fill. Parts that the clip lacks are skipped one
 * by one.
 */
#include "heroes/profile/HeroProfileAvatar.h"

#include "game/records/Hero.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/skin/SkinParts.h"

namespace qv {

namespace {
void fillPicture(const Hero& hero, MovieClip& visual) {
  auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(visual.getChildByName("holder"));
  if (!holder || !hero.heroAvatar) return;
  // The holder's first child marks its box; the picture takes its place.
  const double boxWidth = holder->width(), boxHeight = holder->height();
  if (boxWidth <= 0 || boxHeight <= 0) return;
  // The bitmap is requested in scaled pixels, with fractions cut off, and the fit below brings it
  // back to the holder's units.
  const double scale = UiContext::current().scaleCoef();
  auto image =
      hero.heroAvatar->bitmap(static_cast<int>(boxWidth * scale), static_cast<int>(boxHeight * scale));
  auto picture = Bitmap::create(image, true);
  // The smaller ratio keeps the whole picture inside the box. A 200 by 200 image in a 100 by 120
  // box gets min(0.5, 0.6) = 0.5, so it is drawn 100 by 100 at x 0, and at y 10 if valign is
  // "center", otherwise at y 0.
  const double fit = std::min(boxWidth / image->width(), boxHeight / image->height());
  picture->setScaleX(fit);
  picture->setScaleY(fit);
  picture->setX((boxWidth - image->width() * fit) / 2);
  picture->setY(hero.heroAvatar->valign == "center" ? (boxHeight - image->height() * fit) / 2 : 0);
  // The box was measured above, before this child goes, because the holder's size comes from its
  // children.
  if (holder->numChildren() > 0) holder->removeChildAt(0);
  holder->addChildAt(picture, 0);
}
}  // namespace

HeroProfileAvatar::HeroProfileAvatar(std::shared_ptr<Hero> hero, std::shared_ptr<MovieClip> visual) {
  if (!hero || !visual) return;
  // A frame's mask clips the picture; it is not drawn itself.
  if (auto mask = visual->getChildByName("crudeMask"))
    if (auto holder = visual->getChildByName("holder")) holder->setMask(mask);
  fillPicture(*hero, *visual);
  if (auto name = SkinParts::find<TextField>(visual, "heroName")) name->setText(hero->name);
  if (auto heroClass = SkinParts::find<TextField>(visual, "heroClass"))
    heroClass->setText(hero->characterName);
  if (auto level = SkinParts::find<TextField>(visual, "level.heroLevel"))
    level->setText(std::to_string(hero->level));
  if (auto level = SkinParts::findObject(visual, "level"))
    UiContext::current().addToolTip(level, kLevelToolTip);
}

}  // namespace qv
