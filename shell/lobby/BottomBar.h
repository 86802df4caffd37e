#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/common/ShellBar.h"

namespace qv {

class BottomBarTask;
class ContactList;
class ListLayout;

// The lobby's tool strip along the bottom edge (contacts, audio, get gold, invite, the gamble
// hourglass) with the task strip on its right, where the chat tabs dock: the first task stands
// at the strip's right end, each later one to the left of the one before. It stays above modal
// windows. It owns the contact list, which its contact button shows and hides.
class GambleHourglass;

class BottomBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "BottomBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"clock",   "clockTime",     "contactList",
                                           "getGold", "inviteFriends", "musicControl"};
  static constexpr double kSkinWidth = 1024;
  static constexpr double kHeight = 46;
  static constexpr double kTaskSpacing = 10;

  static std::shared_ptr<BottomBar> create();
  ~BottomBar() override;

  // The contact list takes over the chat messages and challenges that came while no lobby was
  // shown.
  void syncMessages();
  int syncs() const { return syncs_; }
  void showTips();
  const std::unique_ptr<GambleHourglass>& hourglass() const { return hourglass_; }

  // The task strip. A task filed under an id replaces an earlier one of that id in the table,
  // which stays in the strip.
  void addTask(const std::shared_ptr<BottomBarTask>& task);
  // Drops the id at once, then slides the task out of the strip.
  void removeTask(const std::shared_ptr<BottomBarTask>& task);
  std::shared_ptr<BottomBarTask> getTask(const std::string& id) const;
  // Every filed task but the one of that id (all for none).
  void deactivateAll(const std::string& exceptId = {});
  void closeAll(const std::string& exceptId = {});
  const std::shared_ptr<ListLayout>& taskStrip() const { return taskStrip_; }
  const std::shared_ptr<ContactList>& contactList() const { return contactList_; }
  void toggleContactList();

 protected:
  BottomBar() = default;
  void built() override;
  void render() override;
  void teardown() override;

 private:
  void getGold();
  void openAudioSettings();
  void inviteFriends();
  void openGamble();
  int syncs_ = 0;
  std::unique_ptr<GambleHourglass> hourglass_;
  std::shared_ptr<ListLayout> taskStrip_;
  std::map<std::string, std::shared_ptr<BottomBarTask>> tasks_;
  std::shared_ptr<ContactList> contactList_;
};

}  // namespace qv
