/*
 * Runs a bubble popup from its configuration to its teardown, filing it by target and by sibling
 * group in the window stack's maps. The fields stored by configure decide which listeners, timers
 * and placement built sets up. Each placement at a target goes through lockTarget, which measures
 * the bubble and lets initSize fill it, and then position, which lets clearPlace shift the bubble
 * before the tail is worked out from the final spot. Teardown cancels the subscriptions and timers
 * and takes the popup out of both maps.
 */
#include "ui/popups/SmallPopup.h"

#include <cmath>
#include <map>
#include <numbers>

#include "platform/display/DisplayEvents.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rect.h"
#include "platform/display/Stage.h"
#include "platform/lifetime/LiveList.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/popups/KeepClear.h"
#include "ui/popups/StageButtons.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
// The popups by target and by sibling group, kept by the window stack.
struct Repositories {
  std::map<const void*, std::weak_ptr<SmallPopup>>& popups;    // by target
  std::map<std::string, LiveList<SmallPopup>>& siblingGroups;  // by group name
};
// The members refer to the maps of the window stack that is current at the call, so changes made
// through them reach that stack.
Repositories repositories() {
  auto& stack = WindowStack::current();
  return {stack.popupsByTarget(), stack.siblingGroups()};
}
}  // namespace

std::shared_ptr<SmallPopup> SmallPopup::create(const Config& config) {
  return make<SmallPopup>(config);
}

SmallPopup::~SmallPopup() = default;

bool SmallPopup::hasPopup(const PopupTarget& target) {
  auto& popups = repositories().popups;
  auto found = popups.find(target.key());
  if (found == popups.end()) return false;
  auto popup = found->second.lock();
  // An entry may outlast its popup, so an expired or destroyed one counts as no popup.
  return popup && !popup->destroyed();
}

std::vector<std::shared_ptr<SmallPopup>> SmallPopup::siblings(const std::string& name) {
  // The result holds its own strong references, so a caller can close the popups while walking it
  // even though that changes the group.
  std::vector<std::shared_ptr<SmallPopup>> live;
  auto& groups = repositories().siblingGroups;
  if (auto found = groups.find(name); found != groups.end())
    for (const auto& popup : found->second.items())
      if (!popup->destroyed()) live.push_back(popup);
  return live;
}

void SmallPopup::resetForTesting() {
  repositories().popups.clear();
  repositories().siblingGroups.clear();
}

void SmallPopup::configure(const Config& config) {
  if (!config.visual && !visual()) setVisual(std::shared_ptr<DisplayObject>(UiSkins::clip(ownSkin())));
  Window::configure(config);
  if (config.closable) closable_ = *config.closable;
  if (config.target) target_ = config.target;
  if (!config.siblingName.empty()) siblingName_ = config.siblingName;
  // A false flag leaves the field as it was, so a value of true set earlier survives. The
  // keepBelow line and the keep-clear settings are overwritten on each call instead.
  if (config.closeSiblings) closeSiblings_ = true;
  if (config.targetIsPin) targetIsPin_ = true;
  keepBelow_ = config.keepBelow;
  if (config.closeOnLostTarget) closeOnLostTarget_ = true;
  // Cut to whole seconds: 2.9 becomes 2, while 0.9 fails the test and leaves the interval
  // unchanged.
  if (config.closeInterval >= 1) closeInterval_ = static_cast<int>(config.closeInterval);
  if (config.openDelay > 0) openDelay_ = config.openDelay;
  if (config.closeOnClickOutside) closeOnClickOutside_ = true;
  keepClearOf_ = config.keepClearOf;
  keepAllClear_ = config.keepAllClear;
  keepClearOfButtons_ = config.keepClearOfButtons;
}

std::shared_ptr<DisplayObjectContainer> SmallPopup::skin() const {
  return std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
}

// Follows a dotted path one name at a time: "arrowSetup.arrow" finds arrowSetup in the skin, then
// arrow inside it. The result is null when a name is missing or a step on the way is not a
// container, so callers test it before use.
std::shared_ptr<DisplayObject> SmallPopup::skinChild(const std::string& path) const {
  std::shared_ptr<DisplayObject> node = visual();
  std::size_t from = 0;
  while (node && from <= path.size()) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node);
    if (!container) return nullptr;
    std::size_t dot = path.find('.', from);
    node = container->getChildByName(
        path.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  return node;
}

