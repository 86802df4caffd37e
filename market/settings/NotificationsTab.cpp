/*
 * Shows the account's notification choices as ticks and sends them together when Save is pressed.
 * build() reads the ticks' first state from the user record; save() takes a snapshot of them, and
 * saved() writes that snapshot into the record once the server has accepted it. saving_ spans the
 * time from the call to its reply and keeps a second save out. After close() the handlers and a
 * late reply do nothing.
 */
#include "market/settings/NotificationsTab.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/records/User.h"
#include "market/settings/SettingsTabFrame.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/button/Button.h"
#include "ui/controls/CheckField.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// The record's field of a tick: the mail choices under "mail_notify_", the ranking prompt apart.
std::string recordKey(const std::string& key) {
  return key == "ranking" ? "popup_notify_ranking" : "mail_notify_" + key;
}

// The field may come as a number, a string or a boolean: 1, "1" and true are on, while 0, "0" and
// a missing field are off. A string that does not start with a number also counts as off.
bool heldOn(const User& user, const std::string& key) {
  if (key == "ranking") return user.popup_notify_ranking;
  const Json value = user.params().value(recordKey(key), Json());
  if (value.is_number()) return value.get<double>() != 0;
  if (value.is_string()) return std::atoi(value.get<std::string>().c_str()) != 0;
  return value.is_boolean() && value.get<bool>();
}
}  // namespace

NotificationsTab::NotificationsTab(std::shared_ptr<User> user) : user_(std::move(user)) {}

NotificationsTab::~NotificationsTab() = default;

std::shared_ptr<CheckField> NotificationsTab::makeTick(const std::string& key, bool checked) {
  CheckField::Config config;
  config.checked = checked;
  config.label = ClipUtil::languageText("settings_notifications_check_" + key);
  auto tick = CheckField::create(config);
  if (tick->skin()) tick->skin()->setName(key + "Tick");
  std::weak_ptr<NotificationsTab> weak = weak_from_this();
  tick->change([weak](ControlEvent&) {
    // While a save is under way a tick leaves the button as it is, so Save is not enabled before
    // the reply.
    if (auto self = weak.lock(); self && !self->closed_ && !self->saving_ && self->save_)
      self->save_->setDisabled(false);
  });
  ticks_[key] = tick;
  return tick;
}

std::shared_ptr<Component> NotificationsTab::build() {
  // Without a user the ticks are read from a default record, so the tab can still be built.
  const User none;
  const User& user = user_ ? *user_ : none;
  SettingsTabFrame frame;
  frame.name = "notifications";
  frame.singleHeader = "settings_notifications_data_tab";
  frame.leftHeader = "settings_notifications_tab_mail";
  frame.rightHeader = "settings_notifications_tab_popup";
  // The order of kKeys is the order on screen; "ranking" goes to the right column and the others
  // to the left.
  for (const char* key : kKeys)
    (std::string(key) == "ranking" ? frame.right : frame.left).push_back(makeTick(key, heldOn(user, key)));
  std::weak_ptr<NotificationsTab> weak = weak_from_this();
  save_ = SettingsTabFrame::button("notificationsSaveButton", "message_save_button", [weak] {
    if (auto self = weak.lock(); self && !self->closed_) self->save();
  });
  // There is nothing to save until a tick changes, which enables the button.
  save_->setDisabled(true);
  frame.buttons = {save_};
  return frame.build();
}

std::shared_ptr<CheckField> NotificationsTab::tick(const std::string& key) const {
  auto found = ticks_.find(key);
  return found != ticks_.end() ? found->second : nullptr;
}

Json NotificationsTab::saveParams() const {
  Json params = Json::object();
  for (const char* key : kKeys) {
    // A key without a tick is sent as 0, so build() has to come before a save. With only news and
    // ranking ticked, those two are 1 and the other three 0.
    auto held = tick(key);
    params[key] = held && held->checked() ? 1 : 0;
  }
  return params;
}

void NotificationsTab::save() {
  if (saving_) return;
  saving_ = true;
  if (save_) save_->setDisabled(true);
  // The reply handler carries this copy, so the record takes what was sent even if a tick is
  // changed during the call.
  const Json sent = saveParams();
  std::weak_ptr<NotificationsTab> weak = weak_from_this();
  Rpc::execute({.procedure = kUpdateNotifications, .params = sent, .complete = [weak, sent](RpcEvent& event) {
                  if (auto self = weak.lock(); self && !self->closed_) self->saved(event.success, sent);
                }});
}

void NotificationsTab::saved(bool success, const Json& sent) {
  saving_ = false;
  if (success) {
    if (user_) {
      Json changes = Json::object();
      // Sent keys become record fields here: "chat" is written as mail_notify_chat, "ranking" as
      // popup_notify_ranking.
      for (const char* key : kKeys) changes[recordKey(key)] = sent[key];
      user_->setData(changes);
    }
    // Save stays disabled after a success, as save() left it, until the next change of a tick.
    return;
  }
  // The record keeps what the server holds; the ticks keep the player's choice to save again.
  MsgManager::warn(ClipUtil::languageText("settings_notifications_save_failed"));
  if (save_) save_->setDisabled(false);
}

}  // namespace qv
