#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/section/PageNames.h"
#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "shell/common/SkinnedWindow.h"
#include "ui/window/Window.h"

namespace qv {

class BottomBar;
class ChatMessage;
class ChatTab;
class ContactListContact;
class ListLayout;
class TextPanel;

// The lobby's window of the player's contacts, online ones first, with their games: profile, add
// (or invite by mail), remove, and a swipe to chat. It also turns the chat model's private lines,
// chat starts and challenges into chat tabs in the bottom bar's task strip, shown or hidden.
class ContactList : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "ContactList";
  static constexpr const char* kParts[] = {"addContact", "profile", "region", "removeContact"};
  static constexpr double kMargin = 10;
  static constexpr double kPageButtonRow = 60;
  static constexpr const char* kProfilePage = PageNames::kPlayerProfile;
  // Chat tabs open at once; a further conversation closes the one opened longest ago.
  static constexpr std::size_t kMostChatTabs = 8;

  struct Config : Window::Config {
    std::shared_ptr<BottomBar> bottomBar;
  };

  static std::shared_ptr<ContactList> create(const Config& config);

  void showTutorial();
  void setList(Json& list);
  // Replays the private lines and the challenges the chat model holds for a view.
  void syncMessages();
  void acceptChat(const ChatMessage& message);
  void setOnline(const std::string& name, const Json& status);
  void removeContact(const std::string& name);
  std::shared_ptr<ContactListContact> getContact(const std::string& name) const;
  std::shared_ptr<ContactListContact> getSelectedContact() const;
  void deselectAll(const std::string& except = {});
  // The rows in the order shown.
  std::vector<std::shared_ptr<ContactListContact>> rows() const;
  // The note an empty list shows in place of rows.
  bool saysEmpty() const;
  // The chat tab of the player; made (inactive) when missing.
  std::shared_ptr<ChatTab> chatTab(const std::string& name, int userId = 0, bool challenge = false);
  bool shown() const { return isRendered() && !hidden(); }

  void doSize() override;
  void render() override;

 protected:
  ContactList() = default;
  void configure(const Config& config);
  void built() override;
  void teardown() override;

 private:
  void follow();
  void challenge(const std::string& name, int userId);
  void cancelChallenge(const std::string& name);
  void closeTabOf(const std::string& name);
  void makeRoomForTab(BottomBar& bar);
  void sortRows();
  void showEmptyNote();
  void openProfile();
  void openProfileOf(const ContactListContact& row);
  void addContact();
  void askRemove();
  void startChat(const std::string& name);
  void notify(const std::string& key, const std::string& name, const std::string& fallback);

  std::weak_ptr<BottomBar> bottomBar_;
  std::shared_ptr<ListLayout> list_;
  std::shared_ptr<ListLayout> column_;  // the empty note over the rows
  std::shared_ptr<TextPanel> emptyNote_;
  std::map<std::string, std::shared_ptr<ContactListContact>> contacts_;
  std::vector<Subscription> chatEvents_;
  std::deque<std::string> tabsOpened_;  // task ids, oldest first
};

}  // namespace qv
