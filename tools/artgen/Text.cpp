/*
 * Lays out text with Pango and paints it through cairo as filled outlines. The constructor builds
 * a font map over a private font configuration and a context with fixed rendering options; draw()
 * makes a fresh layout from that context on each call, shrinks the font until the text fits its
 * box, then paints shadow, outline and gradient fill in that order.
 */
#include "Text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cctype>
#include <cmath>
#include <filesystem>

namespace qv::artgen {

namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Bold.otf",
    "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
};

const char* familyOf(Face face) {
  switch (face) {
    case Face::Serif:
      return "EB Garamond";
    case Face::Sans:
      return "DejaVu Sans";
    case Face::Numbers:
      return "League Spartan";
  }
  return "DejaVu Sans";
}

}  // namespace

Text::Text() {
  // This configuration starts empty, so the system's own fonts stay out of it. A font file that
  // does not exist is skipped without an error.
  FcConfig* config = FcConfigCreate();
  for (const char* file : kFontFiles)
    if (std::filesystem::exists(file)) FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
  // The font map holds its own reference to the configuration; only the local one is dropped.
  FcConfigDestroy(config);
  context_ = pango_font_map_create_context(fontMap_);
  // Fixed rendering options: the same outlines on every machine.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
}

Text::~Text() {
  g_object_unref(context_);
  g_object_unref(fontMap_);
}

std::string Text::titleFromName(const std::string& name) {
  std::string title;
  bool startOfWord = true;
  for (char c : name) {
    if (c == '_' || c == '-') {
      title += ' ';
      startOfWord = true;
      continue;
    }
    // Only the first letter of a word changes: "wolf-rider" becomes "Wolf Rider". The cast to
    // unsigned char is needed because toupper is undefined for negative values.
    title += startOfWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    startOfWord = false;
  }
  return title;
}

void Text::draw(cairo_t* cr, const std::string& text, const TextStyle& style, double x, double y, double w,
                double h) const {
  PangoLayout* layout = pango_layout_new(context_);
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_alignment(layout, style.align == Align::Center  ? PANGO_ALIGN_CENTER
                                     : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                   : PANGO_ALIGN_LEFT);
  double size = style.size;
  int textW = 0, textH = 0;
  // Each round measures the text and cuts the size by 8 percent: 24, 22.08, 20.31 and so on. It
  // ends at the first size that fits or once the size is 8 or less, which from 24 means 7.47 at
  // the smallest; the text is then drawn even if it still spills over.
  for (;;) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, familyOf(style.face));
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_get_pixel_size(layout, &textW, &textH);
    bool fits = textH <= h && pango_layout_get_line_count(layout) <= style.maxLines;
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Word wrapping does not split a long word, so height and line count can both pass while the
    // word sticks out sideways. The ink width catches that, with one pixel of tolerance.
    fits = fits && ink.width <= w + 1;
    if (fits || size <= 8) break;
    size *= 0.92;
  }
  double top = y + (h - textH) / 2;
  cairo_save(cr);
  if (style.shadow) {
    cairo_move_to(cr, x + size * 0.06, top + size * 0.08);
    pango_cairo_layout_path(cr, layout);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55 * style.fill.a);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, top);
  pango_cairo_layout_path(cr, layout);
  // The outline is stroked before the fill, which covers its inner half. Its width is given for 24
  // pixel text and follows the final size: 3 becomes 2 at size 16. The stroke must preserve the
  // path because the fill below uses it again.
  if (style.outlineWidth > 0) {
    cairo_set_source_rgba(cr, style.outline.r, style.outline.g, style.outline.b, style.outline.a);
    cairo_set_line_width(cr, style.outlineWidth * size / 24);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  // The gradient spans the whole text block, so with two lines the upper one is lighter.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, top + textH);
  Color light = style.fill.lighter(0.25), dark = style.fill.darker(0.2);
  cairo_pattern_add_color_stop_rgba(gradient, 0, light.r, light.g, light.b, style.fill.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, dark.r, dark.g, dark.b, style.fill.a);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_restore(cr);
  g_object_unref(layout);
}

}  // namespace qv::artgen
