/*
 * Connects real sockets to a loopback server and records what their handlers report. Handlers are
 * set before connect(), and their calls arrive while the main loop runs, so every step that
 * depends on the peer is followed by a wait. The server's side runs beside the loop, and results
 * it hands back to the test are atomic.
 */
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>

#include "support/RealLoopTest.h"
#include "support/net/LoopbackServer.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

// What a socket reported, for waiting on with the real loop.
struct Outcome {
  bool connected = false;
  bool closedByPeer = false;
  std::string error;
  std::string data;

  // The handlers keep a pointer to this object, so it has to stay in place while the socket can
  // report.
  StreamSocket::Handlers handlers() {
    return {.connected = [this] { connected = true; },
            .closedByPeer = [this] { closedByPeer = true; },
            .ioError = [this](const std::string& text) { error = text; },
            .data = [this](std::string_view bytes) { data.append(bytes); }};
  }
};

class TcpSocketTest : public test::RealLoopTest {};

bool waitFor(const std::function<bool()>& done) {
  return Loop::main().runUntil(done, 5s);
}

TEST_F(TcpSocketTest, ConnectsWritesReadsAndSeesThePeerClose) {
  std::atomic<bool> gotHello{false};
  // When this function returns the connection is closed, which the client sees as closedByPeer.
  LoopbackServer server([&](int fd) {
    gotHello = LoopbackServer::readExactly(fd, 5) == "hello";
    LoopbackServer::writeAll(fd, "world");
  });
  TcpSocket socket;
  Outcome outcome;
  socket.setHandlers(outcome.handlers());
  socket.connect("127.0.0.1", server.port());
  EXPECT_FALSE(outcome.connected);  // never from inside connect()
  ASSERT_TRUE(waitFor([&] { return outcome.connected; }));
  std::string error;
  ASSERT_TRUE(socket.write("hello", error));
  // Waiting for the close is enough for the data too: "world" was sent before it and must be
  // reported first.
  ASSERT_TRUE(waitFor([&] { return outcome.closedByPeer; }));
  EXPECT_TRUE(gotHello);
  EXPECT_EQ(outcome.data, "world");
  EXPECT_FALSE(socket.connected());
  // After the peer has closed, a write has to fail and say why.
  EXPECT_FALSE(socket.write("late", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(TcpSocketTest, HostNamesAreResolvedAndLargeWritesFlushAsThePeerReads) {
  std::string big(8 << 20, '\0');
  // i * 7 alone repeats every 256 bytes; adding i / 1000 shifts the pattern every 1000 bytes, so
  // blocks in the wrong place are noticed.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 1000);
  std::atomic<bool> same{false};
  LoopbackServer server([&](int fd) { same = LoopbackServer::readExactly(fd, big.size()) == big; });
  TcpSocket socket;
  Outcome outcome;
  socket.setHandlers(outcome.handlers());
  socket.connect("localhost", server.port());
  // Ends on an error as well, so a failed connection shows its message instead of running into the
  // time limit.
  ASSERT_TRUE(waitFor([&] { return outcome.connected || !outcome.error.empty(); }));
  ASSERT_TRUE(outcome.connected) << outcome.error;
  std::string error;
  // 8 MiB is more than a socket usually takes at once. The write still succeeds, and the rest goes
  // out while the loop runs below.
  ASSERT_TRUE(socket.write(big, error)) << error;
  ASSERT_TRUE(waitFor([&] { return outcome.closedByPeer; }));
  EXPECT_TRUE(same);
}

TEST_F(TcpSocketTest, RefusedPortAndUnknownHostAreInputOutputErrors) {
  // The .invalid ending is reserved and does not resolve, so the second case fails at the name and
  // the first at the port.
  for (const char* host : {"127.0.0.1", "no-such-host.invalid"}) {
    TcpSocket socket;
    Outcome outcome;
    socket.setHandlers(outcome.handlers());
    socket.connect(host, LoopbackServer::unusedPort());
    ASSERT_TRUE(waitFor([&] { return !outcome.error.empty(); })) << host;
    EXPECT_FALSE(outcome.connected);
  }
}

TEST_F(TcpSocketTest, ClosedSocketReportsNothingMore) {
  LoopbackServer server([](int fd) { LoopbackServer::writeAll(fd, "ignored"); });
  TcpSocket socket;
  Outcome outcome;
  socket.setHandlers(outcome.handlers());
  socket.connect("127.0.0.1", server.port());
  socket.close();
  // Runs the loop for the full 200 ms, so that a late report would be caught.
  Loop::main().runUntil([] { return false; }, 200ms);
  EXPECT_FALSE(outcome.connected);
  EXPECT_TRUE(outcome.data.empty());
  EXPECT_TRUE(outcome.error.empty());
}

}  // namespace
}  // namespace qv
