/*
 * Opens, arranges and closes enlarged card faces, with the window stack as the one list of what is
 * open. configure() closes surplus close-ups, render() builds the face with its marks and click
 * handler, and align() gets one box per open close-up from CloseupLayout, which place() applies.
 * The width source and the tween group are shared by all close-ups. The options a face was drawn
 * with are kept, because teardown() needs them again to drop its pixels from the cache.
 */
#include "hud/closeup/CardCloseup.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/callbacks/CallLater.h"
#include "game/card/Card.h"
#include "game/card/CardEffect.h"
#include "game/card/CardFaceCache.h"
#include "game/manager/GameManager.h"
#include "hud/closeup/CloseupLayout.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Loop.h"
#include "platform/tween/TweenGroup.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
// One source for all close-ups, built on first use. It is empty until setAvailableWidth() is
// called, and until then align() uses the full stage width.
CardCloseup::AvailableWidth& availableWidth() {
  static CardCloseup::AvailableWidth source;
  return source;
}
std::shared_ptr<TweenGroup>& alignTween() {
  static std::shared_ptr<TweenGroup> group = TweenGroup::create();
  return group;
}
TweenProperty property(const std::shared_ptr<DisplayObject>& target, const char* name,
                       double (DisplayObject::*get)() const, void (DisplayObject::*set)(double)) {
  return TweenProperty::accessor(target, name, get, set);
}
}  // namespace

std::vector<std::shared_ptr<CardCloseup>> CardCloseup::openCloseups() {
  return WindowStack::current().openWindowsOf<CardCloseup>();
}

void CardCloseup::setAvailableWidth(AvailableWidth source) {
  availableWidth() = std::move(source);
}

std::shared_ptr<CardCloseup> CardCloseup::open(const Config& config) {
  auto closeup = make<CardCloseup>(config);
  closeup->doLayout();
  return closeup;
}

void CardCloseup::closeFirst() {
  if (auto open = openCloseups(); !open.empty()) open.front()->close();
}

void CardCloseup::closeAll() {
  // The list is a copy, so windows leaving the stack as they close do not upset the loop.
  for (const auto& closeup : openCloseups()) closeup->close();
}

void CardCloseup::configure(const Config& given) {
  Config config = given;
  // render() and place() work on the visual, and render() needs it to be a Sprite.
  if (!config.visual) config.visual = Sprite::create();
  config.zOrder = ZOrder::CLOSEUPS;
  Window::configure(config);
  setAllowBitmapCache(false);
  card_ = config.card;
  fromPosition_ = config.fromPosition;
  // An unset option leaves the value that a subclass chose before calling this.
  if (config.showEffect) showEffect_ = *config.showEffect;
  if (config.enableTimer) {
    // The timer holds only a weak pointer, so it does not keep alive a close-up that was closed
    // earlier.
    std::weak_ptr<CardCloseup> self = selfAs<CardCloseup>();
    timer_ = Loop::main().after(kTimerMs, [self] {
      if (auto closeup = self.lock()) closeup->close();
    });
  }
  // Runs after card_ is set, since the search for the same card compares with it.
  makeRoom();
}

// Zooming a card again replaces its close-up, and an eleventh closes the oldest.
void CardCloseup::makeRoom() {
  auto open = openCloseups();
  auto same = std::find_if(open.begin(), open.end(),
                           [&](const auto& other) { return other->card_ && other->card_ == card_; });
  if (same != open.end()) {
    (*same)->close();
    // Taken out of the list so that it no longer counts: with ten open, one of them showing this
    // card, nine remain and the oldest stays.
    open.erase(same);
  }
  if (open.size() >= kMaxOpen) open.front()->close();
}

// A second close returns at once, so the others are not laid out and the card tips not ended
// twice; the onClose given to it is not run either.
void CardCloseup::close(Callback onClose) {
  if (closed() || destroyed()) return;
  killAlignAnimation();
  Window::close(std::move(onClose));
  // Desktop builds close the gap at once; mobile ones keep the faces where they are.
  if (auto open = openCloseups(); UiContext::current().device().isDesktop() && !open.empty())
    open.back()->align();
  endCardTips();
}

// The tutorial's card tips end with the close-up they explained; the battle's objective goes on.
void CardCloseup::endCardTips() {
  auto manager = AppManager::managers().get<GameManager>();
  if (!manager || !manager->switches.tutorialCardTips) return;
  // Cleared before the objective moves on, so that the next close-up to close returns above and
  // does not advance it again.
  manager->switches.tutorialCardTips = false;
  manager->progressObjective();
}

void CardCloseup::doSize() {
  Window::doSize();
  align();
}

// Works by index: places() returns one box per open window, so open[i] belongs to places[i]. The
// width is the stage's unless the source gives a number.
void CardCloseup::align() {
  double available = stageWidth();
  if (auto& source = availableWidth())
    if (auto width = source()) available = *width;
  const auto open = WindowStack::current().openWindowsOf(selfAs<CardCloseup>());
  const auto places = CloseupLayout::places(
      static_cast<int>(open.size()), {available, stageHeight(), UiContext::current().device().isMobile()});
  const bool animations = UiContext::current().allowUIAnimations();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto& closeup = open[i];
    closeup->place(places[i], animations && closeup.get() != this);
  }
}

