/*
 * Checks how requests build their address, read the answer and report to their callbacks, using a
 * fake HTTP client on a virtual loop instead of a network. A typical test prepares an answer for
 * an exact address, executes a request, flushes the loop so the callbacks run, and compares the
 * text that record() logged. The fixture places the fake client and a warning hook in the shared
 * ServerLink and UiHooks, so both are reset after each test.
 */
#include "core/net/Request.h"

#include <gtest/gtest.h>

#include "core/net/Connection.h"
#include "core/net/JsonRequest.h"
#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "support/VirtualLoopTest.h"
#include "support/net/FakeHttpClient.h"

namespace qv {
namespace {

using Strings = std::vector<std::string>;

class RequestTest : public test::VirtualLoopTest {
 protected:
  // Member initialisers run before this body, so `http` already exists when it is handed over.
  RequestTest() {
    ServerLink::setHttp(http);
    UiHooks::install({.warn = [this](const std::string& message) { warnings.push_back(message); }});
  }
  // The warning hook captures `this`, so it must be gone before the fixture's lists are.
  ~RequestTest() override {
    UiHooks::resetForTesting();
    ServerLink::resetForTesting();
  }
  // One line holds the callback's name, event type, parameters, content and data, so a single
  // comparison also catches extra calls, wrong callbacks and stray fields.
  Request::Callback record(std::string name) {
    return [this, name](RequestEvent& e) {
      log.push_back(name + " " + e.type() + " " + e.params.dump() + " content=" + e.content +
                    " data=" + e.data.dump());
    };
  }

