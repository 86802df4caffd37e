#pragma once

#include "ui/button/SkinnedButton.h"
#include "ui/button/SquareButtonField.h"

namespace qv {

// The square minimise button of the chat windows' and the contact list's title rows.
class ChatWindowMinimizeButton : public SkinnedButton<ChatWindowMinimizeButton, SquareButtonField> {
 public:
  static constexpr const char* kSkin = "ChatWindowMinimizeButton";

 protected:
  friend SkinnedButton<ChatWindowMinimizeButton, SquareButtonField>;
  ChatWindowMinimizeButton() = default;
};

// The square close button of the chat windows' title rows.
class ChatWindowCloseButton : public SkinnedButton<ChatWindowCloseButton, SquareButtonField> {
 public:
  static constexpr const char* kSkin = "ChatWindowCloseButton";

 protected:
  friend SkinnedButton<ChatWindowCloseButton, SquareButtonField>;
  ChatWindowCloseButton() = default;
};

}  // namespace qv
