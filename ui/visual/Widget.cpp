/*
 * Turns positioning requests into x, y, width and height values computed from the stage size, a
 * sibling's box and the margins. Each basic positioner except fitScreenWidth applies its result
 * and then records a closure that repeats it; combined ones such as alignRight call two basic ones
 * and so leave two entries. A display change event runs applyFullScreenMode, which replays the
 * closures in order and then calls doResize. Positioners that subtract the widget's own width or
 * height need that size settled first.
 */
#include "ui/visual/Widget.h"

#include "core/events/GameEvent.h"
#include "platform/display/DisplayObject.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/component/Percent.h"

namespace qv {

std::shared_ptr<Widget> Widget::create(const Config& config) {
  return make<Widget>(config);
}

Widget::~Widget() = default;

void Widget::configure(const Config& config) {
  Visual::configure(config);
  if (!config.layer) setLayer(UiContext::current().uiLayer());
  // The listener is passed as a weak pointer, so waiting for display changes does not keep the
  // widget alive; teardown cancels it.
  displayStateSubscription_ = UiContext::current().appEvents().on(
      GameEvent::ON_DISPLAY_STATE_CHANGE, std::weak_ptr<Widget>(selfAs<Widget>()),
      [](Widget& self, GameEvent& event) { self.applyFullScreenMode(&event); });
}

double Widget::stageWidth() const {
  return UiContext::current().stageWidth();
}
double Widget::stageHeight() const {
  return UiContext::current().stageHeight();
}

void Widget::doSize() {
  if (visual()) {
    x_ = visual()->x();
    y_ = visual()->y();
  }
  Visual::doSize();
}

void Widget::registerCall(std::string name, std::function<void()> replay) {
  if (allowCallRegister_) positionCalls_.push_back({std::move(name), std::move(replay)});
}

void Widget::registerSiblingCall(std::string name, const Sibling& sibling,
                                 void (Widget::*op)(const Sibling&)) {
  // A null sibling means a stage edge and gets its own closure. Held weakly it would look the same
  // as a sibling that has gone, whose entry must be skipped and not turned into an edge placement.
  if (!sibling) {
    registerCall(std::move(name), [this, op] { (this->*op)(nullptr); });
    return;
  }
  registerCall(std::move(name), [this, op, weak = std::weak_ptr<Component>(sibling)] {
    if (auto s = weak.lock()) (this->*op)(s);
  });
}

void Widget::fitScreen() {
  // All four sizes are read before a setter runs. A 400 × 300 widget on a 1000 × 500 stage has
  // ratio 1.33 against 2, so it becomes 1000 wide and 1000 / 400 * 300 = 750 high, overflowing
  // vertically. An empty widget keeps its size but is still recorded.
  double W = stageWidth(), H = stageHeight(), w = width(), h = height();
  if (w > 0 && h > 0) {
    double stageRatio = W / H, ownRatio = w / h;
    if (stageRatio < ownRatio) {
      setHeight(H);
      setWidth(H / h * w);
    } else if (stageRatio > ownRatio) {
      setWidth(W);
      setHeight(W / w * h);
    } else {
      setWidth(W);
      setHeight(H);
    }
  }
  registerCall("fitScreen", [this] { fitScreen(); });
}

void Widget::fitScreenWidth() {
  double W = stageWidth(), w = width();
  if (w <= W) return;
  setHeight(W / w * height());
  setWidth(W);
}

void Widget::positionHorizontaly(const std::string& percent) {
  // A percent that yields no number counts as 0, which centres the widget on the left edge.
  setX(stageWidth() * Percent::stringToNumber(percent).value_or(0) - width() / 2);
  registerCall("positionHorizontaly", [this, percent] { positionHorizontaly(percent); });
}

void Widget::positionVerticaly(const std::string& percent) {
  setY(stageHeight() * Percent::stringToNumber(percent).value_or(0) - height() / 2);
  registerCall("positionVerticaly", [this, percent] { positionVerticaly(percent); });
}

void Widget::toStageCenterHorizontaly() {
  // Puts x itself on the centre without subtracting half the width, unlike centerHorizontaly: on a
  // 1000 wide stage a 200 wide widget without margin gets 500 here and 400 there.
  setX(margin().left + stageWidth() / 2);
  registerCall("toStageCenterHorizontaly", [this] { toStageCenterHorizontaly(); });
}

void Widget::toStageCenterVerticlay() {
  setY(margin().top + stageHeight() / 2);
  registerCall("toStageCenterVerticlay", [this] { toStageCenterVerticlay(); });
}

void Widget::centerVerticaly() {
  setY((stageHeight() - height()) / 2);
  registerCall("centerVerticaly", [this] { centerVerticaly(); });
}

void Widget::centerHorizontaly() {
  setX((stageWidth() - width()) / 2);
  registerCall("centerHorizontaly", [this] { centerHorizontaly(); });
}

void Widget::onBottomOf(const Sibling& s) {
  // Both margins add up: a sibling at y 100, 50 high with bottom margin 5, and an own top margin
  // of 10 give 165.
  setY(s ? s->y() + s->height() + s->margin().bottom + margin().top : margin().top);
  registerSiblingCall("onBottomOf", s, &Widget::onBottomOf);
}

void Widget::onTopOf(const Sibling& s) {
  setY(s ? s->y() - s->margin().top - height() - margin().bottom
         : stageHeight() - height() - margin().bottom);
  registerSiblingCall("onTopOf", s, &Widget::onTopOf);
}

void Widget::onRightOf(const Sibling& s) {
  setX(s ? s->x() + s->width() + s->margin().right + margin().left : margin().left);
  registerSiblingCall("onRightOf", s, &Widget::onRightOf);
}

void Widget::onLeftOf(const Sibling& s) {
  setX(s ? s->x() - s->margin().left - width() - margin().right : stageWidth() - width() - margin().right);
  registerSiblingCall("onLeftOf", s, &Widget::onLeftOf);
}

void Widget::bellowScreen() {
  setY(stageHeight());
  registerCall("bellowScreen", [this] { bellowScreen(); });
}

void Widget::centerToStage() {
  toStageCenterHorizontaly();
  toStageCenterVerticlay();
}

void Widget::alignCenter() {
  centerHorizontaly();
  centerVerticaly();
}

void Widget::alignRight(const Sibling& s) {
  onLeftOf(s);
  centerVerticaly();
}

void Widget::alignLeft(const Sibling& s) {
  onRightOf(s);
  centerVerticaly();
}

void Widget::alignBottom(const Sibling& s) {
  centerHorizontaly();
  onTopOf(s);
}

void Widget::alignTop(const Sibling& s) {
  centerHorizontaly();
  onBottomOf(s);
}

void Widget::onBottomRightOf(const Sibling& below, const Sibling& right) {
  onBottomOf(below);
  onRightOf(right);
}

void Widget::onBottomLeftOf(const Sibling& below, const Sibling& left) {
  onBottomOf(below);
  onLeftOf(left);
}

void Widget::onTopRightOf(const Sibling& above, const Sibling& right) {
  onTopOf(above);
  onRightOf(right);
}

void Widget::onTopLeftOf(const Sibling& above, const Sibling& left) {
  onTopOf(above);
  onLeftOf(left);
}

void Widget::bringToStage() {
  doLayout();
}

void Widget::removeFromStage() {
  clean();
}

void Widget::togglePresence() {
  if (onLayer())
    removeFromStage();
  else
    bringToStage();
}

void Widget::applyFullScreenMode(GameEvent*) {
  if (destroyed()) return;
  auto keep = selfAs<Widget>();
  // Each replayed positioner calls registerCall again; with recording on, the record would grow at
  // every display change.
  allowCallRegister_ = false;
  // If a replayed call destroys the widget, teardown empties positionCalls_. The copy keeps the
  // loop and the running closure valid, and keep holds the object that their raw this points to.
  auto calls = positionCalls_;
  for (const auto& call : calls) {
    if (destroyed()) return;
    call.replay();
  }
  allowCallRegister_ = true;
  doResize();
}

void Widget::teardown() {
  displayStateSubscription_.cancel();
  positionCalls_.clear();
  Visual::teardown();
}

void Widget::scaleDownToStageWidth(double skinWidth) {
  // Only ever shrinks: a stage of 800 and a skin of 1000 give 0.8, so a 600 × 100 display object
  // leads to a size of 480 × 80.
  if (!visual() || skinWidth <= 0 || stageWidth() >= skinWidth) return;
  // Through the component's own size, so placement (centring) sees the scaled bar.
  double scale = stageWidth() / skinWidth;
  double width = visual()->width() * scale;
  double height = visual()->height() * scale;
  setWidth(width);
  setHeight(height);
}

}  // namespace qv