void CardCloseup::place(const Rect& box, bool animated) {
  auto holder = visual();
  if (!holder) return;
  // The holder is scaled, not sized: a box 165 wide gives 165 / 330 = 0.5 on both axes.
  const double scale = box.width / CloseupLayout::kCardWidth;
  killAlignAnimation();
  if (!animated) {
    holder->setPosition(box.x, box.y);
    holder->setScaleX(scale);
    holder->setScaleY(scale);
    holder->setAlpha(1);
    return;
  }
  stopCardEffect();
  // A show or hide still running could work against this tween. Stopped midway it may leave the
  // face half clear, so alpha is taken to 1 as well.
  if (auto show = showTimeline()) show->kill();
  if (auto hide = hideTimeline()) hide->kill();
  alignTimeline_ = alignTween()->to(
      {property(holder, "x", &DisplayObject::x, &DisplayObject::setX).to(box.x),
       property(holder, "y", &DisplayObject::y, &DisplayObject::setY).to(box.y),
       property(holder, "scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX).to(scale),
       property(holder, "scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY).to(scale),
       property(holder, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(1)});
}

void CardCloseup::killAlignAnimation() {
  if (alignTimeline_) alignTimeline_->kill();
  alignTimeline_.reset();
}

void CardCloseup::render() {
  auto holder = std::dynamic_pointer_cast<Sprite>(visual());
  // Built once: with face_ set, a later render adds no second face, marks or click listener.
  if (!face_ && card_ && holder) {
    double downscale = AppManager::settings().cardDownscale;
    // On mobile a face shown at three quarters or less is drawn at half the resolution: a setting
    // of 1 becomes 0.5.
    if (UiContext::current().device().isMobile() && holder->scaleY() <= 0.75) downscale /= 2;
    faceOptions_ = {{"scale", downscale}};
    face_ = card_->getCardBitmapSprite(faceOptions_);
    // The bitmap is drawn at the downscale: stretch it back to a full face.
    if (face_->width() > 0) {
      // A bitmap 165 wide gets a scale of 330 / 165 = 2.
      face_->setScaleX(CloseupLayout::kCardWidth / face_->width());
      face_->setScaleY(CloseupLayout::kCardHeight / face_->height());
    }
    holder->addChild(face_);
    addFigureMarks(*holder);
    std::weak_ptr<CardCloseup> self = selfAs<CardCloseup>();
    listeners_.push_back(holder->on(MouseEvent::kClick, [self](MouseEvent&) {
      if (auto closeup = self.lock()) closeup->close();
    }));
  }
  Window::render();
}

// A copy of the marks with the face added; before render() it is empty.
std::map<std::string, std::shared_ptr<DisplayObject>> CardCloseup::faceParts() const {
  auto parts = figureMarks_;
  if (face_) parts["card"] = face_;
  return parts;
}

// Where the card front draws each figure, taken from its skin, in face units.
void CardCloseup::addFigureMarks(DisplayObjectContainer& holder) {
  // Measured once, when the first face is rendered, and reused for later ones, since the boxes
  // come from the skin and not from the card. A figure the skin lacks gets no mark.
  static const std::map<std::string, Rect> figures = [] {
    std::map<std::string, Rect> found;
    auto front = std::dynamic_pointer_cast<DisplayObjectContainer>(UiSkins::instantiate(kFaceSkin));
    if (!front) return found;
    for (const char* name : {"energy_cost", "duration", "iconsHolder"}) {
      auto part = SkinParts::findObject(front, std::string("card.") + name);
      if (!part) continue;
      Rect box = part->getBounds(*front);
      if (box.isEmpty()) box = {box.x, box.y, kIconRowWidth, kIconRowHeight};  // the row is filled per card
      found[name] = box;
    }
    return found;
  }();
  for (const auto& [name, box] : figures) {
    auto mark = Shape::create();
    mark->setName(name);
    // A fill with alpha 0 shows nothing but gives the mark its bounds.
    mark->graphics().beginFill(0, 0);
    mark->graphics().drawRect(box.x, box.y, box.width, box.height);
    mark->graphics().endFill();
    holder.addChild(mark);
    figureMarks_[name] = mark;
  }
}

void CardCloseup::onWindowShowComplete() {
  Window::onWindowShowComplete();
  if (!showEffect_ || !card_) return;
  std::weak_ptr<CardCloseup> self = selfAs<CardCloseup>();
  // The close-up may be closed or destroyed before the next frame, and teardown() drops card_ and
  // face_, so its state is checked again there.
  CallLater::nextFrame(Callback([self] {
    auto closeup = self.lock();
    if (!closeup || closeup->destroyed() || closeup->closed()) return;
    closeup->cardEffect_ = closeup->card_->getCardEffect({.target = closeup->face_});
    if (closeup->cardEffect_) closeup->cardEffect_->render();
  }));
}

void CardCloseup::onWindowHideStart() {
  Window::onWindowHideStart();
  stopCardEffect();
}

void CardCloseup::stopCardEffect() {
  if (cardEffect_) cardEffect_->dispose();
  cardEffect_.reset();
}

void CardCloseup::teardown() {
  killAlignAnimation();
  stopCardEffect();
  listeners_.clear();
  timer_.cancel();
  // The pixels belong to the card's face cache, which lets go of them too: a full face is 580 KiB
  // and drawn again in one frame when the close-up opens next.
  Card::deattachCardBitmapData(face_);
  // Needs the card's code and the same options as the drawing, so card_ is reset only after this.
  if (face_ && card_) CardFaceCache::forgetBitmapData(card_->code, faceOptions_);
  face_.reset();
  figureMarks_.clear();
  card_.reset();
  Window::teardown();
}

}  // namespace qv
