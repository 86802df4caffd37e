#pragma once

#include <memory>
#include <string>

namespace qv {

class Connection;
class HttpClient;

// The application's link objects, for the remote calls and requests made without their own: the
// one connection and the HTTP client. The application object installs its connection at
// start-up; the HTTP client is made on first use unless one was installed.
class ServerLink {
 public:
  static constexpr const char* kHttpPref = "http://";

  static std::shared_ptr<Connection> connection();
  static void setConnection(const std::shared_ptr<Connection>& connection);  // held weakly
  // The game server's files: the connection's host, with the file port when one is set.
  static std::string httpHost();
  static void setHttpPort(int port);
  static int httpPort();
  static std::shared_ptr<HttpClient> http();
  static void setHttp(std::shared_ptr<HttpClient> http);
  // Whether an answer is owed to this client: the link still connecting, a message not yet
  // acknowledged, a call not yet answered, or a file still coming.
  static bool awaitingAnswers();
  // Drops the connection and the HTTP client (the running client's end).
  static void shutdown();
  static void resetForTesting() { shutdown(); }
};

}  // namespace qv
