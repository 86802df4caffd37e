/*
 * Keeps one shared set of chat hooks, built on first use.
 */
#include "hud/bars/BattleChatLink.h"

namespace qv {

BattleChatLink& BattleChatLink::hooks() {
  static BattleChatLink link;
  return link;
}

}  // namespace qv
