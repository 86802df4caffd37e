#include "shell/lobby/BottomBar.h"

#include "core/app/AppManager.h"
#include "core/build/InvitationProvider.h"
#include "core/section/PageNames.h"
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
  scaleDownToStageWidth(kSkinWidth);
  toolTipAt("contactList", "tip_contact_list_button");
  toolTipAt("musicControl", "tip_music_control_button");
  toolTipAt("getGold", "tip_get_gold_button");
  toolTipAt("inviteFriends", "tip_invite_friends_button");
  toolTipAt("clock", "tip_hourglass_button");
  bindClick("getGold", &BottomBar::getGold);
  bindClick("musicControl", &BottomBar::openAudioSettings);
  bindClick("inviteFriends", &BottomBar::inviteFriends);
  bindClick("clock", &BottomBar::openGamble);
  auto time = part<TextField>("clockTime");
  if (time) time->setMouseEnabled(false);
  hourglass_ = std::make_unique<GambleHourglass>(time);
  bindClick("contactList", &BottomBar::toggleContactList);
  ListLayout::Config strip;
  strip.horizontal = true;
  strip.reverse = true;
  strip.marginInside = kTaskSpacing;
  taskStrip_ = ListLayout::create(strip);
  if (auto region = part("taskBar")) taskStrip_->stretchOverRegion(region);
  alignBottom();
  contactList_ = ContactList::create({.bottomBar = selfAs<BottomBar>()});
}

void BottomBar::render() {
  ShellBar::render();
  if (auto skin = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
      skin && taskStrip_->renderDirty())
    taskStrip_->renderTo(skin);
}

void BottomBar::getGold() {
  LobbyPages::open(PageNames::kMarketPage);
}

void BottomBar::openGamble() {
  LobbyPages::open(PageNames::kMarketPage, Params{{"tab", "gamble"}});
}

void BottomBar::openAudioSettings() {
  AudioSettings::open();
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
  if (!task->taskId().empty()) tasks_[task->taskId()] = task;
  taskStrip_->add(task);
}

void BottomBar::removeTask(const std::shared_ptr<BottomBarTask>& task) {
  if (!task) return;
  if (auto filed = tasks_.find(task->taskId()); filed != tasks_.end() && filed->second == task)
    tasks_.erase(filed);
  std::weak_ptr<ListLayout> strip = taskStrip_;
  std::weak_ptr<BottomBarTask> slid = task;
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
  auto filed = tasks_;
  for (const auto& [id, task] : filed)
    if (id != exceptId || exceptId.empty()) task->deactivate();
}

void BottomBar::closeAll(const std::string& exceptId) {
  auto filed = tasks_;
  for (const auto& [id, task] : filed)
    if (id != exceptId || exceptId.empty()) task->close();
}

void BottomBar::teardown() {
  if (auto list = std::exchange(contactList_, nullptr)) list->dispose();
  closeAll();
  tasks_.clear();
  if (auto strip = std::exchange(taskStrip_, nullptr)) strip->dispose();
  hourglass_.reset();
  ShellBar::teardown();
}

void BottomBar::showTips() {
  tipAt("contact_list_button", "contactList");
  tipAt("music_control_button", "musicControl");
  tipAt("hourglass_button", "clock");
}

}  // namespace qv
