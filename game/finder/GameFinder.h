#pragma once

#include <memory>
#include <string>

namespace qv {

// The strategy of one kind of game. Only what the sections read of it is here yet: the chat group
// of the battle ("@lobby", "@tournament", "@slay_the_beast", or empty for none).
class GameFinder {
 public:
  virtual ~GameFinder() = default;
  std::string groupChatName;
};

}  // namespace qv
