/*
 * Keeps a single banner in a static slot and reuses it for each turn. setMessage() fills it,
 * render() shows it and starts the timer, and a tap or the timer calls hide(). When the fade-out
 * ends, onWindowHideComplete() marks it hidden and runs the calls that were waiting. The tap and
 * the timer reach the banner through instance() and not through a captured pointer.
 */
#include "hud/turn/TurnMessage.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "platform/tween/Animation.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
std::shared_ptr<TurnMessage>& banner() {
  static std::shared_ptr<TurnMessage> shown;
  return shown;
}
}  // namespace

const std::shared_ptr<TurnMessage>& TurnMessage::instance() {
  // A destroyed banner is replaced here, so callers should ask for the instance each time and not
  // keep the reference.
  if (!banner() || banner()->destroyed()) banner() = make<TurnMessage>();
  return banner();
}

void TurnMessage::rebuild() {
  // The slot is emptied before the disposal, so instance() can't hand out the old banner while it
  // is being torn down.
  if (auto old = std::exchange(banner(), nullptr)) old->dispose();
}

void TurnMessage::configure(const Config& given) {
  Config config = given;
  config.visual = UiSkins::instantiate(kSkin);
  config.zOrder = ZOrder::TOOL_WINDOW;
  Window::configure(config);
  setAllowBitmapCache(false);
  // With the children deaf to the mouse, a click on a text counts as one on the skin itself.
  if (auto skin = clip()) skin->setMouseChildren(false);
  // A tap anywhere on the banner: the click sound, then hidden.
  clicks_ = visual()->on(MouseEvent::kClick, [](MouseEvent&) {
    UiContext::current().playClickSound();
    TurnMessage::instance()->hide();
  });
  centerVerticaly();
}

std::shared_ptr<MovieClip> TurnMessage::clip() const {
  return std::dynamic_pointer_cast<MovieClip>(visual());
}

int TurnMessage::look() const {
  auto skin = clip();
  return skin ? skin->currentFrame() : 1;
}

void TurnMessage::setMessage(const std::string& header, const std::string& text, int rage, int calmness) {
  header_ = header;
  text_ = text;
  auto skin = clip();
  if (!skin) return;
  // Calmness wins when both are above 0: rage 2 with calmness 3 gives frame 3. The frame is set
  // before the fields are looked up, because the rage and calmness lines belong to their own
  // frames.
  const int frame = calmness > 0 ? kCalmnessFrame : rage > 0 ? kRageFrame : 1;
  if (skin->currentFrame() != frame) skin->gotoAndStop(frame);
  if (auto field = skin->getChild<TextField>("heading")) ClipUtil::applyText(*field, header);
  if (auto field = skin->getChild<TextField>("message")) ClipUtil::applyText(*field, text);
  if (auto field = skin->getChild<TextField>("rage"))
    ClipUtil::applyText(*field, ClipUtil::languageText("game_table_turn_msg_text_rage", 0, {rage}));
  if (auto field = skin->getChild<TextField>("calmness"))
    ClipUtil::applyText(*field, ClipUtil::languageText("game_table_turn_msg_text_calmness", 0, {calmness}));
}

std::string TurnMessage::moodText() const {
  auto skin = clip();
  if (!skin) return {};
  for (const char* name : {"calmness", "rage"})
    if (auto field = skin->getChild<TextField>(name)) return field->text();
  return {};
}

void TurnMessage::render() {
  shown_ = true;
  Window::render();
  // Both periods at once: one timer, restarted by each showing.
  hideTimer_ = Loop::main().after(kPeriodMs * kPeriods, [] { TurnMessage::instance()->hide(); });
}

// A fade that has finished stays recorded until the other fade replaces it; the banner is shown
// and hidden many times over, so a finished one must not block the next.
void TurnMessage::hide() {
  if (hideTimeline() && !hideTimeline()->running()) killHideAnimation();
  Window::hide();
}

void TurnMessage::onWindowHideComplete() {
  Window::onWindowHideComplete();
  alignCenter();
  // Cleared before the calls run, so a call that itself uses whenHidden() is run at once and not
  // queued.
  shown_ = false;
  // The list is taken out first, so a call may show the banner again and queue new calls without
  // disturbing this loop.
  for (auto& call : std::exchange(whenHidden_, {}))
    if (call) call();
}

void TurnMessage::whenHidden(std::function<void()> call) {
  if (!shown_) {
    if (call) call();
    return;
  }
  whenHidden_.push_back(std::move(call));
}

void TurnMessage::teardown() {
  clicks_ = {};
  // Calls still waiting are dropped, not run.
  whenHidden_.clear();
  // A timer left running would call instance() after the teardown and make a new banner just to
  // hide it.
  hideTimer_.cancel();
  Window::teardown();
}

}  // namespace qv
