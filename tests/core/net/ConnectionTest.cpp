/*
 * Plays the server's side of a Connection by hand: a test accepts, refuses or breaks a scripted
 * socket, feeds it frames and moves the virtual clock, then compares events, pushes and written
 * bytes. The tests run from finding a port and confirming it, through keepalive and the ordering
 * and repeating of numbered messages, to the life of a session and the handling of bad input.
 * Tests of numbering start from open() and signIn(), because messages are numbered only inside a
 * session. Since sent() takes the written bytes off the socket, a second look shows just what came
 * after the first.
 */
#include "core/net/Connection.h"

#include <gtest/gtest.h>

#include "ConnectionFixture.h"
#include "core/net/ConnectionEvent.h"
#include "platform/log/Log.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using E = ConnectionEvent;
using Strings = std::vector<std::string>;
using test::serverFrame;
using test::WireItem;

class ConnectionTest : public test::ConnectionFixture {};

std::vector<std::int64_t> ackIds(const std::vector<WireItem>& items) {
  std::vector<std::int64_t> ids;
  for (const auto& item : items)
    if (item.type() == "ack") ids.push_back(item.id());
  return ids;
}

// Carries an id but no type, which makes it a numbered push: it takes part in the ordering and is
// acknowledged.
std::string push(std::int64_t id, const std::string& name) {
  return serverFrame({{"id", id}}, {{"action", "chat:" + name}});
}

// Cuts the five characters of "chat:" that push() puts in front, so "chat:one" gives "one".
std::vector<std::string> pushedNames(const std::vector<Json>& pushes) {
  std::vector<std::string> names;
  for (const auto& body : pushes) names.push_back(body["action"].get<std::string>().substr(5));
  return names;
}

TEST_F(ConnectionTest, ThreeRefusalsBeforeAnyConfirmationMakeTheServerUnreachable) {
  EXPECT_TRUE(connection->connect());
  for (int i = 0; i < 3; ++i) network.last().refuse();
  EXPECT_EQ(network.attemptedPorts(), (std::vector<int>{10137, 20137, 80}));
  EXPECT_EQ(events, (Strings{E::ON_ERROR, E::ON_ERROR, E::ON_ERROR, E::ON_SERVER_UNREACHABLE}));
  EXPECT_EQ(connection->portIndex(), 0u);
  EXPECT_EQ(waitBoxes, (Strings{"open Connecting ...", "close"}));
  loop().advance(60s);
  EXPECT_EQ(network.count(), 3u);  // resting until asked again
  EXPECT_TRUE(connection->connect());
  EXPECT_EQ(network.last().port(), 10137);
  EXPECT_EQ(network.last().timeoutMs(), 3000);
}

TEST_F(ConnectionTest, AfterAConfirmedConnectionThePortsAreTriedWithoutEnd) {
  open();
  network.last().peerClose();  // the same port again
  // One confirmed socket, one reopened on the same port and seven refusals make nine attempts. A
  // refusal moves one port on; after port 80 the list starts over behind a pause, so the clock has
  // to move before there is a new socket to refuse.
  for (int i = 0; i < 7; ++i) {
    network.last().refuse();
    loop().advance(1s);  // each round through the ports pauses a little longer
  }
  EXPECT_EQ(network.attemptedPorts(),
            (std::vector<int>{10137, 10137, 20137, 80, 10137, 20137, 80, 10137, 20137}));
  EXPECT_EQ(count(E::ON_ERROR), 7u);
  EXPECT_EQ(count(E::ON_DISCONNECT), 1u);
  EXPECT_EQ(count(E::ON_SERVER_UNREACHABLE), 0u);
}

TEST_F(ConnectionTest, ConnectTimeOutMovesToTheNextPort) {
  connection->connect();
  // The limit is 3000 ms: one millisecond earlier the first socket is still the only one.
  loop().advance(2999ms);
  EXPECT_EQ(network.count(), 1u);
  loop().advance(1ms);
  EXPECT_EQ(events, (Strings{E::ON_ERROR}));
  EXPECT_EQ(network.last().port(), 20137);
}