void SmallPopup::built() {
  Window::built();
  setZOrder(ZOrder::CLOSEUPS);
  std::weak_ptr<SmallPopup> weak = selfAs<SmallPopup>();
  if (auto closeButton = skinChild("closeTip"))
    closeButtonClick_ = closeButton->on(MouseEvent::kClick, weak, [](SmallPopup& self, MouseEvent&) {
      UiContext::current().playClickSound();
      if (!self.destroyed()) self.closeByUI();
    });
  // Measured before the first placement turns or scales the arrow; position takes this as the
  // tail's full length.
  if (auto arrow = skinChild("arrowSetup.arrow")) arrowLength_ = static_cast<int>(arrow->width());
  if (UiContext::current().device().isMobile()) {
    if (auto bubble = skinChild("bubble")) bubble->setAlpha(1);
    for (const char* path : {"arrowSetup.arrow", "borderSetup.arrow"})
      if (auto arrow = std::dynamic_pointer_cast<MovieClip>(skinChild(path))) arrow->gotoAndStop(2);
  }

  if (target_) {
    if (closeOnLostTarget_ && target_.dispatcher())
      targetRemoved_ =
          target_.dispatcher()->on(DisplayEvents::kRemovedFromStage, weak, [](SmallPopup& self, Event&) {
            if (!self.destroyed()) self.close();
          });
    lockTarget();
    registerCall("lockTarget", [this] { lockTarget(); });
  } else {
    takeSizeFromBubble();
    initSize();
    hideArrows();
    alignCenter();
  }

  if (!siblingName_.empty()) {
    // Closing comes before registering because doCloseSiblings empties the whole group, and a
    // popup already in it would lose its own entry.
    if (closeSiblings_) doCloseSiblings();
    registerSibling();
  }

  // The interval runs from here and not from the moment of showing, so an opening delay eats into
  // it: an interval of 5 with a delay of 2 leaves at most 3 seconds after the open timer.
  if (closeInterval_ > 0)
    closeTimer_ = Loop::main().after(closeInterval_ * 1000.0, [weak] {
      auto self = weak.lock();
      if (!self || self->destroyed()) return;
      self->closeTimer_.cancel();
      self->close();
    });

  // This hides the popup and arms the delay; the countdown itself starts in the first render.
  if (openDelay_ > 0) {
    openTimerPrepared_ = true;
    setShowOnRender(false);
    if (visual()) visual()->setVisible(false);
  }

  if (closeOnClickOutside_ && visual()) {
    // A press on the popup is stopped here, so it does not bubble up to the stage listener that
    // closes the popup.
    ownPress_ = visual()->on(MouseEvent::kMouseDown, [](MouseEvent& event) { event.stopPropagation(); });
    addedToStage_ = visual()->on(DisplayEvents::kAddedToStage, weak,
                                 [](SmallPopup& self, Event&) { self.listenForPressesOutside(); });
  }
}

void SmallPopup::listenForPressesOutside() {
  if (stagePress_.active() || !visual()) return;
  auto stage = visual()->stage();
  if (!stage) return;
  addedToStage_.cancel();  // only the first arrival
  stagePress_ = stage->on(MouseEvent::kMouseDown, std::weak_ptr<SmallPopup>(selfAs<SmallPopup>()),
                          [](SmallPopup& self, MouseEvent&) {
                            if (!self.destroyed()) self.close();
                          });
}

void SmallPopup::render() {
  if (destroyed()) return;
  if (openTimerPrepared_) {
    // Cleared first, so that later renders do not start the countdown again.
    openTimerPrepared_ = false;
    std::weak_ptr<SmallPopup> weak = selfAs<SmallPopup>();
    openTimer_ = Loop::main().after(openDelay_ * 1000.0, [weak] {
      if (auto self = weak.lock()) self->onOpenTimer();
    });
  }
  Window::render();
}

void SmallPopup::onOpenTimer() {
  openTimer_.cancel();
  // The popup may have been closed during the delay, and must not be shown again then.
  if (closed() || destroyed()) return;
  show();
}

void SmallPopup::takeSizeFromBubble() {
  if (auto bubble = skinChild("bubble")) {
    // The fields are written directly, because setHeight would resize the skin parts being
    // measured.
    width_ = bubble->width();
    height_ = bubble->height();
  }
}

void SmallPopup::hideArrows() {
  if (auto layer = skinChild("arrowSetup")) layer->setVisible(false);
  if (auto arrow = skinChild("borderSetup.arrow")) arrow->setVisible(false);
}

// Records the number without resizing the skin, and the next takeSizeFromBubble replaces it when
// the skin has a bubble.
void SmallPopup::setWidth(double value) {
  width_ = value;
}

void SmallPopup::setHeight(double value) {
  height_ = value;
  if (auto bubble = skinChild("bubble")) bubble->setHeight(value);
  if (auto bubble = skinChild("arrowSetup.bubble")) bubble->setHeight(value);
  if (auto bubble = skinChild("borderSetup.bubble")) bubble->setHeight(value + 2);
}

