/*
 * Draws a combo as a row of card buttons, signs and bonus icons placed beside or under its texts.
 * configure reads the row and init writes the texts; loadImage then requests the card pictures,
 * and doneLoading passes on to the base class only when imageAvailable finds them all. renderImage
 * fills the button, sign and tint lists that clean later empties, so whatever one adds the other
 * has to remove. doSize arranges texts and row, and has to respect the positions renderImage has
 * already given them.
 */
#include "market/catalog/CatalogCombo.h"

#include <cmath>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "game/card/Card.h"
#include "game/card/CardIconSet.h"
#include "game/reference/Combo.h"
#include "game/tutorial/TutorialManager.h"
#include "hud/info/CardInfoRows.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/effects/ComponentTint.h"
#include "ui/messages/ToolTipManager.h"
#include "ui/panel/Panel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CatalogCombo> CatalogCombo::create(const Config& config) {
  return make<CatalogCombo>(config);
}

CatalogCombo::~CatalogCombo() = default;

std::shared_ptr<TextField> CatalogCombo::field(const std::string& part) const {
  return SkinParts::find<TextField>(graphic(), part);
}

std::shared_ptr<DisplayObjectContainer> CatalogCombo::attributesHolder() const {
  return SkinParts::find<DisplayObjectContainer>(graphic(), "attributes");
}

void CatalogCombo::configure(const Config& config) {
  setGraphic(UiSkins::clip(kSkin));
  CatalogEntry::configure(config);
  const Json row = config.combo.is_object() ? config.combo : Json::object();
  combo_ = std::make_shared<Combo>(row);
  if (auto list = row.find("full_cards"); list != row.end() && list->is_array())
    for (const auto& card : *list) {
      if (!card.is_object()) continue;
      cards_.push_back(std::make_shared<Card>(card));
      // Pushed together with the card, so inStash_[i] belongs to cards_[i]; a skipped row adds to
      // neither list.
      inStash_.push_back(isTruthy(card.value("haveInStash", Json())));
    }
  if (auto bonus = row.find("full_attributes"); bonus != row.end() && bonus->is_object()) bonus_ = *bonus;
  headingColor_ = config.headingColor;
  descriptionColor_ = config.descriptionColor;
  init();
}

void CatalogCombo::init() {
  cardRow_ = Sprite::create();
  auto color = [](std::int64_t value) -> std::optional<std::uint32_t> {
    // Only negative values mean no colour of its own: -1 gives nullopt, while 0 is a real colour,
    // black.
    if (value < 0) return std::nullopt;
    return static_cast<std::uint32_t>(value);
  };
  if (auto heading = field("heading"))
    ClipUtil::applyText(*heading, combo_->name + " (" + std::to_string(combo_->level) + ")",
                        {.bold = true,
                         .size = double(UiConfig::GENERAL_TEXT_HEADER_SIZE()),
                         .autoSize = true,
                         .color = color(headingColor_)});
  if (auto description = field("description"))
    ClipUtil::applyText(*description, combo_->description,
                        {.size = double(UiConfig::GENERAL_TEXT_SIZE()),
                         .autoSize = true,
                         .color = color(descriptionColor_),
                         .multiline = true,
                         .wordWrap = true});
  imageWidth_ = kImageWidth;
  CatalogEntry::init();
}

void CatalogCombo::doSize() {
  CatalogEntry::doSize();
  auto heading = field("heading");
  auto description = field("description");
  auto holder = attributesHolder();
  if (!heading || !description) return;
  const double width = Component::width();
  if (cards_.size() > 2) {
    heading->setX(0);
    description->setX(0);
    // With no width yet, the fields keep the one they have instead of shrinking to 0.
    if (width > 0) {
      heading->setWidth(width);
      description->setWidth(width);
    }
    heading->setY(0);
  } else if (!imageRendered_) {
    // Until the cards are drawn the texts already stand right of their row, clear of the spinner.
    const double left = kCardPitch * double(cards_.size());
    // Two cards give left = 77 * 2 = 154, so an entry 400 wide leaves the texts 246. Once the
    // image is drawn this branch is skipped, which keeps the texts right of the bonus icons where
    // renderImage put them.
    for (const auto& text : {heading, description}) {
      text->setX(left);
      if (width > left) text->setWidth(width - left);
    }
  }
  description->setY(heading->y() + heading->height());
  ClipUtil::fixTextSize(*description);
  // Measured only after the widths are set and the size is fixed, since the height of wrapped text
  // depends on its width.
  const double textBottom = description->y() + description->height();
  const double rowTop = cards_.size() > 2 ? textBottom : 0;
  cardRow_->setY(rowTop);
  if (holder) holder->setY(rowTop);
  // Three cards under text ending at 60 make 100 + 60 = 160; one or two cards make 100 whatever
  // the text.
  setHeight(cards_.size() > 2 ? kRowHeight + textBottom : kRowHeight);
}

void CatalogCombo::render() {
  // The contains check keeps a repeated render from adding the row again. clean takes the row out,
  // so a render after it puts the row back.
  if (graphic() && cardRow_ && !graphic()->contains(*cardRow_)) graphic()->addChild(cardRow_);
  CatalogEntry::render();
}

bool CatalogCombo::imageAvailable() const {
  // A card without an image name holds nothing up, but a named image does while there is no
  // library. A combo without cards is ready at once.
  for (const auto& card : cards_)
    if (!card->image.empty() && !(imageLibrary_ && imageLibrary_->hasData(card->image))) return false;
  return true;
}

