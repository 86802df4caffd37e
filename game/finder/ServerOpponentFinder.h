#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/finder/GameFinder.h"
#include "platform/event/Subscription.h"

namespace qv {

// The base of the kinds whose opponent the server provides at once (the tutorial, AI training,
// slay the beast, the campaign fights): find sends one message, no countdown, no turn timer, no
// search event. Whoever started the search preloads both avatars and then calls readyToLoad.
class ServerOpponentFinder : public GameFinder {
 public:
  // One "play" command, or a body under "action".
  struct Search {
    std::string command;
    std::string action;
    std::vector<std::string> optionKeys;  // copied from find's options next to "heroId"
    bool withHero = true;
  };

  explicit ServerOpponentFinder(Search search);
  ServerOpponentFinder(Search search, std::shared_ptr<GameManager> manager,
                       std::shared_ptr<GameLoader> loader);

  void find(const Params& options = {}) override;
  // What a starter does: find, and once the game is found and both avatars' pictures are in,
  // declare the player side ready.
  void startSearch(const Params& options = {});

 private:
  void preloadAvatarsThenLoad();

  Search search_;
  Subscription foundListener_;
};

}  // namespace qv
