#include "support/net/TestServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/loop/Loop.h"
#include "platform/net/CurlHttpClient.h"

extern char** environ;

namespace qv::test {

namespace {
using namespace std::chrono_literals;

Json readJsonFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str(), nullptr, false);
}
}  // namespace

TestServerProcess::TestServerProcess(std::vector<std::string> arguments) {
  std::string readyFile = (dir_.path() / "ready.json").string();
  logPath_ = (dir_.path() / "conversation.jsonl").string();
  std::vector<std::string> command = {"python3",
                                      std::string(QUARVYN_SOURCE_DIR) + "/tools/testserver/main.py",
                                      "--game-ports",
                                      "0",
                                      "0",
                                      "--http-port",
                                      "0",
                                      "--coordinator-port",
                                      "0",
                                      "--ready-file",
                                      readyFile,
                                      "--log",
                                      logPath_};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (pid_ < 0) return;
  Loop::main().runUntil(
      [&] {
        ready_ = readJsonFile(readyFile);
        if (ready_.is_discarded()) ready_ = nullptr;
        return !ready_.is_null();
      },
      20s);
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
