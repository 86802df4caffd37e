#include "game/finder/QuickGame.h"

namespace qv {

QuickGame::QuickGame(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader)
    : manager_(std::move(manager)), loader_(std::move(loader)) {
  groupChatName = "@lobby";
}

}  // namespace qv
