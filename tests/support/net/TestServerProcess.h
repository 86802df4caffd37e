#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/value/Json.h"
#include "support/TempDir.h"

namespace qv::test {

// The protocol test server (tools/testserver) as a child process on free loopback ports, for
// loopback and end-to-end tests. Start waits for the line the server prints once every port
// listens; a server that ends first is reported with its own error output. The destructor stops it.
class TestServerProcess {
 public:
  // Extra command-line arguments, such as {"--fault", "drop-random=0.01", "--seed", "1"}.
  explicit TestServerProcess(std::vector<std::string> arguments = {});
  ~TestServerProcess();
  TestServerProcess(const TestServerProcess&) = delete;
  TestServerProcess& operator=(const TestServerProcess&) = delete;

  bool ready() const { return !ready_.is_null(); }
  // Why the server is not ready: how it ended, and what it printed on its error output.
  const std::string& failure() const { return failure_; }
  std::vector<int> gamePorts() const;
  int httpPort() const { return ready_.value("http", 0); }
  int coordinatorPort() const { return ready_.value("coordinator", 0); }
  std::string httpBase() const { return "127.0.0.1:" + std::to_string(httpPort()); }
  const std::string& logPath() const { return logPath_; }

  // A GET on the control channel ("/control/state", ...), run on the real loop; null on failure.
  Json control(const std::string& pathAndQuery) const;

 private:
  TempDir dir_;
  std::string logPath_;
  std::string errorPath_;
  pid_t pid_ = -1;
  Json ready_;
  std::string failure_;
};

}  // namespace qv::test
