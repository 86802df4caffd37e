#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qv::test {

// A listener on 127.0.0.1 whose connections are served by a handler on threads of its own, with
// plain blocking I/O, so that the code under test can drive its own loop on the test's thread.
class LoopbackServer {
 public:
  // Runs for each accepted connection; the descriptor is closed when it returns.
  using Handler = std::function<void(int fd)>;

  struct HttpAnswer {
    int status = 200;
    std::string body;
  };

  explicit LoopbackServer(Handler handler, int backlog = 16);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  int accepted() const { return accepted_.load(); }

  // A handler that answers HTTP GETs by path (404 for the rest) and records the paths asked for.
  static Handler http(std::map<std::string, HttpAnswer> answers, std::vector<std::string>* paths = nullptr,
                      std::mutex* pathsLock = nullptr);
  // A port on 127.0.0.1 on which nothing listens.
  static int unusedPort();

  static std::string readUntil(int fd, std::string_view end);
  static std::string readExactly(int fd, std::size_t count);
  static bool writeAll(int fd, std::string_view bytes);

 private:
  void acceptLoop();

  Handler handler_;
  int listenFd_ = -1;
  int wakeFds_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<int> accepted_{0};
  std::thread acceptor_;
  std::mutex lock_;
  std::vector<std::thread> workers_;
};

}  // namespace qv::test