void SmallPopup::lockTarget() {
  if (destroyed()) return;
  // Measuring comes first so that a height set by initSize replaces the measured one. Since
  // initSize is overridable, the popup's state is checked again after it.
  takeSizeFromBubble();
  initSize();
  if (destroyed() || !target_) return;
  // The latest popup to lock onto a target takes over its entry, which is why teardown checks
  // whose entry it is before erasing. The entry is made before position, which may close the
  // popup.
  repositories().popups[target_.key()] = selfAs<SmallPopup>();
  if (auto anchor = target_.anchor(targetIsPin_)) {
    position(*anchor);
  } else if (!placed_) {
    // Nothing to point at yet: the middle of the stage, without a tail.
    hideArrows();
    alignCenter();
  }
}

void SmallPopup::position(Point anchor) {
  double W = stageWidth(), H = stageHeight();
  double px = anchor.x, py = anchor.y;
  // Before the popup is rendered, an anchor off the stage does not close it; the limits below
  // bring the bubble onto the stage instead.
  if (rendered() && (px < 0 || py < 0 || px > W || py > H)) {
    close();
    return;
  }
  placed_ = true;
  double w = width(), h = height();
  // The offset of 100 is split over both axes, 70 on each, and the bubble goes toward the middle.
  // On a stage 1000 wide, an anchor at 300 gives x = 370, and one at 800 with a bubble 200 wide
  // gives 800 - 70 - 200 = 530.
  const int d = static_cast<int>(kOffset * 0.7071);
  double x = px >= W / 2 ? px - d - w : px + d;
  double y = py >= H / 2 ? py - d - h : py + d;
  x = std::max(x, static_cast<double>(kScreenOffset));
  y = std::max(y, static_cast<double>(kScreenOffset));
  const int right = static_cast<int>(W - kScreenOffset);
  const int bottom = static_cast<int>(H - kScreenOffset);
  // The right and bottom limits come last and win over the left and top ones: on a stage 1000
  // wide, a bubble of 960 ends up at x = 15.
  if (x + w > right) x = right - w;
  if (y + h > bottom) y = bottom - h;
  // This line outranks the bottom margin. With keepBelow 100, height 450 and a stage 560 high, y
  // goes from 85 to 100 and the bubble ends at 550, beyond the margin's 535. The keep-clear step
  // after it may still move the bubble above the line.
  if (y < keepBelow_ && keepBelow_ + h <= H) y = keepBelow_;
  const Rect drawn = outline(w, h);
  // The outline can start at a negative offset when the close mark stands out at the top or left.
  // The offset is added for the search and taken off again, so x and y remain the bubble's own
  // corner.
  if (const auto moved = clearPlace({x + drawn.x, y + drawn.y, drawn.width, drawn.height}, {px, py})) {
    x = moved->x - drawn.x;
    y = moved->y - drawn.y;
  }
  setX(x);
  setY(y);

  const int cx = static_cast<int>(w / 2), cy = static_cast<int>(h / 2);
  // The vector runs from the anchor to the centre of the bubble at its final place, so the tail
  // has to be worked out after the moves above.
  double dx = x + cx - px, dy = y + cy - py;
  double dist = std::sqrt(dx * dx + dy * dy);
  if (dist <= 0) return;  // anchored at the very centre: nowhere to point
  double a = std::asin(dy / dist) * 180 / std::numbers::pi;
  // How far from the centre the tail's root must be for its tip to stop kArrowOffset short of the
  // anchor: a distance of 100 and an arrow of 60 give 30, which puts the tip at 90.
  const int len = static_cast<int>(dist - arrowLength_ - kArrowOffset);
  // A target nearer than a tail's length: the tail starts at the middle and is cut short of it,
  // rather than its root standing out of the bubble's far side.
  const int reach = len > cy ? cy : std::max(len, 0);
  // With a distance of 40 and an arrow of 60, len is -30, the root stays at the centre and the
  // scale is 30 / 60 = 0.5. An arrow without length keeps scale 1, which avoids dividing by zero.
  const double length = len >= 0 || arrowLength_ <= 0 ? 1 : std::max(0.0, dist - kArrowOffset) / arrowLength_;
  const int ox = static_cast<int>(reach / dist * dx), oy = static_cast<int>(reach / dist * dy);
  // asin yields -90 to 90 and cannot tell left from right, so the sign of dx decides. A bubble
  // down and to the right of its anchor at 45 degrees gives 45 - 180 = -135, which points up and
  // to the left.
  double rotation = dx > 0 ? a - 180 : -a;
  Point at{static_cast<double>(cx - ox), static_cast<double>(cy - oy)};
  placeArrow("arrowSetup.arrow", rotation, at, length);
  placeArrow("borderSetup.arrow", rotation, at, length);
}

Rect SmallPopup::outline(double w, double h) const {
  const Rect bubble{0, 0, w, h};
  auto closeButton = skinChild("closeTip");
  if (!closeButton || !closeButton->visible() || !visual()) return bubble;
  return bubble.united(closeButton->getBounds(*visual()));
}

