#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../../core/net/Wire.h"
#include "support/net/ScriptedSocket.h"

namespace qv::test {

// What the client wrote on a scripted socket, read back as calls and commands, and the server's
// answers to its calls. Each look takes what was written since the last one; the log keeps all.
// It follows the fixture's socket pointer, so a reconnected socket is read from then on.
struct ScriptedCalls {
  explicit ScriptedCalls(ScriptedSocket*& socket) : socket(socket) {}

  struct Sent {
    std::string action;  // a call's action, or a command's name
    std::int64_t rpcId = 0;
    Json data;
  };

  // What the client sent since the last look.
  std::vector<Sent> sent() {
    std::vector<Sent> found;
    for (auto& frame : framesOf(readWire(socket->takeWritten()))) {
      if (!frame.body.is_object()) continue;
      Sent item;
      item.rpcId = frame.headers.value("rpcId", std::int64_t{0});
      item.action = frame.body.value("action", frame.body.value("command", std::string()));
      item.data = frame.body.value("data", Json());
      found.push_back(item);
      log.push_back(item);
    }
    return found;
  }
  // The calls of an action among everything sent so far.
  std::vector<Sent> sentOf(const std::string& action) {
    sent();
    std::vector<Sent> matching;
    for (const auto& item : log)
      if (item.action == action) matching.push_back(item);
    return matching;
  }
  // The server's reply to a call; it arrives on the loop's next turn.
  void reply(const Sent& call, bool success, const Json& data = Json()) {
    socket->feed(serverFrame({{"rpcId", call.rpcId}},
                             {{"success", success}, {"data", data}, {"errors", Json::array()}}));
  }

  ScriptedSocket*& socket;
  std::vector<Sent> log;
};

}  // namespace qv::test
