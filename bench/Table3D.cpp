// Frame cost of a table-like 3D scene on the headless screen (SDL's offscreen driver, Mesa's
// llvmpipe here) at 1280x720: the board, 5 decks, 40 textured cards and 4 flying numbers, drawn
// through the render layer. "CPU" is the main thread's time per frame (scene walk, sorting, GL
// commands); every frame ends with glFinish, so the wall time includes llvmpipe's rasteriser
// threads. The counters say what went up to GL per frame: nothing, once everything is there.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/app/AppManager.h"
#include "platform/gfx3d/BitmapTexture.h"
#include "platform/native/NativeWindow.h"
#include "platform/screen/Screen.h"
#include "threeD/mesh/MultiMaterialCube.h"
#include "threeD/objects/BaseObject.h"
#include "threeD/objects/FlyNumber3D.h"
#include "threeD/render/RenderLayer.h"
#include "ui/base/StandaloneUiContext.h"

namespace {

using namespace qv;

std::shared_ptr<BitmapTexture> cardFace(int seed, int side = 512) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side * side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      pixels[std::size_t(y * side + x)] = 0xFF000000u | std::uint32_t((x * 7 + seed * 40) & 0xFF) << 16 |
                                          std::uint32_t((y * 3 + seed) & 0xFF) << 8 | 0x40;
  return BitmapTexture::fromBitmap(
      {reinterpret_cast<const std::uint8_t*>(pixels.data()), side, side, side * 4}, true);
}

struct Table {
  Table() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    UiContext::resetForTesting().setStage(1280, 720, 1);
    std::string error;
    window = NativeWindow::create({.width = 1280, .height = 720, .headless = true}, &error);
    if (window) screen = Screen::create({.window = window, .clearColour = 0xFF000000}, &error);
    if (!screen) std::abort();
    View3DHost::install(screen);
    layer = RenderLayer::create();
    layer->render();
    auto board = BaseObject::create(
        {{.name = "board"}}, MultiMaterialCube::create(15000, 500, 10000,
                                                       {Material::colour(0x3B2819), nullptr,
                                                        Material::create({.texture = cardFace(99, 1024)})}));
    board->setY(250);
    layer->add(board);
    auto back = Material::create({.texture = cardFace(50)});
    auto side = Material::colour(0xE8E0D0);
    for (int i = 0; i < 5; ++i) {
      auto deck = BaseObject::create(
          {}, MultiMaterialCube::create(1350, 300, 1900, {side, side, back, nullptr, side, side}));
      deck->setPosition(
          AbstractObject::Pose{.x = -6000.0 + i * 3000, .y = 655, .z = i % 2 ? 3000.0 : -3000.0});
      layer->add(deck);
    }
    for (int i = 0; i < 40; ++i) {
      auto face = Material::create({.texture = cardFace(i), .transparent = true});
      auto card = BaseObject::create({}, Mesh::create(Geometry::unitPlane(), {face}));
      card->abstractObject3d()->setScale({1350, 1, 1900});
      card->setPosition(AbstractObject::Pose{
          .x = -6000.0 + (i % 10) * 1400, .y = 505.0 + i, .z = -4000.0 + (i / 10) * 2100});
      card->abstractObject3d()->setDrawBias(100 * card->y());
      cards.push_back(card);
      layer->add(card);
    }
    for (int i = 0; i < 4; ++i) {
      auto number = FlyNumber3D::create(
          {.target3D = cards[std::size_t(i * 9)], .duration = 3600, .num = double(i + 1)});
      number->fly();
    }
    frame();
  }
  ~Table() {
    layer->destroy();
    View3DHost::install({});
  }
  bool frame() {
    layer->renderView();
    bool drawn = screen->renderFrame();
    glFinish();
    return drawn;
  }
  void count(std::int64_t& uploads, std::int64_t& draws) {
    uploads += layer->view()->stats().lastFrame.uploads;
    draws += layer->view()->stats().lastFrame.drawCalls;
  }

  std::shared_ptr<NativeWindow> window;
  std::shared_ptr<Screen> screen;
  std::shared_ptr<RenderLayer> layer;
  std::vector<std::shared_ptr<BaseObject>> cards;
};

void report(benchmark::State& state, std::int64_t uploads, std::int64_t draws, std::int64_t frames) {
  const double n = static_cast<double>(state.iterations());
  state.counters["uploads/frame"] = static_cast<double>(uploads) / n;
  state.counters["drawCalls/frame"] = frames ? static_cast<double>(draws) / static_cast<double>(frames) : 0;
  state.counters["drawn/frame"] = static_cast<double>(frames) / n;
}

// Nothing moved: the view does not ask for a frame, so nothing is drawn or uploaded.
void BM_TableIdle(benchmark::State& state) {
  Table t;
  std::int64_t uploads = 0, draws = 0, frames = 0;
  for (auto _ : state) {
    if (!t.frame()) continue;
    ++frames;
    t.count(uploads, draws);
  }
  report(state, uploads, draws, frames);
}

// Nothing moved, but the frame is drawn anyway (the UI above changed): everything is on the GPU already.
void BM_TableRedrawnUnchanged(benchmark::State& state) {
  Table t;
  std::int64_t uploads = 0, draws = 0, frames = 0;
  for (auto _ : state) {
    t.layer->view()->invalidate();
    if (!t.frame()) continue;
    ++frames;
    t.count(uploads, draws);
  }
  report(state, uploads, draws, frames);
}

// One card glides over the table and the numbers fade: the scene is drawn every frame.
void BM_TableCardMoving(benchmark::State& state) {
  Table t;
  std::int64_t uploads = 0, draws = 0, frames = 0;
  int step = 0;
  for (auto _ : state) {
    t.cards[5]->setX(-3000.0 + (step++ % 120) * 50);
    if (!t.frame()) continue;
    ++frames;
    t.count(uploads, draws);
  }
  report(state, uploads, draws, frames);
}

}  // namespace

BENCHMARK(BM_TableIdle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRedrawnUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableCardMoving)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
