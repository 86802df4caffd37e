/*
 * Runs the HTTP client against a small server on the loopback address. Each request gets the
 * handlers of a Result, which collects whatever is reported, and the test then runs the main loop
 * until that Result is done. Starting a request delivers nothing by itself; progress, status and
 * the final answer come while the loop runs.
 */
#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include "support/RealLoopTest.h"
#include "support/net/LoopbackServer.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

struct Result {
  bool done = false;
  bool failed = false;
  long status = 0;
  std::string body;
  std::string error;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;

  // The handlers point at this object, so it must neither move nor go away while its transfer can
  // still report.
  HttpClient::Handlers handlers() {
    return {.progress = [this](std::uint64_t loaded,
                               std::uint64_t total) { progress.emplace_back(loaded, total); },
            .status = [this](long code) { status = code; },
            .complete =
                [this](HttpResponse& response) {
                  done = true;
                  body = response.body;
                },
            .failed =
                [this](HttpResponse& response) {
                  // A failure counts as done too, so that waiting for done ends either way.
                  done = failed = true;
                  error = response.error;
                }};
  }
};

class CurlHttpClientTest : public test::RealLoopTest {
 protected:
  std::string url(const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(server.port()) + path;
  }
  // Returns false if the condition has not come true within 10 seconds.
  bool waitFor(const std::function<bool()>& done) { return Loop::main().runUntil(done, 10s); }

  std::string binary = [] {
    std::string bytes(3 << 20, '\0');
    // The pattern holds zero bytes and bytes above 127. Its period of 251 does not fit into blocks
    // of a power of two, so a lost or misplaced block changes the content.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
  }();
  // Uses binary, which therefore has to be declared first. A path not listed here, such as
  // /nothing, is answered with 404.
  LoopbackServer server{LoopbackServer::http({{"/data/lang/en.txt", {200, "// texts\n[\"en\",{}]"}},
                                              {"/data/big.bin", {200, binary}},
                                              {"/broken", {500, "oops"}}})};
  CurlHttpClient http;
};

TEST_F(CurlHttpClientTest, TextAnswerWithStatusAndProgress) {
  Result result;
  http.get(url("/data/lang/en.txt"), result.handlers());
  // The transfer counts as active at once, before the loop has run.
  EXPECT_EQ(http.activeTransfers(), 1u);
  ASSERT_TRUE(waitFor([&] { return result.done; }));
  EXPECT_FALSE(result.failed) << result.error;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "// texts\n[\"en\",{}]");
  ASSERT_FALSE(result.progress.empty());
  // The last report must have both numbers at the full size, here 18 of 18 bytes.
  EXPECT_EQ(result.progress.back(),
            std::make_pair(std::uint64_t{result.body.size()}, std::uint64_t{result.body.size()}));
  EXPECT_EQ(http.activeTransfers(), 0u);
}

TEST_F(CurlHttpClientTest, BinaryAnswerArrivesExactlyWithMeasuredProgress) {
  Result result;
  http.get(url("/data/big.bin"), result.handlers());
  ASSERT_TRUE(waitFor([&] { return result.done; }));
  // Compared inside EXPECT_TRUE, so a failure does not print 3 MiB twice.
  EXPECT_TRUE(result.body == binary);
  bool sawTotal = false;
  // At least one report has to come midway, with the full size known and part of it still to come.
  for (auto [loaded, total] : result.progress) sawTotal |= total == binary.size() && loaded < total;
  EXPECT_TRUE(sawTotal);
}

TEST_F(CurlHttpClientTest, ErrorStatusesAndRefusalsFail) {
  Result broken, missing, refused;
  http.get(url("/broken"), broken.handlers());
  http.get(url("/nothing"), missing.handlers());
  http.get("http://127.0.0.1:" + std::to_string(LoopbackServer::unusedPort()) + "/x", refused.handlers());
  ASSERT_TRUE(waitFor([&] { return broken.done && missing.done && refused.done; }));
  EXPECT_TRUE(broken.failed);
  // The status is reported for a failed answer as well.
  EXPECT_EQ(broken.status, 500);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "HTTP status 404");
  EXPECT_TRUE(refused.failed);
  EXPECT_FALSE(refused.error.empty());
}

TEST_F(CurlHttpClientTest, ManyTransfersAtOnceAndACancelledOneReportsNothing) {
  // Sized once before the requests start; growing the vector later would move the results away
  // from their handlers.
  std::vector<Result> results(12);
  for (auto& result : results) http.get(url("/data/lang/en.txt"), result.handlers());
  Result cancelled;
  // Cancelled before the loop runs, so not even the first report may come through.
  http.cancel(http.get(url("/data/big.bin"), cancelled.handlers()));
  ASSERT_TRUE(waitFor([&] {
    for (auto& result : results)
      if (!result.done) return false;
    return true;
  }));
  for (auto& result : results) EXPECT_EQ(result.body, "// texts\n[\"en\",{}]");
  // The condition is never true, so the loop runs for the full 100 ms and a stray callback would
  // have its chance.
  Loop::main().runUntil([] { return false; }, 100ms);
  EXPECT_FALSE(cancelled.done);
}

TEST_F(CurlHttpClientTest, OtherSchemesAreRefused) {
  Result result;
  http.get("file:///etc/hostname", result.handlers());
  ASSERT_TRUE(waitFor([&] { return result.done; }));
  EXPECT_TRUE(result.failed);
}

}  // namespace
}  // namespace qv
