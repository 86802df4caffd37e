/*
 * Runs the lobby's bottom tool strip: it binds the skin's buttons, lays them out from the stage's
 * right edge and gives the space left over to a strip of docked tasks. built() creates the
 * hourglass, the strip and the contact list; render() places everything again before drawing.
 * Tasks live in the strip for display and, if they have an id, in a table for lookup, and removal
 * clears the two at different moments. teardown() closes the tasks while the table still lists
 * them.
 */
#include "shell/lobby/BottomBar.h"

#include "core/app/AppManager.h"
#include "core/build/InvitationProvider.h"
#include "core/section/PageNames.h"
#include "game/hero/PurchaseHooks.h"
#include "game/manager/GameManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "shell/chat/ContactList.h"
#include "shell/common/LobbyPages.h"
#include "shell/lobby/BottomBarTask.h"
#include "shell/lobby/GambleHourglass.h"
#include "ui/audio/AudioSettings.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/layout/ListLayout.h"
#include "ui/skin/SkinParts.h"
#include "ui/window/ModalWindow.h"

namespace qv {

std::shared_ptr<BottomBar> BottomBar::create() {
  Config config;
  config.skin = kSkin;
  config.zOrder = ZOrder::IMPORTANT_TOOL_BAR;
  return make<BottomBar>(config);
}

BottomBar::~BottomBar() = default;

void BottomBar::built() {
  ShellBar::built();
  toolTipAt("contactList", "tip_bottom_bar_contact_list");
  toolTipAt("musicControl", "tip_bottom_bar_audio_settings");
  toolTipAt("clock", "tip_bottom_bar_hourglass_button");
  SkinParts::labelButton(visual(), "getGold", "purchase_window_get_more_gold", "Get gold");
  SkinParts::labelButton(visual(), "inviteFriends", "bottom_bar_invite_friends", "Invite");
  // Get gold and invite make no click sound of their own.
  bindSilentClick("getGold", &BottomBar::getGold);
  bindClick("musicControl", &BottomBar::openAudioSettings);
  bindSilentClick("inviteFriends", &BottomBar::inviteFriends);
  bindClick("clock", &BottomBar::openGamble);
  auto time = part<TextField>("clockTime");
  // The time is centred on the clock button, so it gives up the mouse and leaves the pointer to
  // the button.
  if (time) time->setMouseEnabled(false);
  hourglass_ = std::make_unique<GambleHourglass>(time);
  bindClick("contactList", &BottomBar::toggleContactList);
  ListLayout::Config strip;
  strip.horizontal = true;
  strip.reverse = true;
  strip.marginInside = kTaskSpacing;
  // Must exist before placeButtons(), which stretches it over the skin's task region.
  taskStrip_ = ListLayout::create(strip);
  placeButtons();
  onTopOf();
  contactList_ = ContactList::create({.bottomBar = selfAs<BottomBar>()});
}

void BottomBar::placeButtons() {
  const double right = stageWidth();
  // Puts a button's right side at the given edge and returns its left side, from which the next
  // one is measured. A missing part returns the edge unchanged, so the row closes up over it.
  auto place = [this](const char* name, double rightEdge) {
    auto button = part(name);
    if (!button) return rightEdge;
    button->setX(rightEdge - button->width());
    return button->x();
  };
  // Each button stands apart from the next, and the hourglass clear of the stage's edge.
  double left = place("clock", right - kEdgeMargin);
  // Depends on the clock having its final place, since the label is centred on it.
  if (auto time = part("clockTime"); time && part("clock"))
    time->setX(part("clock")->x() + (part("clock")->width() - time->width()) / 2);
  for (const char* name : {"getGold", "inviteFriends", "musicControl", "contactList"})
    left = place(name, left - kButtonGap);
  // The plate leaves the stage's left corner to the feedback and version bars.
  if (auto plate = part("plate")) {
    plate->setX(kTaskStripLeft - kTaskStripGap);
    plate->setWidth(right - plate->x());
  }
  if (auto region = part("taskBar")) {
    region->setX(kTaskStripLeft);
    // With the leftmost button at 700 the strip is 700 - 10 - 170 = 520 wide; on a narrow stage it
    // shrinks to zero and not below.
    region->setWidth(std::max(0.0, left - kTaskStripGap - kTaskStripLeft));
    taskStrip_->stretchOverRegion(region);
  }
}

void BottomBar::render() {
  // Placed again at each render, so the layout follows the stage's current width.
  placeButtons();
  ShellBar::render();
  if (auto skin = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
      skin && taskStrip_->renderDirty())
    taskStrip_->renderTo(skin);
}

void BottomBar::getGold() {
  // One purchase window at a time: a further click does nothing while the last one is open.
  if (purchaseWindow()) return;
  auto& open = PurchaseHooks::hooks().purchaseWindow;
  // The hook may be unset, and then the button has nothing to open.
  if (!open) return;
  auto manager = AppManager::managers().get<GameManager>();
  // Without a game manager the hook is called with a null hero. The bar keeps the window weakly
  // and so does not prolong its life.
  purchaseWindow_ = open(manager ? manager->hero() : nullptr);
}

std::shared_ptr<ModalWindow> BottomBar::purchaseWindow() const {
  auto window = purchaseWindow_.lock();
  // A window that is closed or destroyed counts as none even if something still holds it, so the
  // button can open a new one.
  return window && !window->closed() && !window->destroyed() ? window : nullptr;
}

void BottomBar::openGamble() {
  LobbyPages::open(PageNames::kMarketPage, Params{{"tab", "gamble"}});
}

void BottomBar::openAudioSettings() {
  if (!AudioSettings::opened()) AudioSettings::open();
}

void BottomBar::inviteFriends() {
  if (auto provider = AppManager::managers().get<InvitationProvider>()) provider->inviteDialog();
}

void BottomBar::syncMessages() {
  ++syncs_;
  if (contactList_) contactList_->syncMessages();
}

void BottomBar::toggleContactList() {
  if (!contactList_) return;
  contactList_->clearPositionCalls();
  contactList_->onTopLeftOf(selfAs<BottomBar>());
  contactList_->togglePresence();
  contactList_->showTutorial();
}

void BottomBar::addTask(const std::shared_ptr<BottomBarTask>& task) {
  if (!task) return;
  task->setBottomBar(selfAs<BottomBar>());
  // Tasks without an id go into the strip alone: getTask(), deactivateAll() and closeAll() do not
  // reach them.
  if (!task->taskId().empty()) tasks_[task->taskId()] = task;
  taskStrip_->add(task);
}

void BottomBar::removeTask(const std::shared_ptr<BottomBarTask>& task) {
  if (!task) return;
  // The entry goes only if it is this very task. If a later task took over the id "a", removing
  // the earlier one must leave the later one filed.
  if (auto filed = tasks_.find(task->taskId()); filed != tasks_.end() && filed->second == task)
    tasks_.erase(filed);
  std::weak_ptr<ListLayout> strip = taskStrip_;
  std::weak_ptr<BottomBarTask> slid = task;
  // The task leaves the strip after its slide, so it stays visible until then. Both references are
  // weak because the slide may outlast the bar or its strip.
  task->close([strip, slid](BottomBarTask&) {
    auto layout = strip.lock();
    auto closed = slid.lock();
    if (layout && closed && !layout->destroyed()) layout->remove(closed);
  });
}

std::shared_ptr<BottomBarTask> BottomBar::getTask(const std::string& id) const {
  auto found = tasks_.find(id);
  return found == tasks_.end() ? nullptr : found->second;
}

void BottomBar::deactivateAll(const std::string& exceptId) {
  // Works on a copy: deactivate() is virtual, and an override that changed the table would
  // otherwise upset the loop. The copy also keeps the tasks alive meanwhile.
  auto filed = tasks_;
  for (const auto& [id, task] : filed)
    if (id != exceptId || exceptId.empty()) task->deactivate();
}

void BottomBar::closeAll(const std::string& exceptId) {
  // Copied for the same reason as in deactivateAll(). The entries themselves stay in the table;
  // close() does not unfile them.
  auto filed = tasks_;
  for (const auto& [id, task] : filed)
    if (id != exceptId || exceptId.empty()) task->close();
}

void BottomBar::teardown() {
  // The member is emptied before the disposal, so a call that comes back into the bar meanwhile
  // finds no contact list.
  if (auto list = std::exchange(contactList_, nullptr)) list->dispose();
  // Comes before the table is cleared, as it finds the tasks there, and before the strip they are
  // shown in is disposed.
  closeAll();
  tasks_.clear();
  if (auto strip = std::exchange(taskStrip_, nullptr)) strip->dispose();
  hourglass_.reset();
  ShellBar::teardown();
}

void BottomBar::showTips() {
  tipAt(InvitationProvider::invitationTutCode, "inviteFriends");
  tipAt("contact_list_button", "contactList");
  tipAt("music_control_button", "musicControl");
  tipAt("hourglass_button", "clock");
}

}  // namespace qv
