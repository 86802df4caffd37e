// A download the reader would refuse stops before it is read, and redirects never lead to
// another host.
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>

#include "platform/net/CurlHttpClient.h"
#include "support/RealLoopTest.h"
#include "support/net/LoopbackServer.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

// 8 MiB, or 8388608 bytes, the limit that fetch() passes unless told otherwise.
constexpr std::size_t kCap = 8u << 20;
constexpr std::size_t kHuge = 50u << 20;

// Packs the given number of zero bytes into one gzip stream, which comes out very much smaller
// than its content.
std::string gzipOfZeros(std::size_t size) {
  z_stream stream{};
  // 15 is the largest window; adding 16 makes zlib write a gzip header and trailer instead of its
  // own.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  // deflateBound() needs the initialised stream. With that much room, one deflate() call with
  // Z_FINISH can complete the whole stream.
  std::string zeros(size, '\0'), out(deflateBound(&stream, size), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
  stream.avail_in = static_cast<uInt>(zeros.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  // The bound is an upper limit, so the buffer is cut to the bytes really produced.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Serves by path, counting the body bytes it managed to write and the paths asked for.
class HostileServer {
 public:
  HostileServer() : gzip_(gzipOfZeros(kHuge)) {}
  int port() const { return server_.port(); }
  std::string url(const std::string& path, const char* host = "127.0.0.1") const {
    return std::string("http://") + host + ":" + std::to_string(port()) + path;
  }
  // Both counters are atomic because the handler changes them while the test's thread runs the
  // loop and reads them.
  std::atomic<std::size_t> bodyBytesWritten{0};
  std::atomic<int> trapVisits{0};

 private:
  void serve(int fd) {
    std::string request = LoopbackServer::readUntil(fd, "\r\n\r\n");
    std::size_t start = request.find(' ') + 1;
    // The path lies between the first two spaces: "GET /hop/0 HTTP/1.1" gives "/hop/0".
    std::string path = request.substr(start, request.find(' ', start) - start);
    // The length is in the header, so the client can refuse before any body arrives.
    if (path == "/announced") return stream(fd, "Content-Length: " + std::to_string(kHuge) + "\r\n");
    // Without a length the client has to count what comes in.
    if (path == "/unannounced") return stream(fd, "Connection: close\r\n");
    if (path == "/gzip") {
      // Small on the wire but 50 MiB when unpacked, so the cap has to apply to the decoded bytes.
      // This body is not added to bodyBytesWritten.
      LoopbackServer::writeAll(fd, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                                       std::to_string(gzip_.size()) + "\r\n\r\n" + gzip_);
      return;
    }
    if (path.rfind("/hop/", 0) == 0) {
      int hop = std::stoi(path.substr(5));
      // Starting at /hop/0 the client goes to 1, 2 and 3: three redirects, the most it accepts.
      if (hop >= 3) return answer(fd, "200 OK", "", "arrived");
      return answer(fd, "302 Found", "Location: " + url("/hop/" + std::to_string(hop + 1)) + "\r\n", "");
    }
    if (path == "/relative") return answer(fd, "301 Moved", "Location: /hop/3\r\n", "");
    if (path == "/loop") return answer(fd, "302 Found", "Location: /loop\r\n", "");
    // localhost leads back to this same server under another name, so a client that followed would
    // show up in trapVisits.
    if (path == "/away")
      return answer(fd, "302 Found", "Location: " + url("/trap", "localhost") + "\r\n", "");
    if (path == "/downgrade") return answer(fd, "302 Found", "Location: ftp://127.0.0.1/trap\r\n", "");
    if (path == "/trap") ++trapVisits;
    answer(fd, "404 Not Found", "", "no");
  }
  static void answer(int fd, const std::string& status, const std::string& headers, const std::string& body) {
    LoopbackServer::writeAll(fd, "HTTP/1.1 " + status + "\r\n" + headers +
                                     "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  }
  // Sends up to 50 MiB in 800 chunks of 64 KiB and stops at the first failed write, which is how a
  // client hanging up ends it.
  void stream(int fd, const std::string& headers) {
    if (!LoopbackServer::writeAll(fd, "HTTP/1.1 200 OK\r\n" + headers + "\r\n")) return;
    std::string chunk(64 << 10, 'a');
    for (std::size_t sent = 0; sent < kHuge; sent += chunk.size()) {
      if (!LoopbackServer::writeAll(fd, chunk)) return;
      bodyBytesWritten += chunk.size();
    }
  }

  // Declared before the server, as are the counters: they exist before a connection can be served
  // and outlive the server on destruction.
  std::string gzip_;
  LoopbackServer server_{[this](int fd) { serve(fd); }};
};

struct Outcome {
  bool done = false;
  bool failed = false;
  std::string body;
  std::string error;
};

class CurlHttpClientLimitsTest : public test::RealLoopTest {
 protected:
  // Runs one request to its end. The callbacks arrive through the main loop, so the loop is run
  // here until one of them has set done.
  Outcome fetch(const std::string& url, std::size_t maxBytes = kCap) {
    Outcome outcome;
    http.get(url, {.complete =
                       [&](HttpResponse& response) {
                         outcome.done = true;
                         outcome.body = response.body;
                       },
                   .failed =
                       [&](HttpResponse& response) {
                         outcome.done = outcome.failed = true;
                         outcome.error = response.error;
                       },
                   .maxBytes = maxBytes});
    EXPECT_TRUE(Loop::main().runUntil([&] { return outcome.done; }, 20s)) << url;
    return outcome;
  }

  HostileServer server;
  CurlHttpClient http;
};

TEST_F(CurlHttpClientLimitsTest, AnAnswerOverTheReadersCapStopsBeforeItIsRead) {
  for (const char* path : {"/announced", "/unannounced", "/gzip"}) {
    SCOPED_TRACE(path);
    // The counter keeps growing over the cases, so each one is measured from its own start.
    const std::size_t before = server.bodyBytesWritten.load();
    Outcome outcome = fetch(server.url(path));
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.error, "The answer is larger than " + std::to_string(kCap) + " bytes.");
    // Only the complete handler fills the body, so an empty one also shows that it was not called.
    EXPECT_TRUE(outcome.body.empty());
    // The client let go before the whole answer was out: what got out is the cap and the socket
    // buffers, which loopback's autotuning grows to tens of megabytes on a busy machine.
    EXPECT_LT(server.bodyBytesWritten.load() - before, kHuge);
  }
}

TEST_F(CurlHttpClientLimitsTest, RedirectsAreFollowedAFewTimesOnTheSameHostOnly) {
  struct Case {
    const char* path;
    bool arrives;
    const char* error;
  };
  const Case cases[] = {
      {"/hop/0", true, ""},
      {"/relative", true, ""},
      {"/loop", false, "More than 3 redirects."},
      {"/away", false, "A redirect to another host was refused: "},
      {"/downgrade", false, "A redirect to another host was refused: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome outcome = fetch(server.url(c.path));
    EXPECT_EQ(outcome.failed, !c.arrives);
    EXPECT_EQ(outcome.body, c.arrives ? "arrived" : "");
    // Compares the start of the message, as a refusal goes on after the colon. An empty
    // expectation matches any text.
    EXPECT_EQ(outcome.error.rfind(c.error, 0), 0u) << outcome.error;
  }
  EXPECT_EQ(server.trapVisits.load(), 0);
}

}  // namespace
}  // namespace qv
