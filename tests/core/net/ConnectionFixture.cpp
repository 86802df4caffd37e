/*
 * Builds a Connection on scripted sockets, makes it the one remote calls go through, and records
 * the listed events, the reports and the wait boxes for the tests. The listeners hang on one
 * connection, so they go before it does, both at the end and when makeConnection() replaces it.
 */
#include "ConnectionFixture.h"

#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"

namespace qv::test {

ConnectionFixture::ConnectionFixture() {
  UiHooks::install({.openWaitBox = [this](const std::string& heading) -> std::function<void()> {
    waitBoxes.push_back("open " + heading);
    return [this] { waitBoxes.push_back("close"); };
  }});
  makeConnection({.keepalive = 35});
}

ConnectionFixture::~ConnectionFixture() {
  listeners_.clear();
  connection.reset();
  // The hooks and ServerLink are global and are reset so that the next test starts without this
  // one's.
  UiHooks::resetForTesting();
  ServerLink::resetForTesting();
}

void ConnectionFixture::makeConnection(Connection::Config config, bool recordReports) {
  listeners_.clear();
  config.socketFactory = network.factory();
  config.router = router;
  config.loop = &loop();
  // Without recording, the error report of the passed configuration, or the connection's own
  // default, stays in place.
  if (recordReports) config.reportError = [this](const std::string& text) { reports.push_back(text); };
  connection = Connection::create(std::move(config));
  ServerLink::setConnection(connection);
  for (EventType<ConnectionEvent> type :
       {ConnectionEvent::ON_CONNECT, ConnectionEvent::ON_DISCONNECT, ConnectionEvent::ON_ERROR,
        ConnectionEvent::ON_TIMEOUT, ConnectionEvent::ON_SERVER_UNREACHABLE,
        ConnectionEvent::ON_SESSION_OPENED, ConnectionEvent::ON_SESSION_CLOSED,
        ConnectionEvent::ON_SESSION_RENEWED, ConnectionEvent::ON_SESSION_DENIED,
        ConnectionEvent::ON_RPC_RESPONSE, ConnectionEvent::ON_CONTENT_VERSION, ConnectionEvent::ON_RPC_LOST})
    listeners_.push_back(connection->on(type, [this](ConnectionEvent& event) {
      // Both lists grow together, so eventParams[i] belongs to events[i].
      events.push_back(event.type());
      eventParams.push_back(event.params);
    }));
}

ScriptedSocket& ConnectionFixture::open() {
  connection->connect();
  ScriptedSocket& socket = network.last();
  socket.accept();
  socket.feed("-echo-");
  // Drops the greeting, so a test's next sent() shows only what came after it.
  socket.takeWritten();
  return socket;
}

void ConnectionFixture::signIn(ScriptedSocket& socket, const std::string& sessionId) {
  socket.feed(serverFrame({{"type", "signIn"}}, {{"sessionId", sessionId}, {"countryCode", "DE"}}));
}

std::size_t ConnectionFixture::count(const std::string& type) const {
  return static_cast<std::size_t>(std::count(events.begin(), events.end(), type));
}

}  // namespace qv::test
