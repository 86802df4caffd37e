/*
 * Accepts connections on a loopback port and runs the handler for each on a thread of its own. One
 * acceptor thread waits on both the listening socket and a pipe; the destructor writes to the pipe
 * to end that wait, then joins the acceptor and after it the workers. The static helpers do
 * blocking reads and writes on one connection, and the ready-made HTTP handler is built from them.
 */
#include "support/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace qv::test {

namespace {
int listenOn(int backlog, int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // The port stays zero here, so the system picks a free one, which getsockname reads back below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, backlog) != 0)
    throw std::runtime_error("cannot listen on loopback");
  socklen_t size = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  port = ntohs(address.sin_port);
  return fd;
}
}  // namespace

LoopbackServer::LoopbackServer(Handler handler, int backlog) : handler_(std::move(handler)) {
  listenFd_ = listenOn(backlog, port_);
  if (::pipe(wakeFds_) != 0) throw std::runtime_error("pipe");
  // The thread is started last because it uses the listening socket and the pipe at once.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
  [[maybe_unused]] auto written = ::write(wakeFds_[1], "x", 1);
  // Once the acceptor has ended no worker can be added, so the list taken below is complete.
  acceptor_.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard guard(lock_);
    workers.swap(workers_);
  }
  // A handler still blocked in a read holds the destructor here until its client sends or closes.
  for (auto& worker : workers) worker.join();
  ::close(listenFd_);
  ::close(wakeFds_[0]);
  ::close(wakeFds_[1]);
}

void LoopbackServer::acceptLoop() {
  for (;;) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    // The wake pipe is looked at first, so a connection that arrives during shutdown gets no
    // worker.
    if (fds[1].revents) return;
    int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    ++accepted_;
    std::lock_guard guard(lock_);
    workers_.emplace_back([this, client] {
      handler_(client);
      ::close(client);
    });
  }
}

LoopbackServer::Handler LoopbackServer::http(std::map<std::string, HttpAnswer> answers,
                                             std::vector<std::string>* paths, std::mutex* pathsLock) {
  // Worker threads share this handler: they only read its map of answers, but they append to the
  // caller's list, so a list must come with its mutex.
  return [answers = std::move(answers), paths, pathsLock](int fd) {
    std::string request = readUntil(fd, "\r\n\r\n");
    // In "GET /a HTTP/1.1" the first space is at 3, so the path starts at 4 and ends before the
    // space at 6, giving "/a".
    std::size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    if (paths) {
      std::lock_guard guard(*pathsLock);
      paths->push_back(path);
    }
    auto it = answers.find(path);
    HttpAnswer answer = it != answers.end() ? it->second : HttpAnswer{404, "not found"};
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) +
                       " Status\r\nContent-Length: " + std::to_string(answer.body.size()) +
                       "\r\nConnection: close\r\n\r\n";
    writeAll(fd, head);
    writeAll(fd, answer.body);
    ::shutdown(fd, SHUT_WR);
    readUntil(fd, "\n\n\n\n");  // until the client closes
  };
}

int LoopbackServer::unusedPort() {
  int port = 0;
  int fd = listenOn(1, port);
  ::close(fd);
  return port;
}

std::string LoopbackServer::readUntil(int fd, std::string_view end) {
  std::string data;
  char c;
  while (data.size() < end.size() || data.compare(data.size() - end.size(), end.size(), end) != 0) {
    // Reading byte by byte takes nothing past the end mark, so a following read on the same
    // descriptor gets the rest.
    if (::recv(fd, &c, 1, 0) != 1) break;
    data += c;
  }
  return data;
}

std::string LoopbackServer::readExactly(int fd, std::size_t count) {
  std::string data(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    ssize_t got = ::recv(fd, data.data() + done, count - done, 0);
    // When the peer closes early or the read fails, the result is shorter than asked; callers can
    // tell by its size.
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  data.resize(done);
  return data;
}

bool LoopbackServer::writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error return instead of a SIGPIPE that would end the test program.
    ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace qv::test