std::optional<Point> SmallPopup::clearPlace(const Rect& bubble, Point tailTo) const {
  const auto layer = UiContext::current().uiLayer();
  if (!layer) return std::nullopt;
  const double W = stageWidth(), H = stageHeight();
  // The same margins as in position, so a keep-clear move cannot push the outline past them.
  const Rect usable = Rect::fromEdges(kScreenOffset, kScreenOffset, static_cast<int>(W - kScreenOffset),
                                      static_cast<int>(H - kScreenOffset));
  std::vector<std::vector<Rect>> groups;
  // The popup's own visual and its target are spared, since otherwise the bubble would have to
  // avoid itself or the button it points at.
  if (keepClearOfButtons_)
    groups.push_back(StageButtons::on(*layer, {visual().get(), target_.displayObject().get()}, W, H));
  for (const auto& group : keepAllClear_) {
    std::vector<Rect> all;
    for (const auto& weak : group)
      if (auto clear = weak.lock(); clear && clear->stage() && clear->visible())
        all.push_back(clear->getBounds(*layer));
    groups.push_back(std::move(all));
  }
  // The first group that leaves room decides, even if the place found covers something from a
  // later group. Empty groups are skipped because nothing would be in the way, and the bubble's
  // present spot could be accepted before the later rules were tried.
  for (const auto& group : groups)
    if (!group.empty())
      if (auto among = KeepClear::placeAmong(bubble, group, usable, tailTo)) return among;
  for (const auto& weak : keepClearOf_) {
    auto clear = weak.lock();
    if (!clear || !clear->stage()) continue;
    // A bubble already clear of this object gets its own corner back, which also ends the search.
    if (auto moved = KeepClear::place(bubble, clear->getBounds(*layer), usable)) return moved;
  }
  return std::nullopt;
}

void SmallPopup::placeArrow(const std::string& path, double rotation, Point at, double length) {
  auto arrow = skinChild(path);
  if (!arrow) return;
  // The arrow points right before it is turned, so scaling x shortens it along its length and
  // leaves its thickness alone.
  arrow->setScaleX(length);
  arrow->setRotation(rotation);
  arrow->setPosition(at.x, at.y);
}

void SmallPopup::doCloseSiblings() {
  auto& groups = repositories().siblingGroups;
  auto found = groups.find(siblingName_);
  if (found == groups.end()) return;
  // The members are taken out and the group erased before the first close, because a popup torn
  // down by it calls unregisterSibling, which changes the same map.
  auto members = found->second.take();
  groups.erase(found);
  for (const auto& popup : members)
    if (popup.get() != this) popup->close();
}

void SmallPopup::registerSibling() {
  repositories().siblingGroups[siblingName_].add(selfAs<SmallPopup>());
}

void SmallPopup::unregisterSibling() {
  auto& groups = repositories().siblingGroups;
  auto found = groups.find(siblingName_);
  if (found == groups.end()) return;
  found->second.removeIf([this](const auto& popup) { return popup.get() == this; });
  if (found->second.empty()) groups.erase(found);
}

void SmallPopup::closeByUI() {
  callbackManager().execute("closeButtonClick");
  // The callback just run may have destroyed the popup.
  if (destroyed()) return;
  std::weak_ptr<SmallPopup> weak = selfAs<SmallPopup>();
  close(Callback([weak] {
    if (auto self = weak.lock()) self->afterClose();
  }));
}

void SmallPopup::afterClose() {
  callbackManager().execute(closable_ ? "closeTip" : "hideTip", {Value(std::make_shared<Params>(params()))});
}

void SmallPopup::close(Callback onClose) {
  // Dropped as closing begins, not just at teardown, so that a further press on the stage does not
  // ask for another close.
  stagePress_.cancel();
  Window::close(std::move(onClose));
}

void SmallPopup::teardown() {
  // Holds the popup alive until the end of this method, and serves to recognise its own entry in
  // the map below.
  auto keep = selfAs<SmallPopup>();
  closeTimer_.cancel();
  openTimer_.cancel();
  closeButtonClick_.cancel();
  ownPress_.cancel();
  addedToStage_.cancel();
  stagePress_.cancel();
  targetRemoved_.cancel();
  if (!siblingName_.empty()) unregisterSibling();
  if (target_) {
    auto& popups = repositories().popups;
    // A newer popup at the same target may own the entry by now, and its entry must stay.
    if (auto found = popups.find(target_.key()); found != popups.end() && found->second.lock() == keep)
      popups.erase(found);
  }
  // Lets go of the target after its key has been used for the lookup above.
  target_ = {};
  Window::teardown();
}

}  // namespace qv
