#pragma once

#include <memory>

#include "shell/common/ShellBar.h"

namespace qv {

// The lobby's tool strip along the bottom edge (contacts, audio, get gold, invite, the gamble
// hourglass) with the task strip on its right. It stays above modal windows. The contact list and
// the tasks join it with the chat screens.
class GambleHourglass;

class BottomBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "BottomBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"clock",   "clockTime",     "contactList",
                                           "getGold", "inviteFriends", "musicControl"};
  static constexpr double kSkinWidth = 1024;
  static constexpr double kHeight = 46;

  static std::shared_ptr<BottomBar> create();
  ~BottomBar() override;

  // The contact list takes over the chat messages and challenges that came while no lobby was
  // shown.
  void syncMessages();
  int syncs() const { return syncs_; }
  void showTips();
  const std::unique_ptr<GambleHourglass>& hourglass() const { return hourglass_; }

 protected:
  BottomBar() = default;
  void built() override;
  void teardown() override;

 private:
  void getGold();
  void openAudioSettings();
  void inviteFriends();
  void openGamble();
  int syncs_ = 0;
  std::unique_ptr<GambleHourglass> hourglass_;
};

}  // namespace qv