  std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>(loop());
  Strings log;
  Strings warnings;
};

TEST_F(RequestTest, AddressIsThePrefixTheHostAndThePathWithNothingAdded) {
  http->respond("http://servers.example:10180/servers.json", R"([{"host":"a"}])");
  Request::execute({.host = "servers.example:10180", .url = "/servers.json", .success = record("list")});
  loop().flush();
  EXPECT_EQ(http->requested(), (Strings{"http://servers.example:10180/servers.json"}));
  EXPECT_EQ(
      log,
      (Strings{
          R"(list onRequestSuccess {"content":"[{\"host\":\"a\"}]"} content=[{"host":"a"}] data=null)"}));
}

// The cap reaches the transfer as given: none means the client's own, never an unset value.
TEST_F(RequestTest, TheAnswersCapIsTheOneGivenOrTheClients) {
  http->respond("http://h/list.json", std::string(4096, 'x'));
  // The answer is 4096 bytes long. A cap of 0 lets it through, while a cap of 16 turns it into a
  // failure.
  for (std::size_t cap : {std::size_t{0}, std::size_t{16}}) {
    log.clear();
    Request::execute({.host = "h",
                      .url = "/list.json",
                      .suppressMessages = true,
                      .complete = record("list"),
                      .maxBytes = cap});
    loop().flush();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind(cap == 0 ? "list onRequestSuccess" : "list onRequestFail", 0), 0u) << cap;
  }
}

TEST_F(RequestTest, DefaultHostIsTheConnectionsHostWhenTheRequestIsMade) {
  auto connection = Connection::create({.host = "game.example", .loop = &loop()});
  ServerLink::setConnection(connection);
  auto request = Request::create({.url = "/status"});
  // The host changes after creation but before sending, and the request still goes to
  // game.example: the default is fixed by create(), not by request().
  connection->setHost("other.example");
  request->request();
  EXPECT_EQ(http->requested(), (Strings{"http://game.example/status"}));
}

TEST_F(RequestTest, JsonAnswerIsParsedAndCallbackParamsAreAdded) {
  http->respond("http://h/a.json", R"({"k":[1,2]})");
  // The extra `content` deliberately collides with the answer's own. The caller's value wins in
  // both the parameters and the event's content, while `data` still comes from the parsed answer.
  JsonRequest::execute({.host = "h",
                        .url = "/a.json",
                        .callbackParams = {{"content", "mine"}, {"tag", 5}},
                        .success = record("json")});
  loop().flush();
  EXPECT_EQ(
      log,
      (Strings{
          R"(json onRequestSuccess {"content":"mine","data":{"k":[1,2]},"tag":5} content=mine data={"k":[1,2]})"}));
}

TEST_F(RequestTest, AnswerThatIsNotJsonIsStillASuccessWithoutData) {
  // Suppression changes only the warning count, from 1 to 0; the logged event is the same both
  // times.
  for (bool suppress : {false, true}) {
    log.clear();
    warnings.clear();
    http->respond("http://h/bad.json", "not json");
    JsonRequest::execute(
        {.host = "h", .url = "/bad.json", .suppressParseErrors = suppress, .complete = record("bad")});
    loop().flush();
    EXPECT_EQ(log, (Strings{R"(bad onRequestSuccess {"content":"not json"} content=not json data=null)"}));
    EXPECT_EQ(warnings.size(), suppress ? 0u : 1u);
  }
}

TEST_F(RequestTest, FailureWithCompleteAloneCallsItOnceWithoutCallbackParams) {
  http->failWith("http://h/x", "Could not connect to server");
  // With no fail callback set, `complete` alone receives the failure, and `tag` must not appear in
  // it.
  Request::execute({.host = "h", .url = "/x", .callbackParams = {{"tag", 1}}, .complete = record("x")});
  loop().flush();
  // The failure names what went wrong; the callback parameters stay out.
  EXPECT_EQ(log, (Strings{R"(x onRequestFail {"error":"Could not connect to server"} content= data=null)"}));
  EXPECT_EQ(warnings, (Strings{"Could not connect to server"}));
}

TEST_F(RequestTest, ErrorStatusFailsQuietlyWhenMessagesAreSuppressed) {
  // The body of an error answer arrives as `data`, and `content` stays empty.
  http->respond("http://h/missing", "no such file", 404);
  Request::execute({.host = "h",
                    .url = "/missing",
                    .suppressMessages = true,
                    .success = record("ok"),
                    .fail = record("fail")});
  loop().flush();
  EXPECT_EQ(
      log,
      (Strings{
          R"(fail onRequestFail {"data":"no such file","error":"HTTP status 404"} content= data="no such file")"}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(RequestTest, EmptyAnswerLeavesContentUnsetButInParams) {
  http->respond("http://h/empty", "");
  Request::execute({.host = "h", .url = "/empty", .success = record("empty")});
  loop().flush();
  EXPECT_EQ(log, (Strings{R"(empty onRequestSuccess {"content":""} content= data=null)"}));
}

TEST_F(RequestTest, OneShotRequestReportsOnceAndAKeptOneCanAskAgain) {
  http->respond("http://h/status", "up");
  int reports = 0;
  auto once = Request::execute({.host = "h", .url = "/status", .success = [&](RequestEvent&) { ++reports; }});
  loop().flush();
  EXPECT_TRUE(once->destroyed());
  // Asking again after the one-shot request has destroyed itself must change nothing, so the count
  // stays at 1. The kept request then adds two, giving 3.
  once->request();
  loop().flush();
  EXPECT_EQ(reports, 1);

  auto kept = Request::create({.host = "h", .url = "/status", .success = [&](RequestEvent&) { ++reports; }});
  kept->request();
  loop().flush();
  kept->request();
  loop().flush();
  EXPECT_EQ(reports, 3);
}

TEST_F(RequestTest, DestroyedRequestReportsNothing) {
  // No answer is prepared, so the transfer stays open until destroy() ends it. The late answer
  // then finds nobody waiting and returns false.
  auto request = Request::create({.host = "h", .url = "/slow", .complete = record("slow")});
  request->request();
  EXPECT_EQ(http->activeTransfers(), 1u);
  request->destroy();
  EXPECT_EQ(http->activeTransfers(), 0u);
  EXPECT_FALSE(http->answer("http://h/slow", "late"));
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qv