TEST_F(ConnectionTest, SocketErrorOnAConfirmedConnectionDisconnectsAndTriesTheNextPort) {
  open();
  std::size_t mark = events.size();
  // A socket error counts against the port and moves on to 20137, whereas a close from the
  // server's side tries the same port again.
  network.last().fail("Connection reset by peer");
  EXPECT_EQ(eventsSince(mark), (Strings{E::ON_ERROR, E::ON_DISCONNECT}));
  EXPECT_EQ(network.last().port(), 20137);
  EXPECT_FALSE(connection->connected());
}

TEST_F(ConnectionTest, GreetingIsPingEchoAndDeviceInfoAndTheServerEchoConfirms) {
  connection->setHost("10.0.0.5");
  connection->connect();
  auto& socket = network.last();
  EXPECT_EQ(socket.host(), "10.0.0.5");
  socket.accept();
  auto wire = sent(socket);
  ASSERT_EQ(wire.size(), 3u);
  EXPECT_EQ(wire[0].command, "ping");
  EXPECT_EQ(wire[1].command, "echo");
  EXPECT_EQ(wire[2].type(), "deviceInfo");
  const Json& info = wire[2].body["deviceInfo"];
  for (const char* key :
       {"os", "screen", "dpi", "cpu", "manufacturer", "refer_url", "content_version", "platform_code"})
    EXPECT_TRUE(info.contains(key)) << key;
  EXPECT_EQ(info["content_version"], "3.4.8.382");
  EXPECT_EQ(info["port"], 10137);
  EXPECT_EQ(info["host"], "10.0.0.5");
  EXPECT_EQ(info["refer_url"], "10.0.0.5");
  EXPECT_EQ(wire[2].body["analyticId"], 0);
  // An accepted socket is not yet a connection: until the echo comes back, connected() is false
  // and the waiter stays open.
  EXPECT_FALSE(connection->connected());
  EXPECT_TRUE(connection->waiterOpen());

  socket.feed("-echo-");
  EXPECT_TRUE(connection->connected());
  EXPECT_EQ(events, (Strings{E::ON_CONNECT}));
  EXPECT_FALSE(connection->waiterOpen());
  EXPECT_TRUE(sent(socket).empty());  // no session, nothing to renew
}

TEST_F(ConnectionTest, HeldSessionIsRenewedOnlyAfterTheServerEcho) {
  auto& first = open();
  signIn(first, "s1");
  first.peerClose();
  auto& second = network.last();
  second.accept();
  EXPECT_EQ(framesOf(sent(second)).size(), 1u);  // the device info only
  second.feed("-echo-");
  auto frames = sentFrames(second);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].type(), "renewSession");
  EXPECT_EQ(frames[0].body, Json({{"sessionId", "s1"}}));
}

