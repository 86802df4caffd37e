// The rasteriser on a busy 1280 x 720 screen: 200 gradient panels and 100 lines of text, with a
// full-screen window drawn from its cached bitmap fading over it. Compared with drawing the same
// screen with plain cairo calls every frame.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <numbers>
#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Loop.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextField.h"

namespace qv {
namespace {

// The layout fits the screen exactly once: 200 panels in 20 columns give 10 rows. The last column
// ends at 4 + 19 * 63.8 + 60 = 1276.2 of 1280 and the last row at 4 + 9 * 71 + 66 = 709 of 720.
// Raising a count or size means checking the steps in panelBox and linePosition again.
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPanels = 200, kLines = 100;
constexpr int kColumns = 20;
constexpr double kPanelWidth = 60, kPanelHeight = 66;

Rect panelBox(int i) {
  return {4 + (i % kColumns) * 63.8, 4 + (i / kColumns) * 71.0, kPanelWidth, kPanelHeight};
}
// Four columns and 25 rows for 100 lines; the last row starts at 8 + 24 * 28 = 680. Both versions
// of the screen take positions and text from these helpers, so they stay comparable.
Point linePosition(int i) {
  return {10 + (i % 4) * 318.0, 8 + (i / 4) * 28.0};
}
std::string lineText(int i) {
  return "Line " + std::to_string(i) + ": the ember court gathers at dusk";
}

void drawPanel(Graphics& g, double w, double h, std::uint32_t top, std::uint32_t bottom) {
  g.lineStyle(2, 0xC9A24A);
  g.beginGradientFill(GradientType::Linear, {top, bottom}, {1, 1}, {0, 255}, Matrix::gradientBox(w, h, 90));
  g.drawRoundRect(0, 0, w, h, 12);
  g.endFill();
}

// Building a Scene includes drawing its first frame, so benchmarks that construct it before their
// loop time later frames.
struct Scene {
  StagePtr stage;
  std::shared_ptr<Sprite> window;
  std::shared_ptr<ScreenRenderer> renderer;

