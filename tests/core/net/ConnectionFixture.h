#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Wire.h"
#include "core/net/Connection.h"
#include "core/net/PushRouter.h"
#include "platform/event/Subscription.h"
#include "support/VirtualLoopTest.h"
#include "support/net/ScriptedSocket.h"

namespace qv::test {

class RecordingRouter : public PushRouter {
 public:
  void route(const Json& message) override { pushes.push_back(message); }
  std::vector<Json> pushes;
};

// A connection on scripted sockets and the virtual clock, with everything it raises, reports and
// shows recorded. It is the application's connection for remote calls made in the test.
class ConnectionFixture : public VirtualLoopTest {
 protected:
  ConnectionFixture();
  ~ConnectionFixture() override;

  // Replaces the connection (to give it another configuration). Reports are recorded unless the
  // real one ("feedback.serverLog" over the same socket) is wanted.
  void makeConnection(Connection::Config config, bool recordReports = true);
  // Connects, accepts and confirms with the server's echo; the greeting is taken off the wire.
  ScriptedSocket& open();
  void signIn(ScriptedSocket& socket, const std::string& sessionId);
  // Everything written since the last call, read back.
  std::vector<WireItem> sent(ScriptedSocket& socket) { return readWire(socket.takeWritten()); }
  std::vector<WireItem> sentFrames(ScriptedSocket& socket) { return framesOf(sent(socket)); }
  // The remote calls written since the last look: action, data and rpcId.
  std::vector<WireItem> calls(ScriptedSocket& socket) {
    std::vector<WireItem> found;
    for (auto& frame : sentFrames(socket))
      if (frame.headers.contains("rpcId")) found.push_back(frame);
    return found;
  }

  std::size_t count(const std::string& type) const;
  std::vector<std::string> eventsSince(std::size_t mark) const {
    return {events.begin() + static_cast<std::ptrdiff_t>(mark), events.end()};
  }

  ScriptedNetwork network{loop()};
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<Connection> connection;
  std::vector<std::string> events;
  std::vector<Json> eventParams;
  std::vector<std::string> reports;
  std::vector<std::string> waitBoxes;  // "open <heading>" and "close"

 private:
  std::vector<Subscription> listeners_;
};

}  // namespace qv::test