TEST_F(ConnectionTest, ServerPingsKeepTheLinkAndSilenceRebuildsIt) {
  auto& socket = open();
  // The keepalive is 35 s. The ping at 34.999 s starts it again, so the time-out falls at 69.999
  // s, 35 s after the ping and not 35 s after the opening.
  loop().advance(34'999ms);
  EXPECT_EQ(count(E::ON_TIMEOUT), 0u);
  socket.feed("-ping-");
  EXPECT_EQ(sent(socket)[0].command, "ping");
  loop().advance(34'999ms);
  EXPECT_EQ(count(E::ON_TIMEOUT), 0u);
  loop().advance(1ms);
  EXPECT_EQ(eventsSince(1), (Strings{E::ON_TIMEOUT, E::ON_DISCONNECT}));
  EXPECT_EQ(network.count(), 2u);
  EXPECT_EQ(network.last().port(), 10137);
  // A server that accepts but never pings: rebuilt every 35 s.
  network.last().accept();
  loop().advance(35s);
  EXPECT_EQ(network.count(), 3u);
  EXPECT_EQ(count(E::ON_TIMEOUT), 2u);
}

TEST_F(ConnectionTest, IdsOneThreeTwoAreDeliveredInOrderAndTheGapIsAskedFor) {
  auto& socket = open();
  signIn(socket, "s1");
  socket.feed(push(1, "one"));
  loop().advance(1s);
  // Held back but acknowledged at once: acknowledgements follow arrival, 1, 3, 2, while delivery
  // follows the ids.
  socket.feed(push(3, "three"));
  EXPECT_EQ(pushedNames(router->pushes), (Strings{"one"}));
  loop().advance(1s);
  socket.feed(push(2, "two"));
  EXPECT_EQ(pushedNames(router->pushes), (Strings{"one", "two", "three"}));
  auto wire = sent(socket);
  EXPECT_EQ(ackIds(wire), (std::vector<std::int64_t>{1, 3, 2}));
  loop().advance(3999ms);  // 5 s after 3 arrived
  EXPECT_TRUE(sent(socket).empty());
  loop().advance(1ms);
  auto resend = sentFrames(socket);
  ASSERT_EQ(resend.size(), 1u);
  // The request set up when 3 arrived at 1 s is sent at 6 s although the gap closed at 2 s. By
  // then the next id is 4, and 2 is the id before 3, so from lies above to and the range is empty.
  EXPECT_EQ(resend[0].headers, Json({{"contentLength", 0}, {"type", "resend"}, {"from", 4}, {"to", 2}}));
}

TEST_F(ConnectionTest, GapThatStaysOpenIsAskedForAgainForWhatIsMissing) {
  auto& socket = open();
  signIn(socket, "s1");
  // Ids 2 and 4 are missing. Once 2 comes, 2 and 3 are delivered and the next request shrinks to
  // the range from 4 to 4.
  socket.feed(push(1, "a") + push(3, "c") + push(5, "e"));
  socket.takeWritten();
  loop().advance(5s);
  EXPECT_EQ(sentFrames(socket)[0].headers["from"], 2);
  socket.feed(push(2, "b"));
  socket.takeWritten();
  loop().advance(5s);
  auto again = sentFrames(socket);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].headers["from"], 4);
  EXPECT_EQ(again[0].headers["to"], 4);
  socket.feed(push(4, "d"));
  EXPECT_EQ(pushedNames(router->pushes), (Strings{"a", "b", "c", "d", "e"}));
  socket.takeWritten();
  loop().advance(30s);
  EXPECT_TRUE(sentFrames(socket).empty());
}

TEST_F(ConnectionTest, OldAndDuplicateIdsAreAcknowledgedAgainButNotDelivered) {
  auto& socket = open();
  signIn(socket, "s1");
  // The second 3 repeats one still held. The first 2 then releases 2 and 3, so the next id is 4
  // and the 1 and 2 that follow are old. The acknowledgements go by arrival and include the
  // repeats.
  socket.feed(push(1, "a") + push(3, "c") + push(3, "c") + push(2, "b") + push(1, "a") + push(2, "b"));
  EXPECT_EQ(pushedNames(router->pushes), (Strings{"a", "b", "c"}));
  EXPECT_EQ(ackIds(sent(socket)), (std::vector<std::int64_t>{1, 3, 3, 2, 1, 2}));
}

TEST_F(ConnectionTest, NumberedFrameWithATypeIsObeyedAndNeverAcknowledged) {
  auto& socket = open();
  signIn(socket, "s1");
  socket.feed(serverFrame({{"type", "serverInfo"}, {"id", 1}}, {{"version", "3.5"}, {"analyticId", 77}}));
  EXPECT_TRUE(ackIds(sent(socket)).empty());
  EXPECT_EQ(count(E::ON_CONTENT_VERSION), 1u);
  EXPECT_EQ(connection->analyticId(), 77);
  // The frame's id does not use up a number: a push with id 1 is still the next one expected.
  EXPECT_EQ(connection->incoming().nextId(), 1);
}

