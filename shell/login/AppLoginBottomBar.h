#pragma once

#include "shell/common/ShellBar.h"
#include "shell/common/ShellQuestion.h"

namespace qv {

class KeyboardEvent;

// The login screen's bottom bar at the bottom-left corner: the server button (pick another game
// server) and the exit button, which asks first; the back key asks the same question.
class AppLoginBottomBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "AppLoginBottomBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"exit", "servers"};
  static std::shared_ptr<AppLoginBottomBar> create();

  // After a log-out during this run: the tip "change_server_button" at the server button.
  void showTips();
  bool exitOffered() const { return exitOffered_; }

 protected:
  AppLoginBottomBar() = default;
  void built() override;

 private:
  void chooseServer();
  void askExit();
  void keyDown(KeyboardEvent& event);

  bool exitOffered_ = false;
  ShellQuestion question_;
};

}  // namespace qv
