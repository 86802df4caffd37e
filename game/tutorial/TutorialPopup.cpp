/*
 * Builds the bubble for one tip in one of two forms. A short text without a picture stays in the
 * skin's own field; otherwise the text moves into a scrolling panel, with room for a picture and a
 * continue button. configure() stores the wishes, initSize() picks the form and the height,
 * doSize() places the parts and render() puts them into the skin. updateCount() reads position and
 * length from the manager and decides which part blinks. The manager is not owned, and teardown()
 * drops the pointer.
 */
#include "game/tutorial/TutorialPopup.h"

#include <cmath>

#include "assets/images/ImageLibrary.h"
#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/button/WindowHugeButton.h"
#include "ui/component/Make.h"
#include "ui/content/BitmapPanel.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

constexpr double kMargin = 10;
// makeLongForm() takes this off the content field's width and doSize() adds it back for the
// scrolling panel.
constexpr double kScrollNarrowing = 15;
// Below the text, room for the counter and its arrows (placed 22 above the bubble's bottom).
constexpr double kCounterRow = 18;

std::shared_ptr<ComponentBlink> blinkOn(const std::shared_ptr<DisplayObject>& part, ColorOffsets offsets) {
  auto blink = ComponentBlink::create({.blinkConfig = offsets});
  blink->setDisplayObject(part);
  return blink;
}

}  // namespace

std::shared_ptr<TutorialPopup> TutorialPopup::create(const Config& config) {
  return make<TutorialPopup>(config);
}

TutorialPopup::Config TutorialPopup::fromTip(const std::string& header, const std::string& content,
                                             const PopupTarget& target, const TipConfig& tip,
                                             const std::string& code, TutorialManager* queue) {
  Config config;
  config.header = header;
  config.content = content;
  config.target = target;
  config.params.set("tipCode", code);
  config.closable = tip.closable;
  config.image = tip.image;
  config.openDelay = tip.openDelay;
  config.continueButton = tip.continueButton;
  config.onClose = tip.onClose;
  config.callbacks = tip.callbacks;
  config.keepClearOf = tip.keepClearOf;
  config.keepAllClear = tip.keepAllClear;
  config.keepClearOfButtons = tip.keepClearOfButtons;
  // The manager passes itself here and destroys its open bubble in its own destructor.
  config.tutorialManager = queue;
  return config;
}

TutorialPopup::~TutorialPopup() = default;

void TutorialPopup::configure(const Config& config) {
  header_ = config.header;
  content_ = config.content;
  image_ = config.image;
  continueButtonAsked_ = config.continueButton;
  tutorialManager_ = config.tutorialManager;
  Config own = config;
  // The bubble waits whole seconds.
  own.openDelay = std::trunc(config.openDelay);
  // Tested after truncation: 0.8 becomes 0 and counts as no delay, 2.9 becomes 2.
  // onWindowShowStart() uses the flag to choose when to play the sound.
  delayed_ = own.openDelay > 0;
  SmallPopup::configure(own);
}

void TutorialPopup::built() {
  SmallPopup::built();
  setZOrder(ZOrder::TIPS);
}

// Null when the skin has no such child or it is not a text field, so callers check the result.
std::shared_ptr<TextField> TutorialPopup::field(const char* name) const {
  return std::dynamic_pointer_cast<TextField>(skinChild(name));
}

double TutorialPopup::headerBottom() const {
  auto header = field("header");
  return header ? header->y() + header->height() : 0;
}

double TutorialPopup::counterRow() const {
  return tutorialManager_ && tutorialManager_->queueLength() > 1 ? kCounterRow : 0;
}

void TutorialPopup::initSize() {
  // Remembered so that updateCount() can tell when the queue has crossed between one tip and
  // several since this sizing.
  sizedWithCounterRow_ = counterRow() > 0;
  listenToArrows();
  const bool withButton = continueButtonAsked_ && !image_.empty();
  // With a continue button the close button gets no blink, so closeBlink_ stays null and its users
  // test for that.
  if (!withButton && !closeBlink_)
    if (auto close = skinChild("closeTip")) closeBlink_ = blinkOn(close, blinkConfig);
  const double size = UiConfig::GENERAL_TEXT_SIZE();
  if (auto header = field("header"); header && !header_.empty())
    ClipUtil::applyText(*header, header_, {.bold = true, .size = size, .autoSize = true});
  auto content = field("content");
  if (content && !content_.empty()) {
    ClipUtil::applyText(*content, content_,
                        {.size = size, .autoSize = true, .multiline = true, .wordWrap = true});
    // The bottom edge of the wrapped text, from which makeLongForm() adds up the bubble's height.
    runningHeight_ = std::round(content->y() + content->height());
  }
  // The short form pulls the text up to the header. Example: a header bottom of 30 and a text 40
  // high give 70, plus the margin of 10 makes 80, or 98 with the counter's row of 18.
  if (content && content->height() < kLongTextHeight && image_.empty()) {
    content->setY(headerBottom());
    setHeight(std::round(content->y() + content->height()) + kMargin + counterRow());
  } else {
    makeLongForm(size);
  }
  updateCount();
}

