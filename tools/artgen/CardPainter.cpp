/*
 * Paints the art, frames and backs of cards and the side of a deck onto a canvas with cairo. Each
 * painter works back to front, so a later shape covers an earlier one, and seeds its random
 * generator from a name. A random draw added or removed in the middle shifts the values of those
 * after it, and so changes the picture. Clip, dash and fill rule live in the shared cairo context,
 * so a step that changes them puts them back before the next one. The frame uses the fixed card
 * sizes, while the other painters measure from the canvas.
 */
#include "CardPainter.h"

#include <cmath>

#include "CardFamily.h"
#include "Emblem.h"

namespace qv::artgen {

namespace {

// The gradient of a frame runs light, base, accent, base; light also draws rims, glows and jewels,
// and accent the darker lines. When magic is set, paintCardFrame takes the glowing border before
// it looks at the name.
struct Material {
  Color base, light, accent;
  bool magic;
};

// Names must match exactly, case included; any other name gives bronze, which gets the rivet
// border. paintCardFrame compares "leaves", "wood" and "stone" again, so renaming one here means
// renaming it there too.
Material materialOf(const std::string& name) {
  if (name == "gold") return {palette::gold, palette::goldLight, palette::goldDark, false};
  if (name == "iron") return {palette::iron, Color::hex(0xd0d4d8), palette::ironDark, false};
  if (name == "leaves") return {Color::hex(0x4f7a3a), Color::hex(0xa8d078), Color::hex(0x2a4a1e), false};
  if (name == "stone") return {Color::hex(0x7a7670), Color::hex(0xb0aca4), Color::hex(0x45423e), false};
  if (name == "wood") return {Color::hex(0x7a5430), Color::hex(0xb08050), palette::walnutDark, false};
  if (name == "bluemagic") return {Color::hex(0x24406e), Color::hex(0x8fc8ff), Color::hex(0x3f7fd0), true};
  if (name == "orangemagic") return {Color::hex(0x6e3a14), Color::hex(0xffc070), Color::hex(0xe07a20), true};
  if (name == "purplemagic") return {Color::hex(0x3e2460), Color::hex(0xd9a0ff), Color::hex(0x9a50e0), true};
  if (name == "redmagic") return {Color::hex(0x5e1410), Color::hex(0xff9080), Color::hex(0xd03020), true};
  return {palette::bronze, palette::goldLight, palette::walnut, false};
}

// Adds the card's shape to the path without painting it. The radius shrinks with the inset so
// nested outlines keep an even gap: inset 2 gives 326 by 446 with radius 19, inset 7 gives 316 by
// 436 with radius 16.5.
void cardOutline(cairo_t* cr, double inset) {
  draw::roundedRect(cr, inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset, 20 - inset * 0.5);
}

}  // namespace

// The ridges come after the motif and before the emblem, so they can hide the foot of a motif but
// not the emblem. The motifs take different numbers of random values, so the one chosen also
// shifts what the ridges and the emblem's tilt get.
void paintCardArt(Canvas& canvas, const std::string& cardName, const Text& text) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  const CardFamily& family = cardFamilyOf(cardName);
  Rng rng = Rng::forName(cardName);
  // Braces evaluate their parts left to right, so the channels take their draws in a fixed order.
  // Mixed in at 6 and 12 percent, the tint only nudges the family's sky.
  Color tint = Color{rng.uniform(), rng.uniform(), rng.uniform()};
  draw::fillVertical(cr, 0, 0, w, h, family.skyTop.mix(tint, 0.06), family.skyBottom.mix(tint, 0.12));
  // Light rays fanning from behind the emblem.
  double ex = w * rng.range(0.36, 0.64), ey = h * rng.range(0.38, 0.46);
  int rays = 9 + rng.below(6);
  for (int i = 0; i < rays; ++i) {
    // The spread is the half angle of a ray, since the two outer corners below lie at a - spread
    // and a + spread.
    double a = i * 2 * M_PI / rays + rng.range(0, 0.3), spread = rng.range(0.05, 0.12);
    cairo_move_to(cr, ex, ey);
    // A ray as long as the art is wide ends outside the picture: on 300 by 220 the farthest corner
    // is at most about 235 from the centre of the fan.
    cairo_line_to(cr, ex + std::cos(a - spread) * w, ey + std::sin(a - spread) * w);
    cairo_line_to(cr, ex + std::cos(a + spread) * w, ey + std::sin(a + spread) * w);
    cairo_close_path(cr);
    // Each ray is filled on its own, so where two overlap the faint glow adds up.
    draw::setColor(cr, family.glow.withAlpha(0.07));
    cairo_fill(cr);
  }
  // A motif of the card's own behind the emblem, so cards of one family differ at a glance.
  switch (rng.below(4)) {
    case 0: {
      double radius = h * rng.range(0.3, 0.4);
      cairo_arc(cr, ex, ey, radius, 0, 2 * M_PI);
      // Dash and gap follow the radius: a radius of 75 gives dashes of 9 and gaps of 6.
      double dashes[] = {radius * 0.12, radius * 0.08};
      cairo_set_dash(cr, dashes, 2, rng.range(0, radius));
      draw::setColor(cr, family.glow.withAlpha(0.45));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      // The dash pattern would otherwise stay in the context and break up later strokes, such as
      // those inside an emblem.
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    }
    case 1:
      drawEmblem(cr, Emblem::Moon, w * rng.range(0.12, 0.25), h * rng.range(0.15, 0.25), h * 0.16,
                 family.glow.withAlpha(0.7));
      break;
    case 2:
      for (int i = 0; i < 5; ++i) {
        double a = rng.range(0, 2 * M_PI), d = h * rng.range(0.32, 0.42);
        // The factor 1.3 spreads the stars on a wide ellipse, to suit art that is wider than high.
        draw::starPath(cr, ex + std::cos(a) * d * 1.3, ey + std::sin(a) * d, h * 0.05, h * 0.015, 4,
                       rng.range(0, 1));
        draw::setColor(cr, family.motes.withAlpha(0.8));
        cairo_fill(cr);
      }
      break;
    default:
      break;
  }
  draw::ridge(cr, rng, w, h * 0.78, h * 0.08, 0.8, family.skyBottom.darker(0.45));
  draw::ridge(cr, rng, w, h * 0.9, h * 0.05, 0.5, family.ground);
  draw::glow(cr, ex, ey, h * 0.5, family.glow.withAlpha(0.55));
  draw::motes(cr, rng, 0, 0, w, h * 0.85, 18, family.motes.withAlpha(0.7), 1.6);
  double size = h * rng.range(0.5, 0.58);
  // Moving the origin to the emblem's centre first makes it turn in place, and the restore keeps
  // the tilt, at most about 10 degrees, away from the name.
  cairo_save(cr);
  cairo_translate(cr, ex, ey);
  cairo_rotate(cr, rng.range(-0.18, 0.18));
  drawEmblem(cr, family.emblem, 0, 0, size, family.emblemColor);
  cairo_restore(cr);
  // The name on a dark band across the foot of the picture.
  draw::fillVertical(cr, 0, h * 0.72, w, h * 0.28, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.75});
  TextStyle name{.face = Face::Serif, .size = 30, .fill = palette::goldLight, .maxLines = 1};
  text.draw(cr, Text::titleFromName(cardName), name, 10, h * 0.78, w - 20, h * 0.2);
  // Grain and vignette run last so that they work on the finished picture, name included.
  draw::grain(canvas, rng, 0.025);
  draw::vignette(canvas, 0.55);
}

