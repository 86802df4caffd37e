#pragma once

#include "game/finder/GameFinder.h"

namespace qv {

// The finder of a training battle against the server's AI: "findAiGame" with the hero, the
// difficulty and the AI's character; the found game loads at once.
class AiFinder : public GameFinder {
 public:
  using GameFinder::GameFinder;

  // params: heroId, difficulty, characterId.
  void find(const Params& params = {}) override;
  void gameFound(const Json& data) override;
};

}  // namespace qv
