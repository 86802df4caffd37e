#pragma once

#include <memory>

#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "support/net/ScriptedSocket.h"

namespace qv::test {

// The application's connection on a scripted socket: open() connects it and takes the
// greeting off the wire.
struct ScriptedLink {
  explicit ScriptedLink(Loop& loop)
      : network(loop), connection(Connection::create({.socketFactory = network.factory(), .loop = &loop})) {
    connection->setHost("realm.example");
    ServerLink::setConnection(connection);
  }
  ~ScriptedLink() {
    ServerLink::resetForTesting();
    connection->destroy();
  }
  ScriptedSocket& open() {
    connection->connect();
    ScriptedSocket& socket = network.last();
    socket.accept();
    socket.feed("-echo-");
    socket.takeWritten();
    return socket;
  }

  ScriptedNetwork network;
  std::shared_ptr<Connection> connection;
};

}  // namespace qv::test