void TutorialPopup::makeLongForm(double textSize) {
  if (auto content = field("content")) {
    // Sizing can run more than once. The field is hidden right after it is narrowed, so its
    // visibility shows that the width was already reduced, and it shrinks only once.
    if (content->visible()) content->setWidth(content->width() - kScrollNarrowing);
    content->setVisible(false);
  }
  // The scrolling panel, the picture holder and the button are each made once and kept for later
  // sizings.
  if (!item()) {
    auto text = TextPanel::create({.data = {{"description", content_}}, .descriptionColor = 0xFFFFFF});
    ScrollableLayout::Config scroll;
    scroll.item = text;
    setItem(ScrollableLayout::create(scroll));
  }
  if (!image_.empty()) {
    runningHeight_ += textSize * 1.5;
    if (!imageHolder_) {
      imageHolder_ = LoadingPanel::create({});
      showPicture();
    }
    runningHeight_ += kPictureHeight + kMargin;
    if (continueButtonAsked_ && !continueButton_) {
      // The popup owns the button, so a strong pointer in the click handler would keep both alive
      // in a cycle.
      std::weak_ptr<TutorialPopup> weak = selfAs<TutorialPopup>();
      auto label = ClipUtil::languageText("message_close_button");
      continueButton_ =
          WindowHugeButton::create({.label = label, .click = [weak](const std::shared_ptr<Button>&) {
                                      auto self = weak.lock();
                                      if (self && !self->destroyed()) self->closeByUI();
                                    }});
      continueBlink_ = ComponentBlink::create({.blinkConfig = continueBlinkConfig});
      runningHeight_ += continueButton_->height() + kMargin;
    }
  }
  // The bubble leaves kScreenOffset free above and below. When the sum is higher than that, the
  // height is cut and the text scrolls in what remains.
  const double stageCap = UiContext::current().stageHeight() - 2 * kScreenOffset;
  setHeight(std::min(runningHeight_ + counterRow(), stageCap));
  // The text goes below the picture and above the continue button, not under them.
  if (imageHolder_) doSize();
}

void TutorialPopup::showPicture() {
  auto library = AppManager::managers().get<ImageLibrary>();
  if (!library) return;
  std::weak_ptr<TutorialPopup> weak = selfAs<TutorialPopup>();
  // The picture may arrive after the bubble has closed, so the handler holds it weakly and checks
  // the holder too. The path is copied for the same reason.
  library->loadImage(image_, [weak, path = image_] {
    auto self = weak.lock();
    if (!self || self->destroyed() || !self->imageHolder_) return;
    // Inside the picture's box, whatever the picture's own size.
    auto picture = BitmapPanel::create({.image = path, .fit = true});
    picture->stretch(0, 0, self->imageHolder_->width(), self->imageHolder_->height());
    self->imageHolder_->readyItem(picture);
  });
}

void TutorialPopup::listenToArrows() {
  // Runs at each sizing; without this test a second subscription would turn two tips for one
  // click.
  if (nextClick_.active()) return;
  std::weak_ptr<TutorialPopup> weak = selfAs<TutorialPopup>();
  // Makes the click handler for one arrow. The name is both the skin child and the callback that
  // TutorialManager::showTip() registered; it is a literal, so the bare pointer stays valid.
  auto fire = [weak](const char* name) {
    return [weak, name](MouseEvent&) {
      auto self = weak.lock();
      if (!self || self->destroyed()) return;
      UiContext::current().playClickSound();
      self->callbackManager().execute(name, {Value(std::make_shared<Params>(self->params()))});
    };
  };
  if (auto next = skinChild("nextTip")) nextClick_ = next->on(MouseEvent::kClick, fire("nextTip"));
  if (auto prev = skinChild("prevTip")) prevClick_ = prev->on(MouseEvent::kClick, fire("prevTip"));
}

std::string TutorialPopup::counterText() const {
  auto counter = field("tipsCount");
  return counter && counter->visible() ? counter->text() : std::string();
}

