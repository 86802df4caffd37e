/*
 * Ties one callback to every event that ends a wait without an answer, from the connection and
 * from the application host.
 */
#include "shell/login/UnansweredWait.h"

#include "core/events/GameEvent.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/router/AppHost.h"

namespace qv {

// Both sources are looked up once, at the call; one that is absent then adds no subscriptions.
// Nothing limits ended to a single call, so it must bear being called again when several events
// follow one failure. Each handler keeps its own copy of ended and of what it captures. The caller
// takes over the subscriptions.
std::vector<Subscription> UnansweredWait::listen(std::function<void()> ended) {
  std::vector<Subscription> subscriptions;
  if (auto connection = ServerLink::connection())
    for (auto type : {ConnectionEvent::ON_DISCONNECT, ConnectionEvent::ON_ERROR, ConnectionEvent::ON_TIMEOUT,
                      ConnectionEvent::ON_SERVER_UNREACHABLE})
      subscriptions.push_back(connection->on(type, [ended](ConnectionEvent&) { ended(); }));
  if (auto host = AppHost::current())
    for (auto type :
         {GameEvent::ON_FAILED_REGISTRATION, GameEvent::ON_DATABASE_ERROR, GameEvent::ON_SERVER_ERROR})
      subscriptions.push_back(host->events().on(type, [ended](GameEvent&) { ended(); }));
  return subscriptions;
}

}  // namespace qv
