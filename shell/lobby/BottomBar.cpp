#include "shell/lobby/BottomBar.h"

#include "core/section/PageNames.h"

#include "core/app/AppManager.h"
#include "core/build/InvitationProvider.h"
#include "platform/text/TextField.h"
#include "shell/common/LobbyPages.h"
#include "shell/lobby/GambleHourglass.h"
#include "ui/audio/AudioSettings.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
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
  alignBottom();
}

void BottomBar::getGold() {
  LobbyPages::open(PageNames::kMarketPage);
}

void BottomBar::openGamble() {
  LobbyPages::open(PageNames::kMarketPage, Params{{"tab", "gamble"}});
}

void BottomBar::teardown() {
  hourglass_.reset();
  ShellBar::teardown();
}

void BottomBar::openAudioSettings() {
  AudioSettings::open();
}

void BottomBar::inviteFriends() {
  if (auto provider = AppManager::managers().get<InvitationProvider>()) provider->inviteDialog();
}

void BottomBar::syncMessages() {
  ++syncs_;
}

void BottomBar::showTips() {
  tipAt("contact_list_button", "contactList");
  tipAt("music_control_button", "musicControl");
  tipAt("hourglass_button", "clock");
}

}  // namespace qv
