/*
 * Shows the front card of a stack with a count badge above its face. Configuring gathers the cards
 * and wraps the click, init builds the badge, sizing derives the width from the height, and
 * rendering creates the face if there is none yet and lays the badge over it. The methods that
 * change the stack finish in updateCount, which redraws and repositions the badge.
 */
#include "heroes/cards/CardButton.h"

#include <algorithm>

#include "game/card/Card.h"
#include "hud/closeup/CardCloseupWithInfo.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
constexpr std::uint32_t kCountColor = 0xDFC081;
constexpr double kBadgeRight = 2;
constexpr double kBadgeBottom = 3;
}  // namespace

std::shared_ptr<CardButton> CardButton::create(const Config& config) {
  return make<CardButton>(config);
}

void CardButton::configure(const Config& given) {
  // A copy is needed because the click is replaced before the base sees the configuration.
  Config config = given;
  std::vector<std::shared_ptr<Card>> stack;
  if (config.paramsList.is_array())
    for (const auto& row : config.paramsList) stack.push_back(std::make_shared<Card>(row));
  if (config.params.is_object()) stack.push_back(std::make_shared<Card>(config.params));
  if (config.card) stack.push_back(config.card);
  // A non-empty list discards what was gathered so far: two rows plus one card make a stack of
  // three, but with a one-card list also given the stack holds just that one.
  if (!config.cards.empty()) stack = config.cards;
  cards = std::move(stack);
  maxLength = config.maxLength;
  smooth_ = config.smooth;
  autoSize_ = config.autoSize;
  tip_ = config.tip;
  // The base plays the click sound on every tap; the close-up adds none.
  std::weak_ptr<CardButton> self = selfAs<CardButton>();
  auto given_click = config.click;
  // The caller's click runs first and may destroy the button, so the button is looked up again and
  // checked before the close-up opens. The weak pointer keeps the button's own callback from
  // holding it alive.
  config.click = Callback([self, given_click] {
    if (given_click) given_click(Args{});
    if (auto button = self.lock(); button && !button->destroyed()) button->onCardClick();
  });
  ImagePanel::configure(config);
}

void CardButton::init() {
  ImagePanel::init();
  badge_ = Sprite::create();
  badgeBack_ = Shape::create();
  countField_ = TextField::create();
  TextFormat format;
  format.font = UiConfig::NUMBER_FONT;
  format.size = UiConfig::GENERAL_WINDOW_HEADER_SIZE();
  format.color = kCountColor;
  format.bold = true;
  format.align = TextAlign::Center;
  countField_->setDefaultTextFormat(format);
  countField_->setSelectable(false);
  countField_->setAutoSize(TextField::AutoSize::Center);
  badge_->addChild(badgeBack_);
  badge_->addChild(countField_);
  badge_->setMouseChildren(false);
  if (!tip_.empty()) UiContext::current().addToolTip(interactionClip(), tip_);
  // The badge parts must exist by now, since updateCount returns early without the count field.
  updateCount();
}

std::string CardButton::cardName() const {
  auto first = card();
  return first ? first->name : std::string();
}

bool CardButton::pushCard(const std::shared_ptr<Card>& card) {
  // With a limit of 3, a fourth card is refused and the stack stays as it was; a limit of 0
  // accepts any number.
  if (!canPush()) return false;
  cards.push_back(card);
  updateCount();
  return true;
}

std::shared_ptr<Card> CardButton::pullCard() {
  if (cards.empty()) return nullptr;
  // Cards leave from the back, so the front card, which gives the name and the face, stays until
  // it is the last one pulled.
  auto last = cards.back();
  cards.pop_back();
  updateCount();
  return last;
}

void CardButton::removeCard(const Card& card) {
  // Matching goes by uid, not by object, so another Card instance with the same uid will do. At
  // most one entry is removed, and an unknown uid leaves the stack unchanged.
  auto found =
      std::find_if(cards.begin(), cards.end(), [&](const auto& held) { return held->uid == card.uid; });
  if (found != cards.end()) cards.erase(found);
  updateCount();
}

std::vector<std::string> CardButton::getUids() const {
  std::vector<std::string> uids;
  for (const auto& held : cards) uids.push_back(held->uid);
  return uids;
}

void CardButton::updateCount() {
  if (!countField_) return;
  countField_->setText(std::to_string(cards.size()));
  const double h = countField_->height();
  // The badge is at least as wide as it is high, so a short number sits in a round mark: a text 12
  // wide and 20 high gives a 20 by 20 badge with the text at x 4, while a text 30 wide gives a 30
  // by 20 pill.
  const double w = std::max(countField_->width(), h);
  auto& g = badgeBack_->graphics();
  g.clear();
  g.lineStyle(1, 0xFFFFFF);
  g.beginFill(0x000000);
  g.drawRoundRect(0, 0, w, h, h, h);
  g.endFill();
  countField_->setX((w - countField_->width()) / 2);
  badge_->setVisible(cards.size() > 1);
  placeBadge();
}

void CardButton::placeBadge() {
  if (!badge_) return;
  badge_->setX(width() - badge_->width() - kBadgeRight);
  badge_->setY(height() - badge_->height() - kBadgeBottom);
}

void CardButton::doSize() {
  // The height must be settled before the width is computed from it. A container 600 high gives a
  // card 200 high; without a grandparent the present height is kept.
  if (autoSize_ && parent() && parent()->parent()) setHeight(parent()->parent()->height() / 3);
  if (height() > 0) setWidth(height() / Card::cardProportion);
  ImagePanel::doSize();
  placeBadge();
}

void CardButton::createCardBitmap() {
  auto first = card();
  if (!first) return;
  // The face is made for the button's size at this moment, so sizing has to come before the first
  // render.
  cardSprite_ = first->getCardFaceSprite(width(), height());
}

void CardButton::render() {
  ImagePanel::render();
  if (!cardSprite_) createCardBitmap();
  auto clip = interactionClip();
  if (!clip) return;
  if (cardSprite_) clip->addChild(cardSprite_);
  // Added after the face so that it is drawn on top.
  clip->addChild(badge_);
  placeBadge();
  // The fade is also what fires "cardShown"; when it is not wanted or animations are off, the face
  // appears at once and this method does not fire that callback.
  if (smooth_ && UiContext::current().allowUIAnimations() && graphic()) {
    auto shown = graphic();
    shown->setAlpha(0);
    std::weak_ptr<CardButton> self = selfAs<CardButton>();
    Tween::run(
        {TweenProperty::accessor(shown, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(1)},
        {.duration = 0.5, .ease = Ease::sineIn, .onComplete = [self] {
           if (auto button = self.lock(); button && !button->destroyed())
             button->callbackManager().execute("cardShown");
         }});
  }
}

void CardButton::onCardClick() {
  auto first = card();
  if (!first) return;
  CardCloseup::Config config;
  config.card = first;
  // The close-up gets the button's top-left corner in global coordinates as its starting position.
  if (graphic()) config.fromPosition = graphic()->localToGlobal({0, 0});
  CardCloseupWithInfo::open(config);
}

// The face is detached from its shared pixels while the sprite is still held, and the base is torn
// down last.
void CardButton::teardown() {
  // The pixels belong to the card cache.
  Card::deattachCardBitmapData(cardSprite_);
  cardSprite_.reset();
  cards.clear();
  badge_.reset();
  badgeBack_.reset();
  countField_.reset();
  ImagePanel::teardown();
}

}  // namespace qv
