/*
 * Sends the request for an AI battle and goes on to loading without a countdown.
 */
#include "game/finder/AiFinder.h"

#include "game/service/Play.h"

namespace qv {

void AiFinder::find(const Params& params) {
  GameFinder::find(params);
  Play::command("findAiGame", {{"heroId", params.getInt("heroId")},
                               {"difficulty", params.getString("difficulty")},
                               {"characterId", params.getInt("characterId")}});
}

void AiFinder::gameFound(const Json& data) {
  // Needed besides the base's own check, whose early return would not keep readyToLoad() from
  // running.
  if (stopped) return;
  GameFinder::gameFound(data);
  readyToLoad();
}

}  // namespace qv
