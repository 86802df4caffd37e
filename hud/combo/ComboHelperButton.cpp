/*
 * Shows combo hints as windows, each with its card faces drawn into one picture, and stacks them
 * in a column. create() refuses a combo whose id is already open, configure() draws the picture
 * and hooks up the click, and align() moves all open hints to the tops that columnTops() computes.
 * The tween group is shared, but each hint holds its own tween so that it can be stopped alone.
 */
#include "hud/combo/ComboHelperButton.h"

#include <algorithm>
#include <cmath>

#include "game/card/Card.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenGroup.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
std::shared_ptr<TweenGroup>& alignTween() {
  static std::shared_ptr<TweenGroup> group = TweenGroup::create();
  return group;
}

// The cards' faces side by side, each covering two thirds of the one before, flattened into one
// bitmap with a margin of 3 on every side. The faces' pixels are the card cache's: they are detached before
// the drawing goes.
std::shared_ptr<Sprite> flatten(const std::vector<std::shared_ptr<Card>>& cards) {
  const double w = ComboHelperButton::COMBO_CARD_WIDTH;
  const double h = ComboHelperButton::cardHeight();
  const double scale = UiContext::current().scaleCoef();
  auto drawing = Sprite::create();
  auto row = Sprite::create();
  drawing->addChild(row);
  std::vector<std::shared_ptr<Bitmap>> faces;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Drawn at screen resolution and then sized back to UI units, so the faces stay sharp when the
    // UI is scaled.
    auto data = cards[i]->getCardBitmapData({{"width", w * scale}, {"height", h * scale}});
    auto face = Bitmap::create(data, true);
    face->setWidth(w);
    face->setHeight(h);
    // Each face starts a third of a width after the last: with cards 50 wide the third one starts
    // at 2 * 50 / 3 = 33.3.
    face->setX(static_cast<double>(i) * w / 3);
    row->addChild(face);
    faces.push_back(face);
  }
  row->setFilters({GlowFilter::create(
      {.color = 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 1.5, .quality = 3})});
  auto picture = ClipUtil::getBitmapDataSnapshotWithPadding(*drawing, ComboHelperButton::kMargin);
  // The snapshot is taken by now, so the faces can let go of the cache's pixels without changing
  // it.
  for (const auto& face : faces) face->setBitmapData(nullptr);
  auto visual = Sprite::create();
  // Without a snapshot the hint gets an empty sprite, so configure() still has a visual to listen
  // on.
  if (picture) visual->addChild(Bitmap::create(picture, true));
  return visual;
}
}  // namespace

int ComboHelperButton::cardHeight() {
  return static_cast<int>(COMBO_CARD_WIDTH * Card::cardProportion);
}

// A combo without a numeric id counts as id 0, so two such combos are taken for the same one and
// only one can be open.
int ComboHelperButton::comboId(const Json& combo) {
  return combo.is_object() && combo.contains("id") && combo["id"].is_number() ? combo["id"].get<int>() : 0;
}

std::vector<std::shared_ptr<ComboHelperButton>> ComboHelperButton::openCombos() {
  return WindowStack::current().openWindowsOf<ComboHelperButton>();
}

std::shared_ptr<ComboHelperButton> ComboHelperButton::create(const Config& config) {
  const int id = comboId(config.combo);
  for (const auto& open : openCombos())
    if (comboId(open->combo()) == id) return nullptr;
  auto hint = make<ComboHelperButton>(config);
  hint->doLayout();
  return hint;
}

void ComboHelperButton::closeAll() {
  for (const auto& hint : openCombos()) hint->close();
}

void ComboHelperButton::configure(const Config& given) {
  Config config = given;
  config.visual = flatten(config.cards);
  config.zOrder = ZOrder::WINDOW;
  Window::configure(config);
  setAllowBitmapCache(false);
  combo_ = config.combo;
  cards_ = config.cards;
  std::weak_ptr<ComboHelperButton> self = selfAs<ComboHelperButton>();
  clicks_ = visual()->on(MouseEvent::kClick, [self](MouseEvent&) {
    if (auto hint = self.lock(); hint && !hint->destroyed()) hint->callbackManager().execute("click", {hint});
  });
  alignRight();
}

// The card ids are gathered on the first call and looked up from then on. teardown() drops the set
// together with the cards it was made from.
bool ComboHelperButton::hasCard(const Card& card) {
  if (!cardIds_) {
    cardIds_.emplace();
    for (const auto& shown : cards_) cardIds_->insert(shown->id);
  }
  return cardIds_->count(card.id) != 0;
}

// The gap shrinks by 10 per hint, from 10 for one to -50 for seven or more, so long columns
// overlap. Dividing the free height by 2.5 instead of 2 lifts the column above the middle: two
// hints 68 high on a stage of 600 start at 464 / 2.5, cut to 185, and at 253.
std::vector<double> ComboHelperButton::columnTops(int count, double stageHeight) {
  const double h = cardHeight();
  const double gap = std::max(20.0 - 10.0 * count, -50.0);
  double top = std::trunc((stageHeight - count * h - gap * (count - 1)) / 2.5);
  std::vector<double> tops;
  for (int i = 0; i < count; ++i, top += h + gap) tops.push_back(top);
  return tops;
}

void ComboHelperButton::doSize() {
  Window::doSize();
  align();
}

void ComboHelperButton::align() {
  const auto open = WindowStack::current().openWindowsOf(selfAs<ComboHelperButton>());
  const auto tops = columnTops(static_cast<int>(open.size()), stageHeight());
  const bool animations = UiContext::current().allowUIAnimations();
  for (std::size_t i = 0; i < tops.size(); ++i) {
    const auto& hint = open[i];
    auto shown = hint->visual();
    if (!shown) continue;
    hint->killAlignAnimation();
    // Only the other hints glide; this one takes its place at once, as all do without animations.
    if (hint.get() == this || !animations) {
      shown->setAlpha(1);
      shown->setY(tops[i]);
      continue;
    }
    if (auto show = hint->showTimeline()) show->kill();
    if (auto hide = hint->hideTimeline()) hide->kill();
    hint->alignTimeline_ = alignTween()->to(
        {TweenProperty::accessor(shown, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(1),
         TweenProperty::accessor(shown, "y", &DisplayObject::y, &DisplayObject::setY).to(tops[i])});
  }
}

void ComboHelperButton::killAlignAnimation() {
  if (alignTimeline_) alignTimeline_->kill();
  alignTimeline_.reset();
}

void ComboHelperButton::teardown() {
  killAlignAnimation();
  clicks_ = {};
  cards_.clear();
  cardIds_.reset();
  combo_ = Json();
  Window::teardown();
}

}  // namespace qv