TEST_F(ConnectionTest, ServerInfoVersionParts) {
  struct Case {
    Json version;
    unsigned major, minor, revision;
  };
  // A part that is missing or no number counts as 0, a fourth part does not show in these three,
  // and a version sent as the number 3.5 reads like the text.
  const Case cases[] = {
      {"3.5", 3, 5, 0}, {"3.4.8.382", 3, 4, 8}, {"x.2", 0, 2, 0}, {"4", 4, 0, 0}, {3.5, 3, 5, 0}};
  auto& socket = open();
  for (const auto& c : cases) {
    socket.feed(serverFrame({{"type", "serverInfo"}}, {{"version", c.version}}));
    EXPECT_EQ(connection->contentMajorVersion(), c.major) << c.version;
    EXPECT_EQ(connection->contentMinorVersion(), c.minor) << c.version;
    EXPECT_EQ(connection->contentMinorRevison(), c.revision) << c.version;
  }
  std::size_t announced = count(E::ON_CONTENT_VERSION);
  socket.feed(serverFrame({{"type", "serverInfo"}}, {{"analyticId", 5}}));
  EXPECT_EQ(count(E::ON_CONTENT_VERSION), announced);
}

TEST_F(ConnectionTest, MessagesAreNumberedOnlyInASessionAndKeptUntilAcknowledged) {
  auto& socket = open();
  connection->say({{"type", "auth"}, {"command", "login"}});
  EXPECT_FALSE(sentFrames(socket)[0].headers.contains("id"));
  signIn(socket, "s1");
  connection->say({{"n", 1}});
  connection->say({{"n", 2}}, {{"rpcId", 40}});
  auto frames = sentFrames(socket);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].id(), 1);
  EXPECT_EQ(frames[1].id(), 2);
  EXPECT_EQ(frames[1].headers["rpcId"], 40);
  std::string secondFrame = connection->outgoing().frames().at(2).bytes;

  socket.feed(serverFrame({{"type", "ack"}, {"id", 1}}));
  EXPECT_EQ(connection->outgoing().frames().size(), 1u);
  // The range reaches far past the highest id in use, so the answer has to come from the frames
  // still stored; counting through it would take far too long. Frame 1 was acknowledged and
  // dropped, which leaves frame 2.
  socket.feed(serverFrame({{"type", "resend"}, {"from", 1}, {"to", 9'000'000'000'000}}));
  EXPECT_EQ(socket.takeWritten(), secondFrame);  // byte for byte, same id and rpcId
}

TEST_F(ConnectionTest, RenewalWritesStoredFramesBeforeTheRenewedEvent) {
  auto& first = open();
  signIn(first, "s1");
  connection->say({{"n", 1}});
  connection->say({{"n", 2}});
  std::string stored =
      connection->outgoing().frames().at(1).bytes + connection->outgoing().frames().at(2).bytes;
  first.peerClose();
  auto& second = network.last();
  second.accept();
  second.feed("-echo-");
  // Clears the greeting and the renewal request, so written() inside the listener holds only what
  // the sign-in reply set off. Comparing at that moment shows that the stored frames went out
  // before the event, so a message said by a listener lands behind them.
  second.takeWritten();
  std::string writtenAtRenewal;
  auto listener =
      connection->on(E::ON_SESSION_RENEWED, [&](ConnectionEvent&) { writtenAtRenewal = second.written(); });
  signIn(second, "s1");
  EXPECT_EQ(writtenAtRenewal, stored);
  EXPECT_EQ(events.back(), E::ON_SESSION_RENEWED);
}

TEST_F(ConnectionTest, NewSessionClosesTheOldOneFirstAndStartsNumberingAgain) {
  auto& socket = open();
  signIn(socket, "s1");
  socket.feed(push(1, "a"));
  connection->say({{"n", 1}});
  std::size_t mark = events.size();
  // A sign-in with another id while s1 is held is a new session and no renewal: ON_SESSION_CLOSED
  // names the old id and carries the new sign-in's body as data. Unacknowledged frames go with the
  // old session, and both directions count from 1 again.
  signIn(socket, "s2");
  EXPECT_EQ(eventsSince(mark), (Strings{E::ON_SESSION_CLOSED, E::ON_SESSION_OPENED}));
  EXPECT_EQ(eventParams[mark]["sessionId"], "s1");
  EXPECT_EQ(eventParams[mark]["data"]["sessionId"], "s2");
  EXPECT_EQ(eventParams[mark + 1]["countryCode"], "DE");
  EXPECT_TRUE(connection->outgoing().frames().empty());
  socket.takeWritten();
  connection->say({{"n", 2}});
  EXPECT_EQ(sentFrames(socket)[0].id(), 1);
  socket.feed(push(1, "b"));  // the server numbers from 1 again too
  EXPECT_EQ(pushedNames(router->pushes), (Strings{"a", "b"}));
}