void TutorialPopup::updateCount() {
  if (destroyed()) return;
  const int count = tutorialManager_ ? tutorialManager_->queueLength() : 0;
  const bool several = count > 1;
  // Empty until the first sizing, when there is nothing to correct. Example: a bubble sized for a
  // single tip has no counter row; when a second tip is queued, counterRow() goes from 0 to 18 and
  // the bubble is laid out again.
  if (sizedWithCounterRow_ && (counterRow() > 0) != *sizedWithCounterRow_) {
    // Tips queued after this bubble was sized: size and place it again with the counter's row.
    lockTarget();
    if (!destroyed()) doSize();
    return;  // sizing counted again
  }
  for (const char* name : {"tipsCount", "nextTip", "prevTip"})
    if (auto part = skinChild(name)) part->setVisible(several);
  auto stopArrow = [this] {
    if (arrowBlink_) arrowBlink_->stop();
  };
  auto startClose = [this] {
    if (closeBlink_) closeBlink_->start();
  };
  // A single tip has no arrows to follow, so the close button blinks.
  if (!several) {
    stopArrow();
    startClose();
    return;
  }
  // More than one tip can only be counted through a manager, so the pointer is set here.
  const int position = tutorialManager_->currentPosition();
  if (auto counter = field("tipsCount"))
    ClipUtil::applyText(*counter, std::to_string(position) + "/" + std::to_string(count), {});
  // The blink leads the player through the sequence: at 1/3 and 2/3 the next arrow blinks, at 3/3
  // the close button does.
  if (position < count) {
    if (!arrowBlink_)
      if (auto next = skinChild("nextTip")) arrowBlink_ = blinkOn(next, blinkConfig);
    if (arrowBlink_) arrowBlink_->start();
    if (closeBlink_) closeBlink_->stop();
  } else {
    stopArrow();
    startClose();
  }
}

void TutorialPopup::placeCounter() {
  const double y = height() - 22;
  // The first letter picks out "tipsCount", which sits 2 higher than the arrows: in a bubble 100
  // high the arrows are at 78 and the counter at 76.
  for (const char* name : {"tipsCount", "nextTip", "prevTip"})
    if (auto part = skinChild(name)) part->setY(name[0] == 't' ? y - 2 : y);
}

void TutorialPopup::doSize() {
  // Only the long form has an item; the short form needs nothing but the counter placed.
  if (auto scroll = item()) {
    auto content = field("content");
    const double left = content ? content->x() : 0;
    const double width = (content ? content->width() : this->width()) + kScrollNarrowing;
    double top = headerBottom();
    // The picture takes its space from the top, the button from the bottom, and the text gets the
    // rest. Example: height 300, header bottom 30, several tips and no picture give a bottom of
    // 272; a button 40 high goes to 232, and the text ends at 222 and is 192 high.
    double bottom = height() - kMargin - counterRow();
    if (imageHolder_) {
      imageHolder_->stretch(left, top, width, kPictureHeight);
      // Null until the picture has loaded; showPicture() then fits it to the holder itself.
      if (auto picture = imageHolder_->item()) {
        picture->stretch(0, 0, width, kPictureHeight);
        picture->doSize();
      }
      top += kPictureHeight + kMargin;
    }
    if (continueButton_) {
      bottom -= continueButton_->height();
      continueButton_->setX(left + (width - continueButton_->width()) / 2);
      continueButton_->setY(bottom);
      bottom -= kMargin;
    }
    // A low bubble with a picture and a button may leave less than nothing, so the height stops at
    // 0.
    scroll->stretch(left, top, width, std::max(0.0, bottom - top));
    if (scroll->rendered()) scroll->doSize();
  }
  placeCounter();
  SmallPopup::doSize();
}

void TutorialPopup::render() {
  SmallPopup::render();
  // The parts below need a skin to go into, and the base's render may have left the bubble
  // destroyed.
  if (destroyed() || !skin()) return;
  if (auto scroll = item()) scroll->renderTo(skin());
  if (imageHolder_) imageHolder_->renderTo(skin());
  if (continueButton_) {
    continueButton_->renderTo(skin());
    // continueBlink_ is created together with continueButton_, so the one test covers both.
    continueBlink_->setTarget(continueButton_);
    continueBlink_->start();
  }
}

void TutorialPopup::onWindowShowStart() {
  SmallPopup::onWindowShowStart();
  const int count = tutorialManager_ ? tutorialManager_->queueLength() : 0;
  const int position = tutorialManager_ ? tutorialManager_->currentPosition() : 1;
  // The sound marks the arrival of a tip, not paging: an undelayed bubble plays it when it is the
  // only tip, a delayed one when it is first in the queue. Going on to 2/3 stays silent.
  if ((count == 1 && !delayed_) || (delayed_ && position == 1)) SoundManager::playSound(SoundAssets::POPPING);
}

void TutorialPopup::teardown() {
  nextClick_.cancel();
  prevClick_.cancel();
  // The blinks end before the button one of them works on is disposed. Each member is emptied
  // first, so a call that comes back during the cleanup finds null.
  for (auto* blink : {&arrowBlink_, &closeBlink_, &continueBlink_})
    if (auto effect = std::exchange(*blink, nullptr)) effect->destroy();
  if (auto holder = std::exchange(imageHolder_, nullptr)) holder->dispose();
  if (auto button = std::exchange(continueButton_, nullptr)) button->dispose();
  tutorialManager_ = nullptr;
  SmallPopup::teardown();
}

}  // namespace qv
