/*
 * Feeds byte streams to a FrameReader and compares what its callbacks report, in order, as short
 * texts. The cases cut frames at many points, put junk between them and break headers and bodies,
 * because two kinds of failure must stay apart: a stall or a bad body is a parseError, while a
 * refused header is a protocolError and stops the reader. Further tests call the reader from
 * inside its own frame handler, and the last ones check that what FrameWriter builds is what the
 * reader takes back.
 */
#include "core/net/FrameReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Wire.h"
#include "core/net/FrameWriter.h"

namespace qv {
namespace {

using test::serverFrame;

// Everything the reader reported, in order, as short texts.
class Recorder {
 public:
  // The callbacks capture this, so a Recorder must stay where it was built: a copy's reader would
  // go on writing into the first one's lists. A frame is logged as its header and then its body,
  // or "-" when the body pointer is null.
  explicit Recorder(FrameReader::Limits limits = {})
      : reader_({
                    .ping = [this] { log.push_back("ping"); },
                    .echo = [this] { log.push_back("echo"); },
                    .frame =
                        [this](Json* body, Json& headers) {
                          log.push_back("frame " + headers.dump() + (body ? " " + body->dump() : " -"));
                        },
                    .parseError = [this](const std::string& report) { reports.push_back(report); },
                    .protocolError = [this](const std::string& report) { protocolErrors.push_back(report); },
                },
                limits) {}

  Recorder& feed(std::string_view bytes) {
    reader_.append(bytes);
    return *this;
  }
  FrameReader& reader() { return reader_; }

  std::vector<std::string> log;
  std::vector<std::string> reports;
  std::vector<std::string> protocolErrors;