TEST_F(ConnectionTest, SignOutForgetsTheSessionAndDenyChangesNothing) {
  auto& socket = open();
  signIn(socket, "s1");
  socket.feed(serverFrame({{"type", "deny"}}, {{"code", "server_message_wrong_pass"}}));
  EXPECT_EQ(events.back(), E::ON_SESSION_DENIED);
  EXPECT_TRUE(connection->signedIn());
  socket.feed(serverFrame({{"type", "signOut"}}, {{"reason", "bye"}}));
  EXPECT_EQ(events.back(), E::ON_SESSION_CLOSED);
  EXPECT_EQ(eventParams.back(), Json({{"sessionId", "s1"}, {"data", {{"reason", "bye"}}}}));
  EXPECT_FALSE(connection->signedIn());
  socket.takeWritten();
  connection->say({{"n", 1}});
  EXPECT_FALSE(sentFrames(socket)[0].headers.contains("id"));
}

// The server ends the session on reading the log-out; what it numbered just before still
// arrives, and an "ack" or "resend" for it would reach a connection without a session.
TEST_F(ConnectionTest, AfterTheLogOutIsSaidNothingIsAcknowledgedOrAskedForAgain) {
  auto& socket = open();
  signIn(socket, "s1");
  socket.feed(push(1, "a"));
  connection->sayLastOfSession({{"type", "auth"}, {"command", "logout"}});
  EXPECT_TRUE(connection->leavingSession());
  socket.takeWritten();
  // Three occasions to write something: 2 is next and is delivered, 4 opens a gap, and the second
  // 2 is a repeat. In a running session each would be acknowledged and the gap asked for after 5
  // s, so 10 s are enough to see a request.
  socket.feed(push(2, "b") + push(4, "d") + push(2, "b"));
  EXPECT_EQ(pushedNames(router->pushes), (Strings{"a", "b"}));
  loop().advance(10s);
  for (const auto& frame : sentFrames(socket)) {
    EXPECT_NE(frame.type(), "ack") << frame.headers;
    EXPECT_NE(frame.type(), "resend") << frame.headers;
  }
  socket.feed(serverFrame({{"type", "signOut"}}, Json::object()));
  EXPECT_FALSE(connection->leavingSession());
  signIn(socket, "s2");  // the next session acknowledges again
  socket.takeWritten();
  socket.feed(push(1, "x"));
  EXPECT_EQ(ackIds(sent(socket)), (std::vector<std::int64_t>{1}));
}

// A gap left open when the server signs the player out is not asked for on a connection
// without a session.
TEST_F(ConnectionTest, SignOutStopsAskingForAGap) {
  auto& socket = open();
  signIn(socket, "s1");
  socket.feed(push(1, "a") + push(3, "c"));
  socket.feed(serverFrame({{"type", "signOut"}}, Json::object()));
  socket.takeWritten();
  // Twice the 5 s after which a request for id 2 would be due.
  loop().advance(10s);
  for (const auto& frame : sentFrames(socket)) EXPECT_NE(frame.type(), "resend") << frame.headers;
}

TEST_F(ConnectionTest, DisconnectIsQuietAndKeepsTheSessionForTheSameHost) {
  auto& socket = open();
  signIn(socket, "s1");
  std::size_t mark = events.size();
  EXPECT_TRUE(connection->disconnect());
  EXPECT_FALSE(connection->disconnect());
  EXPECT_TRUE(socket.closed());
  EXPECT_EQ(events.size(), mark);
  EXPECT_TRUE(connection->signedIn());
  connection->say({{"lost", true}});  // no socket: nothing written, nothing stored
  EXPECT_TRUE(connection->outgoing().frames().empty());
  connection->connect();
  network.last().accept();
  network.last().feed("-echo-");
  EXPECT_EQ(sentFrames(network.last()).back().type(), "renewSession");
}

