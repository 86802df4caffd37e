/*
 * Checks that text meant for the server log loses its secret values, stays within a size limit and
 * arrives as a remote call. The first tests work on plain strings; the others provoke a failure on
 * a live connection and read the report from the frames it sent.
 */
#include "core/net/ServerLog.h"

#include <gtest/gtest.h>

#include "ConnectionFixture.h"
#include "core/net/Utf8Text.h"
#include "platform/log/FailureBoundary.h"

namespace qv {
namespace {

TEST(ServerLogTest, SecretValuesAreBlankedInPlainAndEscapedJsonText) {
  struct Case {
    std::string text, redacted;
  };
  // The guestPass value holds an escaped quote, a comma and a brace, and none of them ends it. The
  // number 12345 becomes a quoted "***", and a value cut off before its closing quote is blanked
  // and closed. A key has to match as a whole, so passport is left alone.
  const Case cases[] = {
      {R"({"name":"ann","pass":"secret"})", R"({"name":"ann","pass":"***"})"},
      {R"({"guestPass" : "a\"b,c}", "x":1})", R"({"guestPass" : "***", "x":1})"},
      {R"(["quavryn-json-1.1",{"contentLength":9}] => {"sessionId":12345,"n":1})",
       R"(["quavryn-json-1.1",{"contentLength":9}] => {"sessionId":"***","n":1})"},
      {R"({"msg":"{\"accessToken\":\"tok\",\"a\":2}"})", R"({"msg":"{\"accessToken\":\"***\",\"a\":2}"})"},
      {R"({"password":"x","passport":"y","pass":"z"})", R"({"password":"x","passport":"y","pass":"***"})"},
      {R"(cut short {"pass":"sec)", R"(cut short {"pass":"***")"},
      {"no secrets here", "no secrets here"},
  };
  for (const auto& c : cases) EXPECT_EQ(ServerLog::redact(c.text), c.redacted) << c.text;
}

TEST(ServerLogTest, PreparedReportIsBoundedValidUtf8) {
  // The byte \xff can't occur in UTF-8, and the multi-byte letters make it likely that a cut falls
  // inside one.
  std::string text;
  while (text.size() < 10000) text += "Grüße \xff 火 ";
  std::string report = ServerLog::prepare(text);
  EXPECT_LE(report.size(), ServerLog::kMaxReportBytes + 3);
  EXPECT_EQ(Utf8Text::sanitize(report), report);  // nothing left to replace
  EXPECT_NO_THROW(Json(report).dump());
}

class ServerLogReportTest : public test::ConnectionFixture {};

TEST_F(ServerLogReportTest, UnreadableDataIsReportedAsARemoteCallWithoutTheSecrets) {
  makeConnection({.keepalive = 35}, false);
  auto& socket = open();
  std::string body = R"({"pass":"hunter2", oops})";
  // The length is taken from the body, so the frame is complete and parsing is what fails.
  socket.feed(R"(["quavryn-json-1.1",{"contentLength":)" + std::to_string(body.size()) + "}]" + body);
  auto frames = sentFrames(socket);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].body["action"], "feedback:serverLog");
  std::string msg = frames[0].body["data"]["msg"];
  EXPECT_EQ(msg.rfind("Can not parse buffer 2.8.10: ", 0), 0u);
  EXPECT_NE(msg.find(R"("pass":"***")"), std::string::npos);
  EXPECT_EQ(msg.find("hunter2"), std::string::npos);
}

TEST_F(ServerLogReportTest, AHandlerThatFailsOnTheLoopIsReportedWithoutItsDetails) {
  makeConnection({.keepalive = 35}, false);
  auto& socket = open();
  ServerLog::installFailureReporter();
  // Both timers are due at 5 ms; the second must still run after the first has thrown.
  loop().setTimeout(5, [] { throw std::runtime_error(R"(bad record {"pass":"hunter2"})"); });
  bool after = false;
  loop().setTimeout(5, [&] { after = true; });
  loop().advance(std::chrono::milliseconds(10));
  // The reporter is shared by the whole process and would otherwise stay installed for later
  // tests.
  FailureBoundary::setReporter(nullptr);
  EXPECT_TRUE(after);
  auto frames = sentFrames(socket);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].body["action"], "feedback:serverLog");
  EXPECT_EQ(frames[0].body["data"]["msg"], "Uncaught failure in timer");
}

}  // namespace
}  // namespace qv