 private:
  FrameReader reader_;
};

// Holds characters of two, three and four bytes: contentLength counts bytes, so a cut can fall
// inside a character.
const std::string kText = "Grüße, Ærøskøbing — 火の玉 🐉";

TEST(FrameReaderTest, FramePingAndFrameInOneChunkArriveInOrder) {
  Recorder recorder;
  recorder.feed(serverFrame({{"id", 1}}, {{"a", 1}}) + "-ping-" + serverFrame({{"id", 2}}, {{"b", 2}}));
  EXPECT_EQ(recorder.log, (std::vector<std::string>{R"(frame {"contentLength":7,"id":1} {"a":1})", "ping",
                                                    R"(frame {"contentLength":7,"id":2} {"b":2})"}));
  EXPECT_TRUE(recorder.reports.empty());
}

TEST(FrameReaderTest, EverySplitPointOfAFrameWithMultiByteTextDeliversItIntact) {
  std::string bodyText = Json({{"text", kText}}).dump();
  std::string expected =
      "frame " + Json({{"contentLength", bodyText.size()}, {"rpcId", 9}}).dump() + " " + bodyText;
  std::string stream = serverFrame({{"rpcId", 9}}, {{"text", kText}}) + "-echo-";
  for (std::size_t split = 0; split <= stream.size(); ++split) {
    Recorder recorder;
    recorder.feed(stream.substr(0, split)).feed(stream.substr(split));
    ASSERT_EQ(recorder.log.size(), 2u) << "split at " << split;
    EXPECT_EQ(recorder.log[0], expected) << "split at " << split;
    EXPECT_EQ(recorder.log[1], "echo");
    // A header cut after more than 20 bytes is reported once while it waits; no report otherwise.
    std::size_t headerEnd = stream.find(']') + 1;
    bool partialLongHeader = split > FrameReader::kShortestUnknown && split < headerEnd;
    EXPECT_EQ(recorder.reports.size(), partialLongHeader ? 1u : 0u) << "split at " << split;
    EXPECT_TRUE(recorder.protocolErrors.empty());
  }
}

TEST(FrameReaderTest, ByteByByteStreamIsReadLikeOneChunk) {
  std::string stream =
      serverFrame({{"id", 1}}, {{"t", kText}}) + "-ping-" + serverFrame({{"type", "ack"}, {"id", 3}});
  Recorder whole, bytes;
  whole.feed(stream);
  for (char c : stream) bytes.feed(std::string_view(&c, 1));
  EXPECT_EQ(bytes.log, whole.log);
  EXPECT_EQ(bytes.reports.size(), 2u);  // each header waits past 20 bytes once
}

// The expected log is the one after an ordinary frame has followed the junk; an empty log means
// that this frame is not delivered either.
struct JunkCase {
  const char* name;
  std::string before;
  std::vector<std::string> log;
  std::size_t reports;
};

TEST(FrameReaderTest, DataBetweenFrames) {
  std::string frame = serverFrame({{"id", 1}}, Json::array({1}));
  std::string delivered = R"(frame {"contentLength":3,"id":1} [1])";
  // Plain letters are dropped, but a "-" or "[" may open a command or a header, so the reader
  // stops there and waits. "-PING-" is only 6 bytes and stays quiet until the frame behind it
  // takes the waiting text past 20; then it is reported once and blocks that frame.
  const JunkCase cases[] = {
      {"letters are dropped", std::string(25, 'x'), {delivered}, 0},
      {"short junk waits and is dropped once more arrives", "abc", {delivered}, 0},
      {"other command words vanish", "-pong-", {delivered}, 0},
      {"ping and echo", "-ping--echo-", {"ping", "echo", delivered}, 0},
      {"upper case is no command", "-PING-", {}, 1},
      {"json between hyphens is no command", "-json-", {}, 1},
      {"junk with a hyphen stops at the hyphen", std::string(25, 'x') + "-zz", {}, 1},
      {"a list that is no header stalls", "[1,2,3]", {}, 1},
  };
  for (const auto& c : cases) {
    Recorder recorder;
    recorder.feed(c.before);
    recorder.feed(frame);
    EXPECT_EQ(recorder.log, c.log) << c.name;
    EXPECT_EQ(recorder.reports.size(), c.reports) << c.name;
    if (c.reports) {
      EXPECT_EQ(recorder.reports[0].rfind("Unsupported protocol for message 2.8.10: null => ", 0), 0u);
    }
  }
}

TEST(FrameReaderTest, StallIsReportedOncePerStallNotPerChunk) {
  Recorder recorder;
  recorder.feed("-json-" + std::string(30, 'a'));
  for (int i = 0; i < 10; ++i) recorder.feed("bbbb");
  EXPECT_EQ(recorder.reports.size(), 1u);
  EXPECT_TRUE(recorder.protocolErrors.empty());
}

TEST(FrameReaderTest, HeaderSplitAfterFewBytesWaitsQuietly) {
  std::string frame = serverFrame({{"id", 4}}, {{"x", 1}});
  Recorder recorder;
  // With 20 bytes waiting there is no report yet; it takes a 21st.
  recorder.feed(frame.substr(0, 20)).feed(frame.substr(20));
  EXPECT_EQ(recorder.log.size(), 1u);
  EXPECT_TRUE(recorder.reports.empty());
}

TEST(FrameReaderTest, HeaderOnlyFrameIsDeliveredAtOnceWithoutBody) {
  Recorder recorder;
  recorder.feed(R"(["quavryn-json-1.1",{"contentLength":0,"type":"ack","id":7}])");
  EXPECT_EQ(recorder.log, (std::vector<std::string>{R"(frame {"contentLength":0,"id":7,"type":"ack"} -)"}));
}

TEST(FrameReaderTest, OtherProtocolVersionsAreReadAlike) {
  Recorder recorder;
  recorder.feed(R"(["quavryn-json-2.0",{"contentLength":2}]{})");
  EXPECT_EQ(recorder.log, (std::vector<std::string>{R"(frame {"contentLength":2} {})"}));
}

TEST(FrameReaderTest, BodyBytesThatLookLikeAHeaderAreBody) {
  std::string inner = R"(["quavryn-json-1.1",{"contentLength":0}])";
  Json body = Json::array({"x"});
  std::string bodyText = "[" + Json(inner).dump() + "]";
  std::string frame =
      R"(["quavryn-json-1.1",{"contentLength":)" + std::to_string(bodyText.size()) + "}]" + bodyText;
  Recorder recorder;
  std::size_t bodyStart = frame.find(']') + 1;
  // The second chunk starts at the header-like text inside the JSON string. The reader has to
  // remember that it is within a body, or it would look for a header there.
  recorder.feed(frame.substr(0, bodyStart + 2)).feed(frame.substr(bodyStart + 2));
  ASSERT_EQ(recorder.log.size(), 1u);
  EXPECT_NE(recorder.log[0].find("quavryn-json-1.1"), std::string::npos);
}

TEST(FrameReaderTest, BodyThatIsNotJsonIsReportedAndDeliveredWithoutBody) {
  // The five bytes of the broken body match the length, so the reader knows where it ends and
  // still finds the ping. The report quotes the header, the body and the whole waiting buffer.
  std::string frame = R"(["quavryn-json-1.1",{"contentLength":5,"id":3}]{oops)";
  Recorder recorder;
  recorder.feed(frame + "-ping-");
  EXPECT_EQ(recorder.log, (std::vector<std::string>{R"(frame {"contentLength":5,"id":3} -)", "ping"}));
  ASSERT_EQ(recorder.reports.size(), 1u);
  EXPECT_EQ(recorder.reports[0],
            R"(Can not parse buffer 2.8.10: ["quavryn-json-1.1",{"contentLength":5,"id":3}] => {oops => )" +
                frame + "-ping-");
}

TEST(FrameReaderTest, RefusedHeadersStopTheReaderWithOneProtocolError) {
  const std::string headers[] = {
      R"(["quavryn-json-1.1",{"contentLength":-1}])",
      R"(["quavryn-json-1.1",{"contentLength":2.5}])",
      R"(["quavryn-json-1.1",{"contentLength":"12"}])",
      R"(["quavryn-json-1.1",{"contentLength":16777217}])",
      R"(["quavryn-json-1.1",{"contentLength":1e30}])",
      R"(["quavryn-json-1.1",{"type":"a]b"}])",  // a "]" inside a text cuts the header short
      R"(["quavryn-json-1.1",7])",
  };
  for (const auto& header : headers) {
    Recorder recorder;
    // A good frame follows in the same chunk and another in the next one, and neither may come
    // through: without an accepted length the start of the next frame is unknown.
    recorder.feed(header + "{}" + serverFrame({{"id", 1}}, {{"a", 1}}));
    EXPECT_TRUE(recorder.log.empty()) << header;
    EXPECT_EQ(recorder.protocolErrors.size(), 1u) << header;
    recorder.feed(serverFrame({{"id", 2}}, {{"a", 1}}));
    EXPECT_TRUE(recorder.log.empty()) << header;
  }
}

TEST(FrameReaderTest, LargestAllowedBodyIsRead) {
  FrameReader::Limits limits{.maxContentLength = 64};
  Recorder recorder(limits);
  // The quotes of a JSON text count as well: 60 + 2 = 62 bytes fit into 64, 70 + 2 = 72 do not.
  Json body = std::string(60, 'z');
  recorder.feed(serverFrame({}, body));
  EXPECT_EQ(recorder.log.size(), 1u);
  recorder.feed(serverFrame({}, std::string(70, 'z')));
  EXPECT_EQ(recorder.protocolErrors.size(), 1u);
}

TEST(FrameReaderTest, HeaderThatNeverClosesIsGivenUpAtTheCap) {
  Recorder recorder(FrameReader::Limits{.maxStalledBytes = 150});
  // The opening is 44 bytes, past 20, so it is reported as a stall at once. Five chunks of 20
  // bring it to 144, below 150; the sixth makes 164 and the reader gives up.
  recorder.feed(R"(["quavryn-json-1.1",{"contentLength":3,"x":")");
  for (int i = 0; i < 5; ++i) recorder.feed(std::string(20, 'y'));
  EXPECT_EQ(recorder.reports.size(), 1u);
  EXPECT_TRUE(recorder.protocolErrors.empty());
  recorder.feed(std::string(20, 'y'));
  EXPECT_EQ(recorder.protocolErrors.size(), 1u);
}

TEST(FrameReaderTest, DeeplyNestedBodyIsRefusedAsUnparsable) {
  // So many open brackets could exhaust the stack of a parser that recursed into each of them. The
  // body is to be refused instead, and the frame still arrives with its header.
  std::string deep(100000, '[');
  Recorder recorder;
  recorder.feed(R"(["quavryn-json-1.1",{"contentLength":100000}])" + deep);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{R"(frame {"contentLength":100000} -)"}));
  EXPECT_EQ(recorder.reports.size(), 1u);
}