  Scene() {
    Loop::resetForTesting();
    stage = Stage::create({.width = kWidth, .height = kHeight, .color = 0x120C09});
    for (int i = 0; i < kPanels; ++i) {
      auto panel = Shape::create();
      // The top colour cycles through seven shades. At i % 7 = 6 it is 0x684632, so no channel
      // carries into the next.
      drawPanel(panel->graphics(), kPanelWidth, kPanelHeight, 0x4A3426 + (i % 7) * 0x050302, 0x2A1D16);
      Rect box = panelBox(i);
      panel->setPosition(box.x, box.y);
      stage->addChild(panel);
    }
    for (int i = 0; i < kLines; ++i) {
      auto line = TextField::create();
      line->setDefaultTextFormat({.font = "Verdana", .size = 13, .color = 0xE8DCC0});
      line->setAutoSize(TextField::AutoSize::Left);
      line->setText(lineText(i));
      Point at = linePosition(i);
      line->setPosition(at.x, at.y);
      stage->addChild(line);
    }
    window = Sprite::create();
    drawPanel(window->graphics(), kWidth - 40, kHeight - 40, 0x6A4A36, 0x2A1D16);
    window->setPosition(20, 20);
    auto title = TextField::create();
    title->setDefaultTextFormat({.font = "Georgia", .size = 28, .color = 0xF3D27A, .bold = true});
    title->setAutoSize(TextField::AutoSize::Left);
    title->setText("Rewards");
    title->setPosition(40, 30);
    window->addChild(title);
    // With the window held as a bitmap, a change of its alpha can reuse the gradient and title
    // already drawn.
    window->setCacheAsBitmap(true);
    stage->addChild(window);
    renderer = ScreenRenderer::create(stage);
    renderer->renderFrame();
  }
};

void BM_PlainCairoFullRedraw(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  std::vector<PangoLayout*> layouts;
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
  // The absolute size is in Pango units, so 13 * PANGO_SCALE means 13 device units rather than 13
  // points.
  pango_font_description_set_absolute_size(font, 13 * PANGO_SCALE);
  // Layouts are made once, outside the timed loop, so their text is not laid out again for each
  // frame.
  for (int i = 0; i < kLines; ++i) {
    PangoLayout* layout = pango_layout_new(FontLibrary::instance().context());
    pango_layout_set_font_description(layout, font);
    std::string text = lineText(i);
    pango_layout_set_text(layout, text.c_str(), -1);
    layouts.push_back(layout);
  }
  auto roundRect = [cr](double x, double y, double w, double h, double r) {
    // Starting a new sub-path keeps cairo from joining the first arc to an earlier current point;
    // the arcs then connect to each other with straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
  };
  for (auto _ : state) {
    cairo_set_source_rgb(cr, 0.07, 0.05, 0.035);
    cairo_paint(cr);
    for (int i = 0; i < kPanels + 1; ++i) {
      // The extra pass, i = 200, draws the box of the full-screen window.
      Rect box = i < kPanels ? panelBox(i) : Rect{20, 20, kWidth - 40, kHeight - 40};
      cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.y, 0, box.bottom());
      cairo_pattern_add_color_stop_rgb(gradient, 0, 0.29, 0.2, 0.15);
      cairo_pattern_add_color_stop_rgb(gradient, 1, 0.16, 0.11, 0.09);
      roundRect(box.x, box.y, box.width, box.height, 6);
      cairo_set_source(cr, gradient);
      // The fill keeps the path so that the stroke below can outline the same shape. The pattern
      // may be released before the stroke because the context holds its own reference.
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(gradient);
      cairo_set_source_rgb(cr, 0.79, 0.64, 0.29);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      if (i == kPanels) break;
    }
    for (int i = 0; i < kLines; ++i) {
      Point at = linePosition(i);
      cairo_move_to(cr, at.x + 2, at.y + 2);
      cairo_set_source_rgb(cr, 0.91, 0.86, 0.75);
      pango_cairo_show_layout(cr, layouts[i]);
    }
    // Cairo requires a flush before the pixel data is read directly.
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  for (auto* layout : layouts) g_object_unref(layout);
  pango_font_description_free(font);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_PlainCairoFullRedraw)->Unit(benchmark::kMillisecond);

void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Scene scene;  // builds and draws once
    // A new renderer and emptied slots on the stage's direct children discard what the
    // constructor's frame left there, with the timer stopped.
    scene.renderer = ScreenRenderer::create(scene.stage);
    for (const auto& child : scene.stage->children()) child->renderSlot() = {};
    state.ResumeTiming();
    scene.renderer->renderFrame();
  }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

void BM_FullRedraw(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.renderer->invalidateAll();
    scene.renderer->renderFrame();
  }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.renderer->renderFrame().size());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_FadeFrame(benchmark::State& state) {
  Scene scene;
  double alpha = 1;
  for (auto _ : state) {
    // Alpha falls from 1 in steps of 0.02 to about 0.04, then returns to 1, so it differs from one
    // frame to the next.
    alpha = alpha <= 0.05 ? 1 : alpha - 0.02;
    scene.window->setAlpha(alpha);
    scene.renderer->renderFrame();
  }
}
BENCHMARK(BM_FadeFrame)->Unit(benchmark::kMillisecond);

void BM_OnePanelMoves(benchmark::State& state) {
  Scene scene;
  // Hiding the window and drawing once before the loop keeps the cost of uncovering the screen out
  // of the timing.
  scene.window->setVisible(false);
  scene.renderer->renderFrame();
  // Child 0 is the first panel, as panels are added before lines and window. Its x runs from 5 to
  // 43, then drops to 4, so it moves in each timed frame.
  auto panel = scene.stage->getChildAt(0);
  int step = 0;
  for (auto _ : state) {
    panel->setX(4 + (++step % 40));
    scene.renderer->renderFrame();
  }
}
BENCHMARK(BM_OnePanelMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