TEST_F(ConnectionTest, SessionOfAnotherHostIsForgottenNotOffered) {
  connection->setHost("alpha");
  auto& socket = open();
  signIn(socket, "s1");
  connection->say({{"n", 1}});
  connection->disconnect();
  connection->setHost("beta");
  std::size_t mark = events.size();
  // The session belongs to the host it was opened on. connect() drops it before the new socket is
  // accepted, together with the frame still waiting, so neither is offered to beta.
  connection->connect();
  EXPECT_EQ(eventsSince(mark), (Strings{E::ON_SESSION_CLOSED}));
  EXPECT_FALSE(connection->signedIn());
  EXPECT_TRUE(connection->outgoing().frames().empty());
  network.last().accept();
  network.last().feed("-echo-");
  for (const auto& frame : sentFrames(network.last())) EXPECT_NE(frame.type(), "renewSession");
}

TEST_F(ConnectionTest, RefusedFrameHeaderIsReportedOnceAndTheLinkRebuilt) {
  auto& socket = open();
  std::size_t mark = events.size();
  // The hundred bytes behind the refused header must not lead to a second report: without a usable
  // length, nothing after it can be told apart as a frame.
  socket.feed(R"(["quavryn-json-1.1",{"contentLength":-4}])" + std::string(100, 'x'));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("Refused contentLength", 0), 0u);
  EXPECT_EQ(eventsSince(mark), (Strings{E::ON_DISCONNECT}));
  EXPECT_EQ(network.count(), 2u);
  EXPECT_EQ(network.last().port(), 10137);
}

TEST_F(ConnectionTest, UnparsableBodyIsReportedAndStillAcknowledgedInOrder) {
  auto& socket = open();
  signIn(socket, "s1");
  // The length is right, so the next frame is still found after the four bytes of the broken body.
  // Id 1 counts as received; otherwise 2 would be held back behind it.
  socket.feed(R"(["quavryn-json-1.1",{"contentLength":4,"id":1}]{bad)" + push(2, "after"));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(ackIds(sent(socket)), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(pushedNames(router->pushes), (Strings{"after"}));
}

TEST_F(ConnectionTest, StalledStreamIsReportedOnce) {
  auto& socket = open();
  socket.feed("-json-");
  // The waiting text passes 20 bytes with the second chunk, 6 + 20 = 26, and is reported there;
  // the six chunks after it add to the same stall.
  for (int i = 0; i < 8; ++i) socket.feed(std::string(10, 'q'));
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ConnectionTest, SendErrorWhileItsOwnReportIsWrittenIsNotReportedAgain) {
  makeConnection({.keepalive = 35}, false);  // the real report, over the same socket
  Log::setVerbose(true);
  std::vector<std::string> lines;
  Log::setSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  auto& socket = open();
  socket.breakWrites();
  // The failed write is reported by writing to the same broken socket, which fails too. If that
  // failure were reported in turn, the reports would not end, so the log has to show exactly one.
  connection->say({{"n", 1}});
  // The sink writes into a local list, so it is taken out before that list goes away.
  Log::setSink(nullptr);
  Log::setVerbose(false);
  std::size_t sendErrors = 0;
  for (const auto& line : lines) sendErrors += line.find("An error while sending") != std::string::npos;
  EXPECT_EQ(sendErrors, 1u);
}

TEST_F(ConnectionTest, AWriteThatFailsInASessionIsStillStoredForTheRenewal) {
  auto& socket = open();
  signIn(socket, "s1");
  socket.breakWrites();
  connection->say({{"n", 1}});
  EXPECT_EQ(connection->outgoing().frames().size(), 1u);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("An error while sending ", 0), 0u);
}

}  // namespace
}  // namespace qv