// Bodies split over many reads share one body store; a handler that reads on from inside (the
// next frame split as well) must neither see its own body change nor lose the next one.
TEST(FrameReaderTest, SplitBodiesReadOnFromInsideAHandlerArriveWhole) {
  std::vector<std::string> bodies;
  for (int i = 0; i < 4; ++i)
    bodies.push_back(Json{{"n", i}, {"text", std::string(200 + 150 * i, 'a' + i)}}.dump());
  std::string stream;
  for (const auto& body : bodies) stream += serverFrame({}, Json::parse(body));
  FrameReader* self = nullptr;
  std::size_t at = 0;
  std::vector<std::string> seen;
  auto feed = [&] {
    for (; at < stream.size();) {
      const std::size_t count = std::min<std::size_t>(37, stream.size() - at);
      // Advanced before the call, because append() may run the handler, which calls feed() again:
      // the inner loop goes on from here and the outer one finds nothing left.
      at += count;
      self->append(std::string_view(stream).substr(at - count, count));
    }
  };
  FrameReader reader({.frame = [&](Json* body, Json&) {
    const std::string mine = body ? body->dump() : "-";
    if (seen.size() == 1) feed();  // the rest of the stream, from inside the second frame
    seen.push_back(mine);
  }});
  self = &reader;
  feed();
  // A frame enters seen only after its own feed() returns, so later frames can be recorded before
  // the second one. Sorting restores the order, as each text starts with its n.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, bodies);
}