void CatalogCombo::loadImage() {
  if (!imageLibrary_) return;
  // The library may answer after the entry is gone; the weak pointer lets such a callback do
  // nothing and does not keep the entry alive.
  std::weak_ptr<CatalogCombo> weak = selfAs<CatalogCombo>();
  for (const auto& card : cards_)
    if (!card->image.empty())
      imageLibrary_->loadImage(card->image, [weak] {
        if (auto self = weak.lock()) self->doneLoading();
      });
}

void CatalogCombo::doneLoading() {
  // Each requested picture calls this, and the calls stop here until the library holds the last
  // one needed.
  if (destroyed() || !imageAvailable()) return;
  CatalogEntry::doneLoading();
}

void CatalogCombo::addSign(double x, const char* sign) {
  auto text = TextField::create();
  TextFormat format;
  format.font = "Georgia";
  format.bold = true;
  format.color = 0xFFFFFF;
  format.size = 22;
  format.align = TextAlign::Center;
  text->setDefaultTextFormat(format);
  text->setSelectable(false);
  text->setWidth(kSignWidth);
  text->setText(sign);
  text->setX(x);
  text->setY(kSignTop);
  cardRow_->addChild(text);
  // clean removes from the row just what signs_ lists, so a sign left out here would stay in it.
  signs_.push_back(text);
}

void CatalogCombo::renderImage() {
  // A second pass would append another set of buttons and signs. clean resets the flag, which
  // allows a new drawing.
  if (imageRendered_) return;
  const auto& makeButton = CardInfoRows::hooks().cardButton;
  const std::size_t n = cards_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double x = kCardPitch * double(i);
    if (auto button = makeButton ? makeButton(cards_[i], kCardHeight) : nullptr) {
      button->setX(x);
      button->setY(kCardTop);
      button->doLayoutTo(cardRow_);
      buttons_.push_back(button);
      // Checked inside the button branch: a stash card that got no button has nothing to tint or
      // point at.
      if (inStash_[i]) {
        auto tint = ComponentTint::create({.greenOffset = kStashGreen});
        tint->setDisplayObject(button->effectDisplayObject());
        tint->start();
        tints_.push_back(tint);
        stashTipTarget_ = button;
      }
    }
    // With two cards the "+" stands at 0 + 60 = 60 and the "=" at 77 + 60 = 137, just before the
    // icons at 154. A card without a button still gets its sign, so the spacing holds.
    addSign(x + kSignOffset, i + 1 < n ? "+" : "=");
  }
  // Has to precede the text shift below, which measures from the holder's new position and its
  // width with the icons in it.
  drawAttributes();
  if (n <= 2)
    if (auto holder = attributesHolder()) {
      const double left = holder->x() + holder->width();
      for (const char* part : {"heading", "description"})
        if (auto text = field(part)) {
          text->setX(left);
          if (Component::width() > left) text->setWidth(Component::width() - left);
        }
    }
  CatalogEntry::renderImage();
  if (stashTipTarget_)
    if (auto tips = AppManager::managers().get<TutorialManager>())
      if (auto panel = std::dynamic_pointer_cast<Panel>(stashTipTarget_))
        tips->tip(kStashTip, panel->graphic());
}

void CatalogCombo::drawAttributes() {
  auto holder = attributesHolder();
  if (!holder) return;
  holder->setX(kCardPitch * double(cards_.size()));
  const int count = static_cast<int>(bonus_.size());
  CardIconSet::Config icons;
  icons.attributes = bonus_;
  icons.iconGlowColor = 0xFFFFFF;
  // Splits the icons over at most two rows: five give (5 + 1) / 2 = 3 a row, so 3 and 2. The lower
  // bound of 1 covers an empty bonus, where the division gives 0.
  icons.iconsPerRow = std::max(1, (count + 1) / 2);
  icons_ = std::make_unique<CardIconSet>(icons);
  icons_->renderBitmapTo(*holder);
  std::string tip;
  for (const auto& line : icons_->tips()) tip += (tip.empty() ? "" : "\n") + line;
  if (auto tips = AppManager::managers().get<ToolTipManager>(); tips && !tip.empty())
    tips->tip(holder, "", tip);
}

void CatalogCombo::clean() {
  // The tints work on the buttons' display objects, so they stop before the buttons are disposed.
  for (const auto& tint : tints_) tint->stop();
  tints_.clear();
  for (const auto& button : buttons_) button->dispose();
  buttons_.clear();
  for (const auto& sign : signs_) cardRow_->removeChild(sign);
  signs_.clear();
  stashTipTarget_.reset();
  // The icon set itself takes its bitmaps out of the holder, so it is released only afterwards.
  if (icons_)
    if (auto holder = attributesHolder()) icons_->cleanBitmapFrom(*holder);
  icons_.reset();
  if (graphic() && cardRow_ && graphic()->contains(*cardRow_)) graphic()->removeChild(cardRow_);
  imageRendered_ = false;
  CatalogEntry::clean();
}

void CatalogCombo::teardown() {
  // clean still needs cardRow_ to remove the signs, so it runs before the members are released;
  // the check avoids cleaning twice.
  if (rendered() && !cleaned()) clean();
  cardRow_.reset();
  cards_.clear();
  combo_.reset();
  CatalogEntry::teardown();
}

}  // namespace qv
