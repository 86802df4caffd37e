/*
 * Holds the program's one set of chat hooks, created on first use.
 */
#include "game/chat/ChatLink.h"

namespace qv {

ChatLink& ChatLink::hooks() {
  static ChatLink link;
  return link;
}

}  // namespace qv
