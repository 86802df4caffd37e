// Frame cost of the presented screen, headless (SDL's offscreen driver, Mesa's llvmpipe here):
// an idle lobby, a full-screen window fade over it, and a turning 3D plane under a busy UI, at
// 1280x720 and 1920x1080; and the time from nothing to the first presented frame with the logo.
// Every frame ends with glFinish, so the time includes the rendering the driver does on its own
// threads. "CPU" is the main thread's CPU time: the client's own work per frame (uploads, GL
// commands, cairo drawing). The counter processCpu_ms adds the driver's rasteriser threads, which
// stand in for the GPU here.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <epoxy/gl.h>

#include <time.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/gfx3d/Mesh.h"
#include "platform/gfx3d/SceneView.h"
#include "platform/native/NativeWindow.h"
#include "platform/screen/CairoLayerImage.h"
#include "platform/screen/Screen.h"

namespace {

using qv::CairoLayerImage;
using qv::ImageLayerSlot;

void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Bars, a grid of tiles with labels and a news column: a lobby-like screen. Opaque when it has a
// background; with none, the middle stays transparent so a 3D view shows through.
void drawLobby(cairo_surface_t* surface, int width, int height, bool background) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  if (background) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.10, 0.12, 0.25);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.30, 0.20, 0.12);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
  }
  cairo_set_source_rgba(cr, 0.15, 0.1, 0.05, 0.92);
  cairo_rectangle(cr, 0, 0, width, height * 0.09);
  cairo_rectangle(cr, 0, height * 0.9, width, height * 0.1);
  cairo_fill(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, height / 40.0);
  for (int i = 0; i < 12; ++i) {
    double x = width * 0.03 + (i % 4) * width * 0.16;
    double y = height * 0.14 + static_cast<double>(i / 4) * height * 0.24;
    if (!background && i % 4 == 1) continue;
    roundedBox(cr, x, y, width * 0.14, height * 0.2, 12);
    cairo_set_source_rgba(cr, 0.85, 0.75, 0.55, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.4, 0.25, 0.1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 12, y + height * 0.17);
    cairo_show_text(cr, ("Deck " + std::to_string(i + 1)).c_str());
  }
  cairo_set_font_size(cr, height / 55.0);
  cairo_set_source_rgb(cr, 0.95, 0.9, 0.8);
  for (int line = 0; line < 20; ++line) {
    cairo_move_to(cr, width * 0.7, height * 0.14 + line * height * 0.035);
    cairo_show_text(cr, "News: the tournament opens at noon, bring your best deck");
  }
  cairo_destroy(cr);
}

// A modal window's snapshot: a framed panel over a transparent screen.
void drawWindow(cairo_surface_t* surface, int width, int height) {
  cairo_t* cr = cairo_create(surface);
  roundedBox(cr, width * 0.25, height * 0.2, width * 0.5, height * 0.6, 18);
  cairo_set_source_rgba(cr, 0.95, 0.9, 0.8, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, height / 25.0);
  cairo_move_to(cr, width * 0.3, height * 0.3);
  cairo_show_text(cr, "Victory!");
  cairo_destroy(cr);
}

// The launcher's first frame: white, with a logo in the middle.
void drawLogoScreen(cairo_surface_t* surface, int width, int height) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_arc(cr, width / 2.0, height / 2.0, height / 8.0, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.55, 0.1, 0.1);
  cairo_fill(cr);
  cairo_destroy(cr);
}

std::shared_ptr<qv::BitmapTexture> checkerTexture(int side) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_t* cr = cairo_create(surface);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      cairo_set_source_rgb(cr, (x + y) % 2 ? 0.9 : 0.2, 0.3, (x + y) % 2 ? 0.2 : 0.8);
      cairo_rectangle(cr, x * side / 8.0, y * side / 8.0, side / 8.0, side / 8.0);
      cairo_fill(cr);
    }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  auto texture = qv::BitmapTexture::fromBitmap(
      {cairo_image_surface_get_data(surface), side, side, cairo_image_surface_get_stride(surface)}, true);
  cairo_surface_destroy(surface);
  return texture;
}

double processCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Adds the process's CPU time per iteration, all threads, to the benchmark's counters.
class ProcessCpuCounter {
 public:
  explicit ProcessCpuCounter(benchmark::State& state) : state_(state) {}
  ~ProcessCpuCounter() {
    if (state_.iterations() > 0)
      state_.counters["processCpu_ms"] = (processCpuMs() - start_) / static_cast<double>(state_.iterations());
  }
  ProcessCpuCounter(const ProcessCpuCounter&) = delete;
  ProcessCpuCounter& operator=(const ProcessCpuCounter&) = delete;

 private:
  benchmark::State& state_;
  double start_ = processCpuMs();
};

