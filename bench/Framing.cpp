// What the socket framing costs on top of the JSON work it wraps: the reader on a stream of
// typical frames against plain parsing of the same bodies, and the writer against plain writing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/net/FrameReader.h"
#include "core/net/FrameWriter.h"

namespace {

// Bodies shaped like the server's replies (lists of records with ids, names, texts and numbers),
// from about 200 bytes to about 20 KB.
std::vector<qv::Json> typicalBodies() {
  std::vector<qv::Json> bodies;
  for (int records : {1, 2, 4, 8, 16, 32, 64, 100}) {
    qv::Json rows = qv::Json::array();
    for (int i = 0; i < records; ++i)
      rows.push_back({{"id", 1000 + i},
                      {"code", "card_" + std::to_string(i)},
                      {"name", "Fireball of the Ærøskøbing dragons"},
                      {"energy", i % 7},
                      {"attack", 3.5 * i},
                      {"flags", {true, false, i % 2 == 0}},
                      {"image", "/data/card/art/fireball_" + std::to_string(i) + ".jpg"}});
    bodies.push_back(
        {{"success", true}, {"data", {{"rows", rows}, {"total", records}}}, {"errors", qv::Json::array()}});
  }
  return bodies;
}

struct Stream {
  std::vector<std::string> bodyTexts;
  std::string bytes;
  std::size_t bodyBytes = 0;
};

const Stream& stream() {
  static const Stream built = [] {
    Stream s;
    std::string error;
    int id = 1;
    for (int round = 0; round < 4; ++round)
      for (const auto& body : typicalBodies()) {
        s.bodyTexts.push_back(body.dump());
        s.bodyBytes += s.bodyTexts.back().size();
        s.bytes += qv::FrameWriter::build(body, {{"id", id}, {"rpcId", id}}, error);
        if (id % 3 == 0) s.bytes += "-ping-";
        ++id;
      }
    return s;
  }();
  return built;
}

void BM_PlainParse(benchmark::State& state) {
  const Stream& s = stream();
  for (auto _ : state)
    for (const auto& text : s.bodyTexts) {
      auto parsed = qv::Json::parse(text);
      benchmark::DoNotOptimize(parsed);
    }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bodyBytes));
}
BENCHMARK(BM_PlainParse);

void BM_ReaderStream(benchmark::State& state) {
  const Stream& s = stream();
  const std::size_t chunk = static_cast<std::size_t>(state.range(0));
  std::size_t frames = 0;
  qv::FrameReader reader({.frame = [&](qv::Json* body, qv::Json&) {
    benchmark::DoNotOptimize(body);
    ++frames;
  }});
  for (auto _ : state)
    for (std::size_t at = 0; at < s.bytes.size(); at += chunk)
      reader.append(std::string_view(s.bytes).substr(at, chunk));
  if (frames != state.iterations() * s.bodyTexts.size()) state.SkipWithError("frames lost");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bodyBytes));
}
BENCHMARK(BM_ReaderStream)->Arg(1460)->Arg(16384)->Arg(65536);

void BM_PlainDump(benchmark::State& state) {
  const auto bodies = typicalBodies();
  std::size_t bytes = 0;
  for (auto _ : state)
    for (const auto& body : bodies) {
      auto text = body.dump();
      bytes += text.size();
      benchmark::DoNotOptimize(text);
    }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_PlainDump);

void BM_WriterFrames(benchmark::State& state) {
  const auto bodies = typicalBodies();
  std::size_t bytes = 0;
  std::string error;
  std::int64_t id = 1;
  for (auto _ : state)
    for (const auto& body : bodies) {
      auto frame = qv::FrameWriter::build(body, {{"id", id}, {"rpcId", id}}, error);
      ++id;
      bytes += frame.size();
      benchmark::DoNotOptimize(frame);
    }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriterFrames);

}  // namespace

BENCHMARK_MAIN();
