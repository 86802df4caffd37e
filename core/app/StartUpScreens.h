#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// What the start-up asks of the screens and of the layers above the core. Each layer fills its
// part at start-up; a hook left empty does nothing, so the sequence still runs headless in tests.
struct StartUpScreens {
  using Closer = std::function<void()>;

  // The server picker ("Connect to server"); onChosen connects to the picked host.
  std::function<void(std::function<void(const std::string& host)> onChosen)> pickServer;
  // The server-unreachable box with its fixed message and the "Retry" and "Pick server" buttons.
  std::function<void(const std::string& message, std::function<void()> retry, std::function<void()> pick)>
      serverUnreachable;
  // The offer over a "Connecting ..." box that lasts: leave the game (when exit is given) or pick
  // another server; the returned function takes the offer away.
  std::function<Closer(std::function<void()> exit, std::function<void()> pick)> offerExitWhileConnecting;
  std::function<void(const std::string& text)> warn;
  std::function<void(const std::string& text)> warnWithSupport;
  // The update window: required (OK only, opens the store page) or optional.
  std::function<void(const std::string& text, bool required)> updateWindow;
  // A progress window with the default heading; the returned function closes it.
  std::function<Closer()> openProgress;
  // A progress window following the image downloads.
  std::function<Closer()> openImageProgress;
  std::function<void(const std::vector<std::string>& paths, std::function<void()> done)> loadImages;
  std::function<void()> loadInterfaceSounds;
  // Sound and music settings of the signed-in user's record.
  std::function<void(const Json& user)> applyUserAudio;
  std::function<bool()> gpuSupported;
  // The battle manager's start (it needs the connection) and the sign-out resets of the tip
  // manager, the battle manager, the tournament finder and the tutorial flag.
  std::function<void()> initGame;
  std::function<void()> resetGame;
  // Whether a battle runs: a fresh sign-in then keeps the table, which waits for the server's next
  // push, instead of opening the lobby.
  std::function<bool()> battleRunning;
};

}  // namespace qv
