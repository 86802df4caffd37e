#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class Button;
class CheckField;
class Component;
class User;

// Which mails the server sends and whether ranked games are announced in the game. A save
// waits for the server: on success the account record takes the choices; on a refusal (or a
// lost call) a warning tells so, the record keeps what the server holds, the ticks keep the
// player's choice and Save can be pressed again.
class NotificationsTab : public std::enable_shared_from_this<NotificationsTab> {
 public:
  static constexpr const char* kUpdateNotifications = "profile.updateNotifications";
  // The ticks by the key each is sent as, in the order they stand.
  static constexpr const char* kKeys[] = {"news", "chat", "challenge", "gifts", "ranking"};

  explicit NotificationsTab(std::shared_ptr<User> user);
  ~NotificationsTab();

  std::shared_ptr<Component> build();
  std::shared_ptr<CheckField> tick(const std::string& key) const;
  const std::shared_ptr<Button>& saveButton() const { return save_; }
  bool saving() const { return saving_; }
  const std::shared_ptr<User>& user() const { return user_; }
  // What a save sends: 1 for ticked, 0 otherwise.
  Json saveParams() const;
  void save();
  void close() { closed_ = true; }

 private:
  std::shared_ptr<CheckField> makeTick(const std::string& key, bool checked);
  void saved(bool success, const Json& sent);

  std::shared_ptr<User> user_;
  std::map<std::string, std::shared_ptr<CheckField>> ticks_;
  std::shared_ptr<Button> save_;
  bool saving_ = false;
  bool closed_ = false;
};

}  // namespace qv
