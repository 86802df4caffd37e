#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/common/ShellBar.h"

namespace qv {

class BottomBarTask;
class ContactList;
class ListLayout;
class ModalWindow;

class GambleHourglass;

// The lobby's tool strip along the bottom edge of the stage: from the right edge the gamble
// hourglass, get gold, invite, audio and contacts, and left of them the task strip, where the chat
// tabs dock: the first task stands at the strip's right end, each later one to the left of the one
// before. It stays above modal windows. It owns the contact list, which its contact button shows
// and hides.

class BottomBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "BottomBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"clock",   "clockTime", "contactList",   "plate",
                                           "taskBar", "getGold",   "inviteFriends", "musicControl"};
  static constexpr double kHeight = 46;
  static constexpr double kTaskSpacing = 10;
  // Between two buttons, and between the hourglass and the stage's right edge.
  static constexpr double kButtonGap = 6;
  static constexpr double kEdgeMargin = 6;
  // The task strip's left end, clear of the feedback and version bars, and its gap before the
  // contact button.
  static constexpr double kTaskStripLeft = 170;
  static constexpr double kTaskStripGap = 10;

  static std::shared_ptr<BottomBar> create();
  ~BottomBar() override;
  // Fixed, whatever the drawing's shadow adds.
  double height() const override { return kHeight; }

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
  // The purchase window the get-gold button opened last, while it is open.
  std::shared_ptr<ModalWindow> purchaseWindow() const;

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
  // The buttons from the right edge of the stage, and the task strip left of them.
  void placeButtons();
  int syncs_ = 0;
  std::weak_ptr<ModalWindow> purchaseWindow_;
  std::unique_ptr<GambleHourglass> hourglass_;
  std::shared_ptr<ListLayout> taskStrip_;
  std::map<std::string, std::shared_ptr<BottomBarTask>> tasks_;
  std::shared_ptr<ContactList> contactList_;
};

}  // namespace qv
