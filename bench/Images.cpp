// The packaged pictures: the start of the embedded image library (the table only: decoding is
// lazy), decoding and caching all 494 generated pictures on first request, cached and copied
// reads, and their 3D textures at the three quality tiers' texture downscales (low 0.05, medium
// 0.1, high 0.2) from held pictures and from packaged ones decoded for the texture. Counters:
// heldMB is the cache's pixel memory, rssMB what the process grew by while decoding everything,
// textureMB the pixels handed to GL. Then the board's texture uploaded plain and packed. Textures
// are made on SDL's offscreen driver (llvmpipe here).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "assets/images/EmbeddedImageLibrary.h"
#include "assets/images/ImageResources.h"
#include "core/util/BitmapUtil.h"
#include "platform/gfx3d/BitmapTexture.h"
#include "platform/native/NativeWindow.h"

namespace {

using qv::EmbeddedImageLibrary;
using qv::ImageResources;

std::shared_ptr<const ImageResources> table() {
  static auto packaged = ImageResources::load(ImageResources::findContentDirectory());
  return packaged;
}

std::shared_ptr<EmbeddedImageLibrary> freshLibrary() {
  return EmbeddedImageLibrary::create({}, table());
}

double residentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

bool ensureGl() {
  static std::shared_ptr<qv::NativeWindow> window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return qv::NativeWindow::create({.width = 64, .height = 64, .headless = true});
  }();
  return window != nullptr;
}

void BM_ReadPackagedTable(benchmark::State& state) {
  auto dir = ImageResources::findContentDirectory();
  for (auto _ : state) benchmark::DoNotOptimize(ImageResources::load(dir));
}

void BM_StartEmbeddedLibrary(benchmark::State& state) {
  auto dir = ImageResources::findContentDirectory();
  for (auto _ : state) {
    auto library = EmbeddedImageLibrary::create({}, ImageResources::load(dir));
    benchmark::DoNotOptimize(library);
  }
  state.counters["pictures"] = double(table()->size());
}

// The first pass's growth of the process is the cache's real cost; later passes reuse freed memory.
void BM_DecodeAndCacheAll(benchmark::State& state) {
  auto paths = table()->paths();
  double held = 0, grown = -1;
  for (auto _ : state) {
    state.PauseTiming();
    auto library = freshLibrary();
    double before = residentMB();
    state.ResumeTiming();
    for (const auto& path : paths) benchmark::DoNotOptimize(library->getBitmapDataRef(path));
    state.PauseTiming();
    held = double(library->heldBytes()) / 1e6;
    if (grown < 0) grown = residentMB() - before;
    library.reset();
    state.ResumeTiming();
  }
  state.counters["heldMB"] = held;
  state.counters["rssMB"] = grown;
  state.counters["pictures"] = double(paths.size());
}

void BM_CachedReferences(benchmark::State& state) {
  auto paths = table()->paths();
  auto library = freshLibrary();
  for (const auto& path : paths) library->getBitmapDataRef(path);
  for (auto _ : state)
    for (const auto& path : paths) benchmark::DoNotOptimize(library->getBitmapDataRef(path));
}

// A copy of a card's art (300 x 220): held (a clone), or packaged and never held (a decode each time).
void BM_CopyOfCardArt(benchmark::State& state) {
  const std::string path = "/data/card/art/fireball.jpg";
  auto library = freshLibrary();
  bool held = state.range(0) != 0;
  if (held) library->getBitmapDataRef(path);
  for (auto _ : state) benchmark::DoNotOptimize(library->getBitmapData(path));
  state.SetLabel(held ? "held" : "packaged, decoded each time");
}

// The square pictures alone (BitmapUtil's stretch over a power-of-two side), without GL.
void BM_TextureBitmapsAtTier(benchmark::State& state) {
  double scale = double(state.range(0)) / 100.0;
  auto paths = table()->paths();
  auto library = freshLibrary();
  for (const auto& path : paths) library->getBitmapDataRef(path);
  for (auto _ : state)
    for (const auto& path : paths)
      benchmark::DoNotOptimize(
          qv::BitmapUtil::scaleBitmapDataTexture(*library->getBitmapDataRef(path), scale));
}

// Every picture's texture at a tier's downscale, the cache cleared before each pass.
void BM_TexturesAtTier(benchmark::State& state) {
  if (!ensureGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  double scale = double(state.range(0)) / 100.0;
  bool held = state.range(1) != 0;
  auto paths = table()->paths();
  auto library = freshLibrary();
  if (held)
    for (const auto& path : paths) library->getBitmapDataRef(path);
  double textureBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    library->clearTextureCache();
    textureBytes = 0;
    state.ResumeTiming();
    for (const auto& path : paths) {
      auto texture = library->getTexture(path, scale);
      if (!texture) continue;
      texture->prepare();  // what the first frame that shows it does
      textureBytes += double(texture->side()) * texture->side() * 4;
    }
  }
  state.counters["textures"] = double(library->textureCount());
  state.counters["textureMB"] = textureBytes / 1e6;
  state.SetLabel(std::string("scale ") + std::to_string(scale).substr(0, 4) +
                 (held ? ", held" : ", decoded for it"));
}

// The board's 1024-pixel texture uploaded as it is (0) or packed into DXT1 blocks first (1): the
// cost a battle's table pays once for the driver's copy at an eighth.
void BM_BoardTextureUpload(benchmark::State& state) {
  if (!ensureGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  std::string board;
  for (const auto& path : table()->paths())
    if (path.find("wood_table_texture.jpg") != std::string::npos) board = path;
  auto library = freshLibrary();
  auto square = qv::BitmapUtil::scaleBitmapDataTexture(*library->getBitmapDataRef(board), 1);
  const bool packed = state.range(0) != 0;
  bool compressed = false;
  for (auto _ : state) {
    auto texture = qv::BitmapTexture::fromPicture(square, false);
    if (packed) texture->compressWhenUploaded();
    texture->prepare();
    compressed = texture->compressed();
  }
  state.SetLabel(std::string(compressed ? "packed" : "plain") + ", side " + std::to_string(square->width()));
}

}  // namespace

BENCHMARK(BM_BoardTextureUpload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPackagedTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartEmbeddedLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeAndCacheAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CachedReferences)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyOfCardArt)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextureBitmapsAtTier)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TexturesAtTier)
    ->ArgsProduct({{5, 10, 20}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
