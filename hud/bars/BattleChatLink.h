#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"

namespace qv {

// One private or group chat message as the bottom bar's whisper line needs it.
struct WhisperMessage {
  int id = 0;
  std::string from;
  std::string line;  // the formatted line: time, sender, text and a line break
};

// The battle chat as the battle HUD reaches it: the chat lives in the shell, a higher layer, which
// fills these hooks at start-up. An empty hook does nothing (no chat: no messages, never muted).
struct BattleChatLink {
  // Subscribes to the incoming private and group messages while the subscriptions live.
  std::function<std::vector<Subscription>(std::function<void(const WhisperMessage&)>)> listen;
  std::function<void(int id)> confirmDisplay;
  // The battle chat's own state: its mute switch, its recipients, its window.
  std::function<bool()> isMuted;
  std::function<void(const std::string& userName)> trackUser;
  std::function<void()> toggleWindow;
  std::function<void()> closeWindow;

  static BattleChatLink& hooks();
};

}  // namespace qv
