/*
 * Keeps the link objects of the whole process in one static and answers questions about them. The
 * connection is held weakly, so its owner must keep it alive, while the HTTP client is shared and
 * lives until replaced or shut down.
 */
#include "core/net/ServerLink.h"

#include "core/net/Connection.h"
#include "core/net/RpcPool.h"
#include "platform/net/CurlHttpClient.h"

namespace qv {

namespace {
struct Links {
  std::weak_ptr<Connection> connection;
  std::shared_ptr<HttpClient> http;
  int httpPort = 0;
};
Links& links() {
  static Links instance;
  return instance;
}
}  // namespace

std::shared_ptr<Connection> ServerLink::connection() {
  return links().connection.lock();
}

void ServerLink::setConnection(const std::shared_ptr<Connection>& connection) {
  links().connection = connection;
}

std::string ServerLink::httpHost() {
  auto current = connection();
  if (!current || current->host().empty()) return {};
  int port = links().httpPort;
  // Port 80 is HTTP's default and is left out: host "a" gives "a:8080" for 8080, but "a" for 80 or
  // 0.
  return port > 0 && port != 80 ? current->host() + ":" + std::to_string(port) : current->host();
}

void ServerLink::setHttpPort(int port) {
  links().httpPort = port;
}
int ServerLink::httpPort() {
  return links().httpPort;
}

std::shared_ptr<HttpClient> ServerLink::http() {
  if (!links().http) links().http = std::make_shared<CurlHttpClient>();
  return links().http;
}

void ServerLink::setHttp(std::shared_ptr<HttpClient> http) {
  links().http = std::move(http);
}

bool ServerLink::awaitingAnswers() {
  if (auto link = connection(); link && (!link->connected() || !link->outgoing().frames().empty()))
    return true;
  if (Rpc::waiting() > 0) return true;
  return links().http && links().http->activeTransfers() > 0;
}

void ServerLink::shutdown() {
  // Batches end first, while the links are still in place; the reset then also returns the file
  // port to 0.
  RpcPool::destroyRunning();
  links() = {};
}

}  // namespace qv
