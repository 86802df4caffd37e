/*
 * Follows one connection's events through a single cycle: a loss starts the timer, the timer may
 * show the offer, and a return ends both. wait_ and closeOffer_ together are the state, and while
 * either is active further losses change nothing.
 */
#include "core/app/ConnectionWaitExit.h"

#include "core/app/AppManager.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "platform/loop/Loop.h"

namespace qv {

ConnectionWaitExit::ConnectionWaitExit(std::shared_ptr<Connection> connection, StartUpScreens& screens,
                                       std::function<void()> pickServer)
    : connection_(std::move(connection)), screens_(screens), pickServer_(std::move(pickServer)) {
  for (auto type : {ConnectionEvent::ON_DISCONNECT, ConnectionEvent::ON_ERROR, ConnectionEvent::ON_TIMEOUT})
    listeners_.push_back(connection_->on(type, [this](ConnectionEvent&) { linkLost(); }));
  for (auto type : {ConnectionEvent::ON_CONNECT, ConnectionEvent::ON_SESSION_OPENED,
                    ConnectionEvent::ON_SESSION_RENEWED, ConnectionEvent::ON_SERVER_UNREACHABLE})
    listeners_.push_back(connection_->on(type, [this](ConnectionEvent&) { linkBack(); }));
  // The first connection may hang as well.
  if (!connection_->connected()) linkLost();
}

void ConnectionWaitExit::watchAttempt() {
  if (!connection_->connected()) linkLost();
}

ConnectionWaitExit::~ConnectionWaitExit() {
  wait_.cancel();
  // The closer leaves the member before it runs, so a call back into this object finds no open
  // offer.
  if (auto close = std::exchange(closeOffer_, nullptr)) close();
}

void ConnectionWaitExit::linkLost() {
  // Repeated errors must not push the offer back: with the link lost at 0 s and an error at 3 s,
  // it is still due at 5 s.
  if (wait_.pending() || closeOffer_) return;
  wait_ = Loop::main().after(kOfferAfterMs, [this] {
    wait_.cancel();
    // Only while the "Connecting ..." box shows: a picker opened meanwhile is left alone.
    if (!connection_->connected() && connection_->waiterOpen()) offer();
  });
}

void ConnectionWaitExit::linkBack() {
  // An unreachable server has its own box with the same choices.
  wait_.cancel();
  if (auto close = std::exchange(closeOffer_, nullptr)) close();
}

void ConnectionWaitExit::offer() {
  if (!screens_.offerExitWhileConnecting) return;
  std::function<void()> exit;
  if (auto& procedure = AppManager::switches().exitProcedure) exit = procedure;
  closeOffer_ = screens_.offerExitWhileConnecting(exit, [this] {
    // Cleared before the pick, because a watchAttempt during it would otherwise see an open offer
    // and start no new wait.
    closeOffer_ = nullptr;
    if (pickServer_) pickServer_();
  });
}

}  // namespace qv
