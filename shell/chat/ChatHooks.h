#pragma once

#include <memory>

namespace qv {

class ChatApp;

// Fills the chat seams of the layers below the shell with the run's chat model. The battle HUD's
// link: the bottom bar's whisper line hears the private and group lines and confirms them shown,
// and the battle's conversation controller lives from the bar's first listen to the end of its
// subscriptions; the bar's chat button opens the battle chat window on it. The battle service's
// challenges and cancellations go to the model; the pages beside the shell get group chat panels
// and start private chats.
class ChatHooks {
 public:
  ChatHooks() = delete;
  static void install();
  // The running battle's controller: bound to the finder's chat group, else the opponent.
  static const std::shared_ptr<ChatApp>& chatApp();
};

}  // namespace qv
