// What the socket framing costs on top of the JSON work it wraps: the reader on a stream of
// typical frames against plain parsing of the same bodies, and the writer against plain writing.
// BM_ReaderOverPlain runs both side by side and reports the reader's cost above plain parsing in
// per cent, counted in instructions (the processor's counter, user space only): time on a shared
// machine wanders, instructions do not. Where the counter cannot be opened (most virtual
// machines) it reports CPU time instead, and callgrind counts the two functions side by side:
//   valgrind --tool=callgrind --toggle-collect='*plainParse*' --toggle-collect='*readInChunks*'
//     bench_Framing --benchmark_filter=ReaderOverPlain/1460 --benchmark_min_time=0.01
// then callgrind_annotate --inclusive=yes shows each function's instructions.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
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

// Instructions retired by this thread in user space; -1 where the counter cannot be opened.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof(attr);
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;
  bool available() const { return fd_ >= 0; }
  std::int64_t read() const {
    std::int64_t count = -1;
    if (fd_ < 0 || ::read(fd_, &count, sizeof(count)) != sizeof(count)) return -1;
    return count;
  }

 private:
  int fd_ = -1;
};

[[gnu::noinline]] void plainParse(const std::vector<std::string>& texts) {
  for (const auto& text : texts) {
    auto parsed = qv::Json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
}

[[gnu::noinline]] void readInChunks(qv::FrameReader& reader, std::string_view bytes, std::size_t chunk) {
  for (std::size_t at = 0; at < bytes.size(); at += chunk) reader.append(bytes.substr(at, chunk));
}

void BM_ReaderOverPlain(benchmark::State& state) {
  const Stream& s = stream();
  const std::size_t chunk = static_cast<std::size_t>(state.range(0));
  InstructionCounter counter;
  const bool counted = counter.available();
  auto now = [&]() -> double {
    if (counted) return double(counter.read());
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1e9 + double(cpu.tv_nsec);
  };
  std::size_t frames = 0;
  qv::FrameReader reader({.frame = [&](qv::Json* body, qv::Json&) {
    benchmark::DoNotOptimize(body);
    ++frames;
  }});
  double plain = 0, framed = 0;
  for (auto _ : state) {
    const double start = now();
    plainParse(s.bodyTexts);
    const double parsed = now();
    readInChunks(reader, s.bytes, chunk);
    const double read = now();
    plain += parsed - start;
    framed += read - parsed;
  }
  if (frames != state.iterations() * s.bodyTexts.size()) state.SkipWithError("frames lost");
  const double bytes = double(state.iterations() * s.bodyBytes);
  const std::string unit = counted ? "instructions" : "cpuNs";
  state.counters["plain_" + unit + "PerByte"] = plain / bytes;
  state.counters["reader_" + unit + "PerByte"] = framed / bytes;
  state.counters[counted ? "overhead_pct" : "overheadByTime_pct"] =
      plain > 0 ? (framed / plain - 1) * 100 : 0;
}
BENCHMARK(BM_ReaderOverPlain)->Arg(1460)->Arg(16384)->Arg(65536);

void BM_PlainParse(benchmark::State& state) {
  const Stream& s = stream();
  for (auto _ : state) plainParse(s.bodyTexts);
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
  for (auto _ : state) readInChunks(reader, s.bytes, chunk);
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
