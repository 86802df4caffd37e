/*
 * Wraps a page's content in one large window and gives the derived pages their shared parts.
 * makeWindow() calls buildContent() first, and the window's onOpen leads to windowOpened(), so
 * tips asked for while the content is built wait in a list until then; opened() runs after they
 * are queued. Subscriptions handed to keep() live until closeContent() or destroy(), whichever
 * comes first. The callbacks made here hold the page or the button weakly, so they don't keep a
 * closed page alive.
 */
#include "play/common/PlayPageBase.h"

#include <algorithm>
#include <utility>

#include "core/app/AppManager.h"
#include "game/finder/QuickGame.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/button/WindowButton.h"
#include "ui/content/WindowHeader.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionAt.h"
#include "ui/window/LargeWindow.h"

namespace qv {

std::shared_ptr<Window> PlayPageBase::makeWindow() {
  LargeWindow::Config config;
  config.item = buildContent();
  config.padding = InsetsSpec(10);
  std::weak_ptr<BasePage> weak = weak_from_this();
  config.onOpen = Callback([weak] {
    auto self = std::static_pointer_cast<PlayPageBase>(weak.lock());
    if (self && !self->destroyed()) self->windowOpened();
  });
  auto window = LargeWindow::create(config);
  window->keepClearOfLobbyBar();
  return window;
}

// The flag is set first, so a tip asked for from here on is queued directly. The list is swapped
// out before the walk, which leaves pendingTips_ empty, and a target that has gone meanwhile is
// skipped.
void PlayPageBase::windowOpened() {
  windowOpened_ = true;
  for (const auto& pending : std::exchange(pendingTips_, {}))
    if (auto target = pending.target.lock()) queueTip(pending.code, target);
  if (!destroyed()) opened();
}

// The listeners go before the window starts to close, so an event that arrives during the fade
// finds no handler of this page.
void PlayPageBase::closeContent() {
  subscriptions_.clear();
  WindowPage::closeContent();
}

void PlayPageBase::destroy() {
  subscriptions_.clear();
  pendingTips_.clear();
  WindowPage::destroy();
}

Region::Config PlayPageBase::region(const char* type, Size width, Size height,
                                    std::shared_ptr<Component> item) {
  return regionAt(type, width, height, std::move(item));
}

std::shared_ptr<Button> PlayPageBase::button(const std::string& name, const std::string& label,
                                             std::function<void()> action) {
  std::weak_ptr<BasePage> weak = weak_from_this();
  Button::Config config;
  config.label = label;
  // An action may capture a bare this: it runs only while the page exists and is not destroyed,
  // and self holds the page until the action returns, even if the action closes it.
  config.click = [weak, action = std::move(action)](auto&&...) {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    if (action) action();  // the button has played its click
  };
  auto made = WindowButton::create(config);
  if (made->graphic()) made->graphic()->setName(name);
  return made;
}

std::shared_ptr<Component> PlayPageBase::buttonRow(const std::vector<std::shared_ptr<Button>>& buttons) {
  ListLayout::Config config;
  config.horizontal = true;
  config.middle = true;
  config.center = true;
  config.marginInside = 10;
  for (const auto& button : buttons) config.items.push_back(button);
  shareLabelSize(buttons);
  return ListLayout::create(config);
}

namespace {

// The default format's size if set, else that of the first character, else 0, which
// shareLabelSize() takes as unknown.
double drawnSize(const TextField& label) {
  return label.defaultTextFormat().size.value_or(label.textFormatAt(0).resolved().size.value_or(0));
}

}  // namespace

// A long label shrunk to fit its plate would stand out: the row's labels take the smallest size.
void PlayPageBase::shareLabelSize(const std::vector<std::shared_ptr<Button>>& buttons) {
  std::vector<std::shared_ptr<TextField>> labels;
  double smallest = 0;
  for (const auto& button : buttons) {
    auto label = button && button->graphic() ? button->graphic()->getChild<TextField>("heading") : nullptr;
    if (!label) continue;
    const double size = drawnSize(*label);
    if (size <= 0) continue;
    labels.push_back(label);
    smallest = smallest == 0 ? size : std::min(smallest, size);
  }
  TextFormat shared;
  shared.size = smallest;
  // With sizes 14, 12 and 14 the smallest is 12 and the two larger labels change. A new default
  // format applies only to text set afterwards, so the same text is put in again.
  for (const auto& label : labels) {
    if (drawnSize(*label) == smallest) continue;
    label->setDefaultTextFormat(label->defaultTextFormat().overriddenBy(shared));
    label->setText(std::string(label->text()));
  }
}

std::shared_ptr<WindowHeader> PlayPageBase::header(const std::string& title, bool gradient) {
  WindowHeader::Config config;
  config.header = title;
  config.gradient = gradient;
  return WindowHeader::create(config);
}

std::shared_ptr<GameManager> PlayPageBase::battle() {
  return AppManager::managers().get<GameManager>();
}

std::shared_ptr<QuickGame> PlayPageBase::quickGame() {
  return AppManager::managers().get<QuickGame>();
}

void PlayPageBase::tip(const std::string& code, const std::shared_ptr<Component>& target) {
  if (windowOpened_)
    queueTip(code, target);
  else
    pendingTips_.push_back({code, target});
}

// Only a Panel with a graphic can be pointed at; for another target, or without a TutorialManager,
// the tip is dropped.
void PlayPageBase::queueTip(const std::string& code, const std::shared_ptr<Component>& target) {
  auto tips = AppManager::managers().get<TutorialManager>();
  auto panel = std::dynamic_pointer_cast<Panel>(target);
  if (tips && panel && panel->graphic()) tips->tip(code, panel->graphic());
}

// Effect 0 is the blink set here, so this must run before a startEffect(0) on the button. The
// listeners react to events only: a page that finds a game already available starts the effect
// itself.
void PlayPageBase::blinkOnQuickGameAvailable(const std::shared_ptr<Button>& button) {
  auto quick = quickGame();
  if (!quick || !button) return;
  button->setEffects({ComponentBlink::create()});
  std::weak_ptr<Button> weak = button;
  keep(quick->on(GameFinderEvent::ON_QUICK_GAME_AVAILABLE, [weak](GameFinderEvent&) {
    if (auto held = weak.lock()) held->startEffect(0);
  }));
  keep(quick->on(GameFinderEvent::ON_QUICK_GAME_AVAILABLE_EXPIRE, [weak](GameFinderEvent&) {
    if (auto held = weak.lock()) held->stopEffect(0);
  }));
}

}  // namespace qv