struct HeadlessScreen {
  HeadlessScreen(int width, int height, bool headless = true) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    window = qv::NativeWindow::create({.width = width, .height = height, .headless = headless}, &error);
    if (window) screen = qv::Screen::create({.window = window, .clearColour = 0xFF203040}, &error);
    if (!screen) std::abort();
    ui = CairoLayerImage::create(width, height);
    screen->compositor().setImageLayer(ImageLayerSlot::Ui, ui);
  }
  void frame() {
    screen->renderFrame();
    glFinish();
  }

  std::shared_ptr<qv::NativeWindow> window;
  std::shared_ptr<qv::Screen> screen;
  std::shared_ptr<CairoLayerImage> ui;
};

void reportUploads(benchmark::State& state, qv::Screen& screen, std::uint64_t before) {
  state.counters["uploadMPx/frame"] =
      static_cast<double>(screen.compositor().stats().uploadedPixels - before) / 1e6 /
      static_cast<double>(state.iterations());
}

// Nothing changed: the screen notices and draws nothing.
void BM_IdleLobby(benchmark::State& state) {
  HeadlessScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  drawLobby(s.ui->surface(), s.ui->width(), s.ui->height(), true);
  s.ui->markAllDirty();
  s.frame();
  ProcessCpuCounter cpu(state);
  for (auto _ : state) s.frame();
}

// Nothing changed in the layers, but the frame is composed again (as when a 3D view asks for one):
// the cached UI texture is blended over the world without any upload.
void BM_IdleLobbyRecomposed(benchmark::State& state) {
  HeadlessScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  drawLobby(s.ui->surface(), s.ui->width(), s.ui->height(), true);
  s.ui->markAllDirty();
  s.frame();
  ProcessCpuCounter cpu(state);
  for (auto _ : state) {
    s.screen->compositor().compose(true);
    glFinish();
  }
}

// A visible window (on the offscreen driver): every frame is copied to the window and swapped.
void BM_IdleLobbyWindowed(benchmark::State& state) {
  HeadlessScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
  drawLobby(s.ui->surface(), s.ui->width(), s.ui->height(), true);
  s.ui->markAllDirty();
  s.frame();
  ProcessCpuCounter cpu(state);
  for (auto _ : state) s.frame();
}

// The fade as the dirty-region path sees it: the whole UI layer is uploaded every frame (the
// rasteriser's own drawing is left out; see the next benchmark).
void BM_FadeUploadWholeLayer(benchmark::State& state) {
  HeadlessScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  drawLobby(s.ui->surface(), s.ui->width(), s.ui->height(), true);
  s.frame();
  auto before = s.screen->compositor().stats().uploadedPixels;
  ProcessCpuCounter cpu(state);
  for (auto _ : state) {
    s.ui->markAllDirty();
    s.frame();
  }
  reportUploads(state, *s.screen, before);
}

// The fade with its 2D drawing: the lobby and the window snapshot at this frame's alpha are
// painted into the UI layer with cairo, then uploaded whole and composed.
void BM_FadeRepaintAndUpload(benchmark::State& state) {
  HeadlessScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  int w = s.ui->width();
  int h = s.ui->height();
  cairo_surface_t* lobby = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  drawLobby(lobby, w, h, true);
  drawWindow(window, w, h);
  int step = 0;
  ProcessCpuCounter cpu(state);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(s.ui->surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, lobby, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, window, 0, 0);
    cairo_paint_with_alpha(cr, (step++ % 30) / 30.0);
    cairo_destroy(cr);
    s.ui->markAllDirty();
    s.frame();
  }
  cairo_surface_destroy(lobby);
  cairo_surface_destroy(window);
}

// The fade on the GPU: the lobby and the window snapshot are cached layer textures, and only the
// window layer's alpha changes; nothing is uploaded.
void BM_FadeCachedLayersOnGpu(benchmark::State& state) {
  HeadlessScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto lobby = CairoLayerImage::create(s.ui->width(), s.ui->height());
  drawLobby(lobby->surface(), lobby->width(), lobby->height(), true);
  drawWindow(s.ui->surface(), s.ui->width(), s.ui->height());
  s.ui->markAllDirty();
  s.screen->compositor().setImageLayer(ImageLayerSlot::World, lobby);
  s.frame();
  auto before = s.screen->compositor().stats().uploadedPixels;
  int step = 0;
  ProcessCpuCounter cpu(state);
  for (auto _ : state) {
    s.screen->compositor().setPlacement(ImageLayerSlot::Ui, {.alpha = (step++ % 30 + 1) / 31.0});
    s.frame();
  }
  reportUploads(state, *s.screen, before);
}

