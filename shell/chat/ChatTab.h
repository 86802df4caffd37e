#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "shell/lobby/BottomBarTask.h"

namespace qv {

class ChatWindow;
class MovieClip;

// A private chat or a challenge docked in the lobby's task strip, with its chat window above it:
// pressing the tab opens or minimises the window; an inactive tab blinks when a line arrives.
class ChatTab : public BottomBarTask {
 public:
  static constexpr const char* kSkin = "ChatTab";
  static constexpr const char* kParts[] = {"button", "icon", "user"};
  static constexpr const char* kTaskPrefix = "chat-";
  static constexpr double kRaise = 7;

  struct Config : BottomBarTask::Config {
    std::string name;  // the other player
    int userId = 0;
    bool challenge = false;
  };

  static std::shared_ptr<ChatTab> create(const Config& config);
  static std::string taskIdFor(const std::string& userName) { return kTaskPrefix + userName; }

  const std::string& name() const { return name_; }
  int userId() const { return userId_; }
  bool challenge() const { return challenge_; }
  const std::shared_ptr<ChatWindow>& chatWindow() const { return chatWindow_; }
  std::string tabLabel() const;
  void setTabLabel(const std::string& text);
  double defaultY() const { return defaultY_; }

  void activate() override;
  void deactivate() override;
  void close(Closed closed = {}) override;
  void setHighlighted(bool highlighted) override;
  void positionChatWindow();
  void doSize() override;

 protected:
  ChatTab() = default;
  void configure(const Config& config);
  void built() override;
  void teardown() override;

 private:
  void slideTo(double y);

  std::string name_;
  int userId_ = 0;
  bool challenge_ = false;
  double defaultY_ = 0;
  bool windowDrawn_ = false;
  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<ChatWindow> chatWindow_;
  Subscription face_;
};

}  // namespace qv