void paintCardFrame(Canvas& canvas, const std::string& material) {
  cairo_t* cr = canvas.cr();
  Material m = materialOf(material);
  // Leaves, wood and stone draw from this generator; the rivets and the magic glows sit at fixed
  // places.
  Rng rng = Rng::forName(material);
  // The border: the card shape less the art window and the text panel.
  cardOutline(cr, 2);
  draw::roundedRect(cr, kArtX, kArtY, kArtWidth, kArtHeight, 6);
  // With both shapes in one path, even-odd counts the window as outside, being enclosed twice, so
  // the fill leaves it clear. The winding rule is put back after the fill for the shapes that
  // follow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, kCardWidth, kCardHeight);
  cairo_pattern_add_color_stop_rgb(gradient, 0, m.light.r, m.light.g, m.light.b);
  cairo_pattern_add_color_stop_rgb(gradient, 0.35, m.base.r, m.base.g, m.base.b);
  cairo_pattern_add_color_stop_rgb(gradient, 0.7, m.accent.r, m.accent.g, m.accent.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, m.base.r, m.base.g, m.base.b);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The text panel: dark and translucent, so the face's texts read over any material.
  draw::roundedRect(cr, 18, kArtY + kArtHeight + 12, kCardWidth - 36, kCardHeight - kArtY - kArtHeight - 30,
                    8);
  draw::setColor(cr, palette::charcoal.withAlpha(0.88));
  // Preserve keeps the path, so the stroke below follows the very shape just filled.
  cairo_fill_preserve(cr);
  draw::setColor(cr, m.accent);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The title plate.
  draw::roundedRect(cr, 22, 12, kCardWidth - 44, 32, 10);
  draw::setColor(cr, palette::charcoal.withAlpha(0.82));
  cairo_fill_preserve(cr);
  draw::setColor(cr, m.light.withAlpha(0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Bevels: a light inner edge at the window, dark and light rims outside.
  draw::roundedRect(cr, kArtX - 2, kArtY - 2, kArtWidth + 4, kArtHeight + 4, 7);
  // The outline lies 2 outside the window and the stroke reaches 1.5 to each side, so on the left
  // it covers 11.5 to 14.5 and stays off the window, which begins at 15.
  draw::setColor(cr, m.accent.darker(0.4));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cardOutline(cr, 2);
  draw::setColor(cr, m.accent.darker(0.5));
  // At inset 2 this stroke covers 0.5 to 3.5, so the edge of the canvas does not cut it.
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cardOutline(cr, 7);
  draw::setColor(cr, m.light.withAlpha(0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Texture of the material along the border.
  if (m.magic) {
    for (int i = 0; i < 26; ++i) {
      // The 26 glows stand 12 apart, from x = 9 to x = 309, along both the top and the bottom
      // edge.
      double t = i / 26.0, x = 9 + t * (kCardWidth - 18);
      for (double y : {6.0, kCardHeight - 8.0}) draw::glow(cr, x, y, 5, m.light.withAlpha(0.55));
    }
    for (double y = 60; y < kCardHeight - 20; y += 24)
      for (double x : {8.0, kCardWidth - 8.0}) draw::glow(cr, x, y, 6, m.light.withAlpha(0.5));
  } else if (material == "leaves") {
    for (int i = 0; i < 30; ++i) {
      // The first 15 leaves go down the left side and the rest down the right. The fmod restarts y
      // for the second half: i = 14 gives about 403, i = 15 gives 20 again.
      double t = i / 30.0, x = t < 0.5 ? 8 : kCardWidth - 8,
             y = 20 + std::fmod(t * 2, 1) * (kCardHeight - 40);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, rng.range(-1, 1));
      drawEmblem(cr, Emblem::Leaf, 0, 0, 16, m.light);
      cairo_restore(cr);
    }
  } else if (material == "wood" || material == "stone") {
    for (int i = 0; i < 40; ++i) {
      double y = rng.range(8, kCardHeight - 8);
      // Each scratch starts on one of the side strips, outside the art window that spans 15 to
      // 315.
      double x = rng.chance(0.5) ? rng.range(3, 13) : rng.range(kCardWidth - 13, kCardWidth - 3);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rng.range(-2, 2), y + rng.range(8, 20));
      draw::setColor(cr, m.accent.darker(0.3).withAlpha(0.6));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  } else {  // rivets on metal
    for (double y = 30; y < kCardHeight - 20; y += 40)
      for (double x : {8.5, kCardWidth - 8.5}) {
        cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
        draw::shade(cr, m.light, x - 3, y - 3, x + 3, y + 3, 0.8);
      }
  }
  // Corner jewels and a crest under the title.
  for (auto [x, y] : {std::pair{14.0, 14.0},
                      {kCardWidth - 14.0, 14.0},
                      {14.0, kCardHeight - 14.0},
                      {kCardWidth - 14.0, kCardHeight - 14.0}}) {
    draw::starPath(cr, x, y, 10, 4, 4);
    draw::shade(cr, m.light, x - 10, y - 10, x + 10, y + 10, 1);
  }
  // Size 18 around y = 280 spans 271 to 289, so the star bridges the gap between window and panel
  // and must be drawn after the panel it overlaps.
  drawEmblem(cr, Emblem::Star, kCardWidth / 2.0, kArtY + kArtHeight + 10, 18, m.light);
}

void paintCardBack(Canvas& canvas, const std::string& kind, const Text& text) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Rng rng = Rng::forName(kind);
  // A kind other than "collector" and "random" gets the brown field here and the sun emblem below;
  // a new kind needs a case in both places.
  Color field = kind == "collector" ? Color::hex(0x1e2a44)
                : kind == "random"  ? Color::hex(0x3a1a2a)
                                    : Color::hex(0x3b1e12);
  draw::fillVertical(cr, 0, 0, w, h, field.lighter(0.12), field.darker(0.4));
  draw::roundedRect(cr, 12, 12, w - 24, h - 24, 14);
  draw::setColor(cr, palette::gold);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  draw::roundedRect(cr, 22, 22, w - 44, h - 44, 10);
  draw::setColor(cr, palette::goldDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A diamond lattice over the field.
  cairo_save(cr);
  // The clip keeps the lattice inside the inner gold line; the restore lifts it again for the
  // medallion and title.
  draw::roundedRect(cr, 24, 24, w - 48, h - 48, 9);
  cairo_clip(cr);
  // Each step adds one falling and one rising 45 degree line. Starting at -h lets lines that begin
  // left of the card still cross it. All go into one path and are stroked once, so crossings do
  // not come out brighter.
  for (double d = -h; d < w + h; d += 26) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
    cairo_move_to(cr, d, h);
    cairo_line_to(cr, d + h, 0);
  }
  draw::setColor(cr, palette::gold.withAlpha(0.12));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  draw::glow(cr, w / 2, h / 2, w * 0.45, palette::goldLight.withAlpha(0.3));
  Emblem emblem = kind == "collector" ? Emblem::Cards : kind == "random" ? Emblem::Question : Emblem::Sun;
  cairo_arc(cr, w / 2, h / 2, w * 0.26, 0, 2 * M_PI);
  draw::shade(cr, field.darker(0.2), w * 0.3, h * 0.3, w * 0.7, h * 0.7, 0);
  cairo_arc(cr, w / 2, h / 2, w * 0.26, 0, 2 * M_PI);
  draw::setColor(cr, palette::gold);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  drawEmblem(cr, emblem, w / 2, h / 2, w * 0.32, palette::gold);
  TextStyle title{.face = Face::Serif, .size = 34, .fill = palette::goldLight, .maxLines = 1};
  text.draw(cr, "Quarvyn", title, 30, h * 0.08, w - 60, 50);
  draw::grain(canvas, rng, 0.03);
}

void paintDeckSide(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Rng rng = Rng::forName("deck_side");
  draw::fillVertical(cr, 0, 0, w, h, palette::parchment, palette::parchmentDark);
  for (double y = 1; y < h; y += 3) {  // the edges of stacked cards
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y + rng.range(-0.6, 0.6));
    // Shade and tilt vary from line to line, so each edge is stroked on its own.
    draw::setColor(cr, palette::walnut.withAlpha(rng.range(0.25, 0.55)));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // The bands come last to cover the card edges beneath them, and their gradients mirror each
  // other, brightest at the outer rims.
  draw::fillVertical(cr, 0, 0, w, h * 0.08, palette::gold, palette::goldDark);
  draw::fillVertical(cr, 0, h * 0.92, w, h * 0.08, palette::goldDark, palette::gold);
}

}  // namespace qv::artgen
