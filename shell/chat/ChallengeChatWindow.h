#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "shell/chat/ChatWindow.h"

namespace qv {

class Timer;

// The chat window of a received challenge: the chat with the challenger plus accept, decline and
// the challenger's profile. While the window is hidden a countdown of 30 one-second ticks runs on
// the tab's label, and its end declines the challenge; every activation of the tab stops it.
// Closing the window declines too.
class ChallengeChatWindow : public ChatWindow {
 public:
  static constexpr const char* kSkin = "ChallengeChatWindow";
  static constexpr const char* kParts[] = {"accept", "decline",    "heading", "profile",
                                           "region", "regionText", "send"};
  static constexpr int CLOSE_SECONDS = 30;
  static constexpr double kTickMs = 1000;
  static constexpr const char* kChallengePage = PageNames::kChallengeGamePage;
  static constexpr const char* kProfilePage = PageNames::kPlayerProfile;

  struct Config : ChatWindow::Config {
    int userId = 0;  // the challenger
  };

  static std::shared_ptr<ChallengeChatWindow> create(const Config& config);
  ~ChallengeChatWindow() override;

  int remainSeconds() const { return remainSeconds_; }
  bool countingDown() const;

  void hide() override;
  void onRestore() override;
  void onMinimize() override;
  void onCloseButton() override;

 protected:
  ChallengeChatWindow() = default;
  void configure(const Config& config);
  void built() override;
  void teardown() override;
  const char* ownSkin() const override { return kSkin; }
  void label() override;

 private:
  void startCountdown();
  void tick();
  void accept();
  void decline();
  void openProfile();

  int userId_ = 0;
  int remainSeconds_ = CLOSE_SECONDS;
  std::unique_ptr<Timer> countdown_;
  Subscription ticks_;
};

}  // namespace qv
