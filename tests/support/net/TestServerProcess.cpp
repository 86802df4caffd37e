#include "support/net/TestServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/loop/Loop.h"
#include "platform/net/CurlHttpClient.h"

extern char** environ;

namespace qv::test {

namespace {
using namespace std::chrono_literals;

// Only a server that hangs is caught by this: a loaded machine may take long to start Python and
// load the world, and a server that ends is seen at once by its closed output.
constexpr auto kLongestStart = 300s;
constexpr std::string_view kReadyPrefix = "READY ";

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The server's first line on its standard output, once it is whole; what came of it when the output
// closed first; empty when nothing came within the bound (timedOut then says so).
std::string firstLine(int fd, bool& timedOut) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
  std::array<char, 1024> buffer;
  while (text.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd watched{.fd = fd, .events = POLLIN, .revents = 0};
    int polled = left.count() > 0 ? ::poll(&watched, 1, static_cast<int>(left.count())) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) timedOut = true;
    if (polled <= 0) return {};
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n <= 0) return text;  // the output closed: what came of the line
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

std::string endedHow(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}
}  // namespace

TestServerProcess::TestServerProcess(std::vector<std::string> arguments) {
  logPath_ = (dir_.path() / "conversation.jsonl").string();
  errorPath_ = (dir_.path() / "server-errors.txt").string();
  std::vector<std::string> command = {"python3",
                                      std::string(QUARVYN_SOURCE_DIR) + "/tools/testserver/main.py",
                                      "--game-ports",
                                      "0",
                                      "0",
                                      "--http-port",
                                      "0",
                                      "--coordinator-port",
                                      "0",
                                      "--log",
                                      logPath_};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) {
    failure_ = "no pipe for the test server's output";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, errorPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  if (pid_ < 0) {
    ::close(output[0]);
    failure_ = "python3 could not be started";
    return;
  }
  // The server prints nothing else on its standard output, so the pipe never fills after this.
  bool timedOut = false;
  std::string line = firstLine(output[0], timedOut);
  ::close(output[0]);
  if (line.starts_with(kReadyPrefix)) {
    ready_ = Json::parse(line.substr(kReadyPrefix.size()), nullptr, false);
    if (!ready_.is_discarded()) return;
    ready_ = nullptr;
  }
  if (timedOut) {
    failure_ = "the test server did not report ready within " + std::to_string(kLongestStart.count()) + " s";
  } else {
    int status = 0;
    failure_ = "the test server ended before it was ready";
    if (::waitpid(pid_, &status, 0) == pid_) {
      failure_ += " (" + endedHow(status) + ")";
      pid_ = -1;
    }
  }
  if (!line.empty()) failure_ += "; it printed: " + line;
  failure_ += "\nits error output:\n" + fileText(errorPath_);
}

TestServerProcess::~TestServerProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  bool ended = Loop::main().runUntil([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, 5s);
  if (!ended) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  // What went wrong inside the server during the run (a referee timer's traceback) stays visible.
  if (std::string errors = fileText(errorPath_); !errors.empty())
    std::fprintf(stderr, "test server's error output:\n%s", errors.c_str());
}

std::vector<int> TestServerProcess::gamePorts() const {
  std::vector<int> ports;
  if (ready_.contains("game"))
    for (const auto& port : ready_["game"]) ports.push_back(port.get<int>());
  return ports;
}

Json TestServerProcess::control(const std::string& pathAndQuery) const {
  CurlHttpClient http;
  Json answer;
  bool done = false;
  http.get("http://" + httpBase() + pathAndQuery, {.complete =
                                                       [&](HttpResponse& response) {
                                                         answer = response.json().value_or(Json());
                                                         done = true;
                                                       },
                                                   .failed = [&](HttpResponse&) { done = true; }});
  Loop::main().runUntil([&] { return done; }, 10s);
  return answer;
}

}  // namespace qv::test
