/*
 * Fills a catalog entry's heading and description, lays them out beside the space kept for the
 * picture, and adds the picture part when it is rendered. A derived entry hands its record to
 * initTexts, which ends in the base's init; from then on the base drives loading through
 * imageAvailable, loadImage and renderImage. The picture name and the image library link these
 * steps with teardown.
 */
#include "market/catalog/CatalogPictureEntry.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"
#include "ui/base/UiConfig.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<TextField> CatalogPictureEntry::field(const std::string& part) const {
  return SkinParts::find<TextField>(graphic(), part);
}

void CatalogPictureEntry::initTexts(const std::string& heading, const std::string& description,
                                    double imageWidth, const std::string& picture) {
  // The name is stored here and the width below before init runs, so the overrides init may reach
  // already see this record's values.
  picture_ = picture;
  if (auto text = field("heading"))
    ClipUtil::applyText(
        *text, heading,
        {.bold = true, .size = double(UiConfig::GENERAL_TEXT_HEADER_SIZE()), .autoSize = true});
  if (auto text = field("description"))
    ClipUtil::applyText(*text, description,
                        {.size = double(UiConfig::GENERAL_TEXT_SIZE()),
                         .autoSize = true,
                         .multiline = true,
                         .wordWrap = true});
  imageWidth_ = imageWidth;
  CatalogEntry::init();
}

void CatalogPictureEntry::doSize() {
  CatalogEntry::doSize();
  auto heading = field("heading");
  auto description = field("description");
  // Without both texts there is nothing to stack, and the base's layout stands.
  if (!heading || !description) return;
  const double width = Component::width();
  // An entry 400 wide with a text at x 110 gives that text 290. An entry no wider than the text's
  // x leaves its width alone, so a width is never set to zero or less.
  for (const auto& text : {heading, description})
    if (width > text->x()) text->setWidth(width - text->x());
  // The heading's height is read only after its width is set, since an autosized text may change
  // height with its width.
  description->setY(heading->y() + heading->height());
  ClipUtil::fixTextSize(*description);
}

double CatalogPictureEntry::textBottom() const {
  auto description = field("description");
  return description ? description->y() + description->height() : 0;
}

bool CatalogPictureEntry::imageAvailable() const {
  // An entry without a picture counts as available, as it has nothing to wait for; a named picture
  // without a library does not.
  return picture_.empty() || (imageLibrary_ && imageLibrary_->hasData(picture_));
}

void CatalogPictureEntry::loadImage() {
  if (!imageLibrary_ || picture_.empty()) return;
  // The callback holds the entry weakly, so a slow download does not keep a discarded entry alive.
  std::weak_ptr<CatalogPictureEntry> weak = selfAs<CatalogPictureEntry>();
  imageLibrary_->loadImage(picture_, [weak] {
    if (auto self = weak.lock()) self->doneLoading();
  });
}

void CatalogPictureEntry::renderImage() {
  // An entry that already has its item is left alone, so repeated calls do not stack pictures.
  if (item() || destroyed()) return;
  auto part = makePicture();
  CatalogEntry::renderImage();
  // The base step has run even when no part was made; the item then stays unset, so a later call
  // tries again.
  if (!part) return;
  setItem(part);
  part->doLayoutTo(graphic());
  auto shown = part->effectDisplayObject();
  // Leaving before alpha is set to 0 keeps the picture fully visible where animations are turned
  // off.
  if (!shown || !AppManager::settings().allowUIAnimations) return;
  shown->setAlpha(0);
  Tween::run({TweenProperty::accessor(shown, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(1)},
             {.duration = kFadeSeconds, .ease = Ease::sineIn});
}

void CatalogPictureEntry::teardown() {
  // Only a picture not yet held has a download to withdraw; this runs before the base's teardown,
  // while the library is still at hand.
  if (imageLibrary_ && !picture_.empty() && !imageLibrary_->hasData(picture_))
    imageLibrary_->cancel(picture_);
  CatalogEntry::teardown();
}

}  // namespace qv