TEST(FrameReaderTest, HandlerMayClearTheReaderMidChunk) {
  FrameReader* self = nullptr;
  int frames = 0;
  FrameReader reader({.frame = [&](Json*, Json&) {
    ++frames;
    // Drops the rest of the chunk as well, so append() must not go on with the old bytes once the
    // handler returns.
    self->clear();
  }});
  self = &reader;
  reader.append(serverFrame({}, {{"a", 1}}) + serverFrame({}, {{"b", 2}}));
  EXPECT_EQ(frames, 1);
}

TEST(FrameWriterTest, BuildsHeaderThenBodyAndHeaderOnlyFrames) {
  std::string error;
  // The body is 16 bytes long. The writer adds contentLength itself, takes a null body as length 0
  // and accepts null headers as no further entries.
  EXPECT_EQ(FrameWriter::build({{"action", "a:b"}}, {{"rpcId", 3}}, error),
            R"(["quavryn-json-1.1",{"contentLength":16,"rpcId":3}]{"action":"a:b"})");
  EXPECT_EQ(FrameWriter::build(nullptr, {{"type", "ack"}, {"id", 7}}, error),
            R"(["quavryn-json-1.1",{"contentLength":0,"id":7,"type":"ack"}])");
  EXPECT_EQ(FrameWriter::build({{"t", kText}}, nullptr, error).substr(0, 36),
            R"(["quavryn-json-1.1",{"contentLength")");
}

TEST(FrameWriterTest, WhatTheWriterFramesTheReaderReadsBackTheSame) {
  // A null body, written or read, is no body at all.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"null", "-"}, {"{}", "{}"}, {"[null]", "[null]"}, {"0", "0"}, {"\"\"", "\"\""}, {"false", "false"}};
  for (const auto& [body, read] : cases) {
    std::string error;
    Recorder written;
    written.feed(FrameWriter::build(Json::parse(body), {{"id", 1}}, error));
    ASSERT_EQ(written.log.size(), 1u) << body;
    // No case holds a space, so what follows the last one in the log is the body alone.
    EXPECT_EQ(written.log[0].substr(written.log[0].rfind(' ') + 1), read) << body;
    Recorder raw;  // a server that sends the text "null" as the body
    raw.feed(R"(["quavryn-json-1.1",{"contentLength":)" + std::to_string(body.size()) + "}]" + body);
    ASSERT_EQ(raw.log.size(), 1u) << body;
    EXPECT_EQ(raw.log[0].substr(raw.log[0].rfind(' ') + 1), read) << body;
  }
}

TEST(FrameWriterTest, RefusesWhatTheReaderCouldNotTakeBack) {
  std::string error;
  // These bytes are not UTF-8 and cannot be written as JSON; in the second call the "]" would end
  // the header early for the reader. Both give an empty text and fill error, which is cleared in
  // between so that the second check stands on its own.
  EXPECT_EQ(FrameWriter::build({{"t", std::string("\xff\xfe")}}, nullptr, error), "");
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_EQ(FrameWriter::build(nullptr, {{"type", "a]"}}, error), "");
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace qv
