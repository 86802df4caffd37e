// Music tracks decoded whole against streamed: what a playing track holds and what the decoder
// costs. Counters: heapKB is what the heap grew by for a track ready to play (the sound and, when
// streamed, one open decoder), heldKB the sound's own byteSize. The per-chunk decode is the audio
// thread's work for one 1024-frame mixer buffer (23.2 ms of sound). Reads the generated track
// from $QUARVYN_CONTENT_DIR (else the content folder found beside the program).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "assets/sound/SoundResources.h"
#include "platform/sound/AudioMixer.h"
#include "platform/sound/Mp3Stream.h"
#include "platform/sound/Sound.h"

namespace {

const std::vector<std::uint8_t>& trackBytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    const char* dir = std::getenv("QUARVYN_CONTENT_DIR");
    auto root = dir ? std::filesystem::path(dir) : qv::SoundResources::defaultContentRoot();
    std::ifstream file(root / "packaged/data/music/menu/menu_field.mp3", std::ios::binary);
    return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }();
  return bytes;
}

bool ready(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  qv::AudioMixer::instance();
  if (!trackBytes().empty()) return true;
  state.SkipWithError("no generated track: build the content target or set QUARVYN_CONTENT_DIR");
  return false;
}

double heapKB() {
  return double(mallinfo2().uordblks) / 1024.0;
}

// A track made ready to play by make(bytes): what the heap grew by and what the sound holds.
template <class Make>
void measureTrack(benchmark::State& state, Make make) {
  if (!ready(state)) return;
  double heap = 0;
  std::size_t held = 0;
  for (auto _ : state) {
    double before = heapKB();
    auto [sound, stream] = make(trackBytes());
    heap = heapKB() - before;
    held = sound->byteSize();
    benchmark::DoNotOptimize(stream);
  }
  state.counters["heapKB"] = heap;
  state.counters["heldKB"] = double(held) / 1024.0;
}

void BM_TrackDecodedWhole(benchmark::State& state) {
  measureTrack(state, [](const std::vector<std::uint8_t>& bytes) {
    return std::pair{qv::Sound::fromMemory(bytes), std::unique_ptr<qv::Mp3Stream>()};
  });
}

void BM_TrackStreamed(benchmark::State& state) {
  measureTrack(state, [](const std::vector<std::uint8_t>& bytes) {
    auto sound = qv::Sound::streamFromMemory(bytes);
    auto stream = qv::Mp3Stream::open(sound->encoded());
    return std::pair{std::move(sound), std::move(stream)};
  });
}

// What a play with a start point costs on the loop's thread: a decoder opened and placed.
void BM_StreamOpenedMidway(benchmark::State& state) {
  if (!ready(state)) return;
  auto sound = qv::Sound::streamFromMemory(trackBytes());
  auto middle = sound->encoded()->frames() / 2;
  for (auto _ : state) benchmark::DoNotOptimize(qv::Mp3Stream::open(sound->encoded(), middle));
}

void BM_StreamChunk(benchmark::State& state) {
  if (!ready(state)) return;
  auto sound = qv::Sound::streamFromMemory(trackBytes());
  std::vector<std::int16_t> buffer(1024 * 2);
  auto stream = qv::Mp3Stream::open(sound->encoded());
  for (auto _ : state) {
    if (stream->read(buffer.data(), 1024) < 1024) {
      state.PauseTiming();
      stream = qv::Mp3Stream::open(sound->encoded());
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(buffer.data());
  }
}

BENCHMARK(BM_TrackDecodedWhole)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TrackStreamed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamOpenedMidway)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreamChunk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