// An open loading window: a panel over the lobby and its busy mark, which steps five times a second
// (every twelfth frame at 60 fps, as the wait box's pulse does). Only the mark's square is drawn,
// uploaded and composed again, and only those frames are presented. coreAt60fps_% is the share of
// one core the window costs at 60 frames a second, every thread of the process counted.
void BM_LoadingWindowSpinner(benchmark::State& state) {
  HeadlessScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) == 0);
  int w = s.ui->width();
  int h = s.ui->height();
  drawLobby(s.ui->surface(), w, h, true);
  drawWindow(s.ui->surface(), w, h);
  s.ui->markAllDirty();
  s.frame();
  auto uploadedBefore = s.screen->compositor().stats().uploadedPixels;
  auto composedBefore = s.screen->compositor().stats().composedPixels;
  int side = h / 10;
  qv::PixelRect spinner{(w - side) / 2, h / 2, side, side};
  int turn = 0;
  double cpuStart = processCpuMs();
  constexpr int kFramesPerStep = 12;
  int frameIndex = 0;
  for (auto _ : state) {
    if (frameIndex++ % kFramesPerStep != 0) {
      s.frame();
      continue;
    }
    cairo_t* cr = cairo_create(s.ui->surface());
    cairo_rectangle(cr, spinner.x, spinner.y, spinner.width, spinner.height);
    cairo_set_source_rgb(cr, 0.95, 0.9, 0.8);
    cairo_fill(cr);
    double angle = (turn++ % 60) * M_PI / 30;
    cairo_set_line_width(cr, side / 8.0);
    cairo_set_source_rgb(cr, 0.4, 0.25, 0.1);
    cairo_arc(cr, spinner.x + side / 2.0, spinner.y + side / 2.0, side * 0.35, angle, angle + 4);
    cairo_stroke(cr);
    cairo_destroy(cr);
    s.ui->markDirty(spinner);
    s.frame();
  }
  double perFrameMs = (processCpuMs() - cpuStart) /
                      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["processCpu_ms"] = perFrameMs;
  state.counters["coreAt60fps_%"] = perFrameMs * 60 / 10;
  state.counters["composedMPx/frame"] =
      static_cast<double>(s.screen->compositor().stats().composedPixels - composedBefore) / 1e6 /
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  reportUploads(state, *s.screen, uploadedBefore);
}

// A battle-like frame: the 3D plane turns every frame under a busy UI whose counter changes.
void BM_PlaneUnderBusyUi(benchmark::State& state) {
  HeadlessScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  int w = s.ui->width();
  int h = s.ui->height();
  auto view = qv::SceneView::create({.camera = {.position = {0, -2.5f, 4}}});
  auto plane = qv::Mesh::create(qv::Geometry::uprightPlane(4, 3),
                                {qv::Material::create({.texture = checkerTexture(1024)})});
  view->scene().addChild(plane);
  s.screen->compositor().addView(view);
  drawLobby(s.ui->surface(), w, h, false);
  s.ui->markAllDirty();
  s.frame();
  auto before = s.screen->compositor().stats().uploadedPixels;
  qv::PixelRect counter{static_cast<int>(w * 0.05), static_cast<int>(h * 0.92), w / 6, h / 16};
  int turn = 0;
  ProcessCpuCounter cpu(state);
  for (auto _ : state) {
    plane->setRotation({0, 0, static_cast<float>(turn++ % 360)});
    cairo_t* cr = cairo_create(s.ui->surface());
    cairo_rectangle(cr, counter.x, counter.y, counter.width, counter.height);
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 0.9, 0.3);
    cairo_set_font_size(cr, counter.height * 0.8);
    cairo_move_to(cr, counter.x + 4, counter.bottom() - 4);
    cairo_show_text(cr, ("HP " + std::to_string(turn)).c_str());
    cairo_destroy(cr);
    s.ui->markDirty(counter);
    s.frame();
  }
  reportUploads(state, *s.screen, before);
}

// From nothing to the first presented frame of the launcher: window, GL context, compositor,
// the logo drawn and presented. The first run also loads the GL driver (a cold start); the
// later ones find it loaded.
void BM_StartToFirstFrame(benchmark::State& state) {
  ProcessCpuCounter cpu(state);
  for (auto _ : state) {
    HeadlessScreen s(1280, 720);
    drawLogoScreen(s.ui->surface(), 1280, 720);
    s.ui->markAllDirty();
    s.frame();
    benchmark::DoNotOptimize(s.screen->presentedFrames());
  }
}

#define SCREEN_SIZES Args({1280, 720})->Args({1920, 1080})
BENCHMARK(BM_StartToFirstFrame)
    ->Name("BM_StartToFirstFrame/cold")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrame)
    ->Name("BM_StartToFirstFrame/warm")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleLobby)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleLobbyRecomposed)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleLobbyWindowed)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeUploadWholeLayer)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeRepaintAndUpload)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeCachedLayersOnGpu)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneUnderBusyUi)->SCREEN_SIZES->Unit(benchmark::kMillisecond);
// The third argument: 0 headless, 1 a visible window (every frame copied to it and swapped).
BENCHMARK(BM_LoadingWindowSpinner)
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
