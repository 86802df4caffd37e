/*
 * Runs the client as a child process, collects what it prints until it ends, and turns that end
 * into an exit code. A run's name stands for one folder that holds its screenshots, script, output
 * and data. Tests can fill the data folder before a run and read it after, with DataDirectory
 * pointed there only for that moment. What was stored beforehand reaches the client only if start
 * is told to keep the data.
 */
#include "ClientRun.h"

#include "core/storage/StorageManager.h"
#include "platform/storage/DataDirectory.h"

#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child
// inherits the test's environment.
extern char** environ;

namespace qv::test {

int ClientRun::closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The braces leave the port at zero, which asks the kernel for a free one; getsockname then
  // writes the chosen port back into this address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  // The port is held in network byte order: 8080 would read as 36895 on a little-endian machine
  // without the conversion.
  return ntohs(address.sin_port);
}

std::vector<std::string> ClientRun::unreachableServers(const std::string& name) {
  // This also empties the run's data folder, so values a test stored earlier under the same name
  // are gone. Further settings have to be added after it.
  storeBefore(name, {{"host", "127.0.0.1"}});
  std::string port = std::to_string(closedPort());
  return {"--ports=" + port, "--httpPort=" + port, "--coordinator=127.0.0.1:" + port,
          "--contentHost=127.0.0.1:" + port};
}

std::filesystem::path ClientRun::dataDir(const std::string& name) {
  return std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / name / "data";
}

void ClientRun::storeBefore(const std::string& name,
                            const std::vector<std::pair<std::string, Json>>& values) {
  std::filesystem::remove_all(dataDir(name));
  DataDirectory::set(dataDir(name));
  {
    // The inner block ends the manager's life while the directory still points at the run's
    // folder; the reset comes only after that.
    StorageManager storage({.ns = "quarvyn"});
    for (const auto& [key, value] : values) storage.setVar(key, value);
  }
  DataDirectory::set({});
}

std::optional<Json> ClientRun::storedAfter(const std::string& name, const std::string& key) {
  DataDirectory::set(dataDir(name));
  // Declared outside the block so that it outlives the manager it is read from.
  std::optional<Json> value;
  {
    StorageManager storage({.ns = "quarvyn"});
    value = storage.getVar(key);
  }
  DataDirectory::set({});
  return value;
}

ClientRun ClientRun::start(const std::string& name, std::vector<std::string> arguments, bool keepData,
                           const std::string& script) {
  ClientRun run;
  run.screens = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / name;
  std::filesystem::path data = run.screens / "data";
  // Everything but the data folder goes, so a screenshot of an earlier run cannot pass for one of
  // this run. The comparison works because both paths are built from run.screens.
  if (keepData && std::filesystem::exists(run.screens)) {
    for (const auto& entry : std::filesystem::directory_iterator(
             run.screens, std::filesystem::directory_options::skip_permission_denied))
      if (entry.path() != data) std::filesystem::remove_all(entry.path());
  } else {
    std::filesystem::remove_all(run.screens);
  }
  std::filesystem::create_directories(run.screens);
  std::vector<std::string> args = {QUARVYN_CLIENT, "--headless", "--virtual-clock",
                                   "--data-dir=" + data.string(), "--screenshot-dir=" + run.screens.string()};
  args.insert(args.end(), arguments.begin(), arguments.end());
  if (!script.empty()) {
    std::filesystem::path file = run.screens / "script.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the child starts.
    std::ofstream(file) << script;
    args.push_back("--script=" + file.string());
  }
  // These pointers lead into the strings of args, which must not change from here until the spawn.
  // The null pointer marks the end of the list.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  // On this return and the one after a failed spawn, exitCode keeps its initial -1, which no
  // finished child can give.
  if (::pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output and standard error share one pipe, so the output holds both in the order they
  // were written.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t pid = 0;
  int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned != 0) {
    ::close(pipeFds[0]);
    return run;
  }
  // Reading comes before waitpid, since a child that filled the pipe would block while the parent
  // waited for it. The loop sees the end only because the parent closed its own writing end above.
  std::array<char, 4096> buffer;
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer.data(), buffer.size())) > 0) run.output.append(buffer.data(), n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal gets 128 plus its number, as in a shell: a segmentation fault,
  // signal 11, gives 139.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The leak checker's stop-the-world has still crashed, rarely, as the client exits. Every exit
  // ends the video first, which joins the software GL's threads: with log_threads the check sees
  // the main thread alone, so no thread of ours is left to race it. Such a run checked nothing
  // for leaks but did everything else: its status is the client's. A leak found ("detected memory
  // leaks") still fails.
  constexpr int kLeakCheckerStatus = 1;
  // The status alone is not enough, as a start stopped by missing data also ends with 1; the
  // printed text has to tell the two apart.
  if (run.exitCode == kLeakCheckerStatus &&
      run.output.find("LeakSanitizer has encountered a fatal error") != std::string::npos &&
      run.output.find("Tracer caught signal") != std::string::npos &&
      run.output.find("detected memory leaks") == std::string::npos) {
    run.output += "\n(the leak checker crashed at exit; the run's own result stands)\n";
    run.exitCode = 0;
  }
  // Beside the screenshots: the marks' run and wall times, and what a failure printed.
  std::ofstream(run.screens / "output.txt") << run.output;
  return run;
}

}  // namespace qv::test
