// A card's fire effect frame by frame at 60 frames a second, as the close-up and the collision
// display play it: the emitter stepped and its particles painted onto a 1280x720 picture through
// the display list's drawing. One iteration is one frame at the effect's busiest: 1.5 s in, when
// it has let out half of its 240 particles and few have died yet. "alive" counts the particles
// painted each frame. The picture is cleared outside the timing.
#include <benchmark/benchmark.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "threeD/effects/CardFire.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A full-size face in the middle of a 1280x720 picture.
struct Scene {
  Scene() {
    face->setPosition(475, 135);
    layer->addChild(face);
  }
  std::shared_ptr<qv::Sprite> layer = qv::Sprite::create();
  std::shared_ptr<qv::Bitmap> face = qv::Bitmap::create(qv::BitmapData::create(330, 450));
  qv::BitmapDataPtr canvas = qv::BitmapData::create(1280, 720, true, 0xFF202020);
};

void BM_FireFrame(benchmark::State& state) {
  Scene scene;
  auto& face = scene.face;
  auto& canvas = scene.canvas;
  std::size_t alive = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qv::CardFire fire("CardFire", {.target = face, .scale = 1});
    fire.render();
    for (int i = 0; i < 90; ++i) fire.emitter()->step(kFrame);
    canvas->fillRect(canvas->rect(), 0xFF202020);
    state.ResumeTiming();
    fire.emitter()->step(kFrame);
    canvas->draw(*fire.renderer());
    benchmark::DoNotOptimize(canvas->surface());
    state.PauseTiming();
    alive += fire.emitter()->particles().size();
    ++frames;
    fire.dispose();
    state.ResumeTiming();
  }
  state.counters["alive"] = frames ? double(alive) / double(frames) : 0;
}

// The same frame on the whole run of the effect, 3 s of emitting and the last 1.8 s of life.
void BM_FireWholeRunPerFrame(benchmark::State& state) {
  Scene scene;
  auto& face = scene.face;
  auto& canvas = scene.canvas;
  constexpr int kFrames = 300;
  for (auto _ : state) {
    qv::CardFire fire("CardFire", {.target = face, .scale = 1});
    fire.render();
    for (int i = 0; i < kFrames; ++i) {
      fire.emitter()->step(kFrame);
      canvas->draw(*fire.renderer());
    }
    fire.dispose();
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}

}  // namespace

BENCHMARK(BM_FireFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FireWholeRunPerFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
