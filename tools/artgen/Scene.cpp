/*
 * Paints landscapes, interiors, table surfaces and the world map with cairo, placing things mostly
 * by fractions of the canvas so that a painter can serve several sizes. For a landscape,
 * sceneThemeFor turns a name into colours and switches, and paintLandscape reads them; a caller
 * may change fields in between. Layers go down from back to front, so the order of the calls
 * decides what covers what. Random detail comes from the caller's Rng, and a draw added, removed
 * or moved changes the random detail that follows it.
 */
#include "Scene.h"

#include <cmath>

#include "Emblem.h"
#include "Text.h"

namespace qv::artgen {

namespace {

bool has(const std::string& name, const char* word) {
  return name.find(word) != std::string::npos;
}

// Draws a tree whose foot stands at baseY. The trunk is filled first so that the foliage covers
// its upper part.
void pine(cairo_t* cr, double x, double baseY, double height, const Color& color) {
  cairo_rectangle(cr, x - height * 0.03, baseY - height * 0.2, height * 0.06, height * 0.2);
  draw::setColor(cr, color.darker(0.3));
  cairo_fill(cr);
  for (int tier = 0; tier < 3; ++tier) {
    // For height 100 the tiers start 100, 75 and 50 above the foot and end 55, 30 and 5 above it,
    // with half widths of 18, 26 and 34. They overlap, and the last 5 units show bare trunk.
    double top = baseY - height + tier * height * 0.25, width = height * (0.18 + tier * 0.08);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + width, top + height * 0.45);
    cairo_line_to(cr, x - width, top + height * 0.45);
    cairo_close_path(cr);
  }
  // The three triangles are one path wound the same way, so cairo's default winding rule fills
  // their overlaps as a single shape.
  draw::setColor(cr, color);
  cairo_fill(cr);
}

// Gathers wall, towers, battlements and spire into one path and fills it once as a flat
// silhouette. The tip rises 2.2 times size above baseY.
void keep(cairo_t* cr, double x, double baseY, double size, const Color& color) {
  cairo_rectangle(cr, x - size * 0.9, baseY - size * 0.7, size * 1.8, size * 0.7);
  // The towers start at -0.9 and 0.55 and are 0.35 wide, so their outer sides are flush with the
  // wall's edges at -0.9 and 0.9. The third battlement ends at 0.34, just inside its tower.
  for (double tx : {-0.9, 0.55}) {
    cairo_rectangle(cr, x + tx * size, baseY - size * 1.3, size * 0.35, size * 1.3);
    for (int i = 0; i < 3; ++i)
      cairo_rectangle(cr, x + tx * size + i * size * 0.13, baseY - size * 1.4, size * 0.08, size * 0.1);
  }
  cairo_rectangle(cr, x - size * 0.2, baseY - size * 1.7, size * 0.4, size * 1.7);
  cairo_move_to(cr, x - size * 0.28, baseY - size * 1.7);
  cairo_line_to(cr, x, baseY - size * 2.2);
  cairo_line_to(cr, x + size * 0.28, baseY - size * 1.7);
  cairo_close_path(cr);
  draw::setColor(cr, color);
  cairo_fill(cr);
  // The side windows sit in the two towers at 0.95 of size; the one at exactly 0.0 belongs to the
  // taller middle tower and is set higher, at 1.2.
  for (double wx : {-0.75, 0.68, 0.0}) {  // lit windows
    draw::glow(cr, x + wx * size, baseY - size * (wx == 0 ? 1.2 : 0.95), size * 0.12,
               Color::hex(0xffc060, 0.9));
  }
}

}  // namespace

// Words are looked for anywhere in the name and the first matching branch wins, so "orc_hunt" gets
// the orc colours and not the forest. A name with none of the words gets the castle theme at the
// end.
SceneTheme sceneThemeFor(const std::string& name) {
  SceneTheme t;
  if (has(name, "orc") || has(name, "siege") || has(name, "blood")) {
    t = {Color::hex(0x2a0a06), Color::hex(0xb0481e), Color::hex(0x5a2418), Color::hex(0x3a140c),
         Color::hex(0x1c0906), Color::hex(0xffb050), Color::hex(0xffa040)};
    // Changes to single fields must follow the braced assignment, which replaces the whole theme
    // and puts the fields it does not list back to their defaults.
    t.lightY = 0.45;
    t.lightSize = 0.16;
    t.castle = has(name, "siege");
  } else if (has(name, "keeper")) {
    t = {Color::hex(0x120a22), Color::hex(0x5a4a8a), Color::hex(0x2e2a50), Color::hex(0x1a1834),
         Color::hex(0x0b0a18), Color::hex(0xe8e0ff), Color::hex(0xc8b8ff)};
    t.trees = 10;
    t.fog = true;
  } else if (has(name, "elf") || has(name, "archer") || has(name, "hunt") || has(name, "field")) {
    t = {Color::hex(0x0c1a24), Color::hex(0x4a7a6a), Color::hex(0x2a4a40), Color::hex(0x16302a),
         Color::hex(0x0a1812), Color::hex(0xe8f8d8), Color::hex(0xd8ffb0)};
    t.trees = 14;
    t.fog = true;
    t.lightX = 0.25;
  } else if (has(name, "rogue") || has(name, "bounty") || has(name, "tales")) {
    t = {Color::hex(0x070912), Color::hex(0x2a3050), Color::hex(0x222640), Color::hex(0x14172a),
         Color::hex(0x090a12), Color::hex(0xdde4ff), Color::hex(0xb8c8ff)};
    t.castle = true;
    t.lightSize = 0.08;
  } else {
    t = {Color::hex(0x141a2c), Color::hex(0x8a6a4a), Color::hex(0x4a4a5a), Color::hex(0x2a2a36),
         Color::hex(0x141418), Color::hex(0xfff0c8), Color::hex(0xffe8b0)};
    t.castle = true;
    t.trees = 5;
  }
  return t;
}

void paintLandscape(Canvas& canvas, Rng& rng, const SceneTheme& theme) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  draw::fillVertical(cr, 0, 0, w, h * 0.75, theme.skyTop, theme.skyBottom);
  // Starts one pixel higher than the sky ends, so that rounding leaves no seam. At a height of 320
  // the sky ends at 240 and this part runs from 239 to 320.
  draw::fillVertical(cr, 0, h * 0.75 - 1, w, h * 0.25 + 1, theme.skyBottom, theme.near);
  // The radius follows the shorter side, so a wide canvas does not inflate the light: 1280 by 800
  // with the default 0.12 gives 96 pixels.
  double lx = w * theme.lightX, ly = h * theme.lightY, lr = std::min(w, h) * theme.lightSize;
  draw::glow(cr, lx, ly, lr * 5, theme.light.withAlpha(0.35));
  cairo_arc(cr, lx, ly, lr, 0, 2 * M_PI);
  draw::setColor(cr, theme.light);
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i) {  // faint stars or dust high in the sky
    cairo_arc(cr, rng.uniform() * w, rng.uniform() * h * 0.45, rng.range(0.4, 1.3) * w / 500, 0, 2 * M_PI);
    draw::setColor(cr, theme.light.withAlpha(rng.range(0.2, 0.7)));
    cairo_fill(cr);
  }
  draw::ridge(cr, rng, w, h * 0.62, h * 0.1, 1.0, theme.far);
  // The keep takes the far ridge's level as its ground and is drawn before the middle ridge, which
  // therefore lies in front of it. Its random place is drawn only when there is a castle, so
  // switching the castle changes the ridges after it too.
  if (theme.castle) keep(cr, w * rng.range(0.55, 0.8), h * 0.62, h * 0.1, theme.mid.darker(0.2));
  draw::ridge(cr, rng, w, h * 0.74, h * 0.07, 0.6, theme.mid);
  // The haze goes between the middle and near ridges: it veils what is already painted and leaves
  // the near ridge and the pines clear.
  if (theme.fog)
    draw::fillVertical(cr, 0, h * 0.6, w, h * 0.2, theme.skyBottom.withAlpha(0),
                       theme.skyBottom.withAlpha(0.45));
  draw::ridge(cr, rng, w, h * 0.88, h * 0.05, 0.4, theme.near);
  for (int i = 0; i < theme.trees; ++i) {
    double x = rng.uniform() * w;
    // The feet lie between 0.86 and 0.92 of the height, around the near ridge's level of 0.88. The
    // slightly lighter colour sets the pines off from that ridge.
    pine(cr, x, h * (0.86 + rng.range(0, 0.06)), h * rng.range(0.14, 0.3), theme.near.lighter(0.04));
  }
  // The size floor of 1.2 takes over below a width of 360, where w / 300 would give smaller
  // specks.
  draw::motes(cr, rng, 0, h * 0.3, w, h * 0.65, 16, theme.motes.withAlpha(0.8), std::max(1.2, w / 300));
}

// Draws the wall, then its openings or beams, then the lights, and darkens the floor and edges
// last. Both variants share the light positions and the final shading.
void paintInterior(Canvas& canvas, Rng& rng, bool crypt) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Color wall = crypt ? Color::hex(0x1e2426) : Color::hex(0x3a2416);
  Color light = crypt ? Color::hex(0x7fe0c0) : Color::hex(0xffb050);
  draw::fillVertical(cr, 0, 0, w, h, wall.darker(0.5), wall);
  if (crypt) {  // stone blocks and arches
    for (double y = 0; y < h; y += h / 14) {
      // Odd rows shift left by half a block. At a width of 1280 a block is about 107 wide and the
      // shift about 53; starting at -offset fills the left edge.
      double offset = std::fmod(y / (h / 14), 2) * w / 24;
      for (double x = -offset; x < w; x += w / 12) {
        draw::roundedRect(cr, x + 2, y + 2, w / 12 - 4, h / 14 - 4, 3);
        draw::setColor(cr, wall.lighter(rng.range(0.0, 0.08)));
        cairo_fill(cr);
      }
    }
    for (int i = 0; i < 3; ++i) {
      double cx = w * (0.2 + i * 0.3);
      // With y pointing down, the arc from pi to 2 pi runs over the top from left to right, and
      // the lines then carry the opening down to the floor.
      cairo_arc(cr, cx, h * 0.45, w * 0.11, M_PI, 2 * M_PI);
      cairo_line_to(cr, cx + w * 0.11, h);
      cairo_line_to(cr, cx - w * 0.11, h);
      cairo_close_path(cr);
      draw::setColor(cr, Color::hex(0x070a0b, 0.9));
      cairo_fill(cr);
    }
  } else {  // planks and beams
    for (double x = 0; x < w; x += w / 16) {
      cairo_rectangle(cr, x, 0, w / 16 - 3, h);
      draw::setColor(cr, wall.lighter(rng.range(0.0, 0.1)));
      cairo_fill(cr);
    }
    for (double y : {0.12, 0.55}) {
      cairo_rectangle(cr, 0, h * y, w, h * 0.05);
      draw::setColor(cr, Color::hex(0x1c1008));
      cairo_fill(cr);
    }
  }
  for (int i = 0; i < 4; ++i) {  // torches or lanterns
    double x = w * (0.12 + i * 0.25), y = h * (crypt ? 0.3 : 0.35);
    draw::glow(cr, x, y, h * 0.35, light.withAlpha(0.35));
    draw::glow(cr, x, y, h * 0.05, light.lighter(0.5));
  }
  draw::fillVertical(cr, 0, h * 0.7, w, h * 0.3, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.8});
  draw::motes(cr, rng, 0, 0, w, h, 24, light.withAlpha(0.6), w / 500);
  draw::vignette(canvas, 0.7);
}

// Lays six planks from top to bottom, each with its own tone and grain. Grain that dips below a
// plank is covered by the next plank's fill.
void paintTableTop(Canvas& canvas, Rng& rng, bool light) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Color base = light ? Color::hex(0xb89868) : Color::hex(0x4a2c18);
  int planks = 6;
  for (int p = 0; p < planks; ++p) {
    double y = p * h / planks;
    Color plank = base.lighter(rng.range(-0.05, 0.08));
    draw::fillVertical(cr, 0, y, w, h / planks, plank.lighter(0.05), plank.darker(0.12));
    for (int g = 0; g < 26; ++g) {  // grain
      double gy = y + rng.uniform() * h / planks, amp = rng.range(1, 4), phase = rng.range(0, 6.28);
      cairo_move_to(cr, 0, gy);
      // The factor 9 gives about 1.4 waves across the board. Steps of 16 end exactly at the right
      // edge for widths such as 1024 or 320.
      for (double x = 0; x <= w; x += 16) cairo_line_to(cr, x, gy + amp * std::sin(x / w * 9 + phase));
      draw::setColor(cr, plank.darker(rng.range(0.15, 0.35)).withAlpha(0.35));
      cairo_set_line_width(cr, rng.range(0.6, 2.0));
      cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, y, w, 2);
    draw::setColor(cr, Color{0, 0, 0, 0.55});
    cairo_fill(cr);
  }
  // A worn playing area in the middle: a faint rune circle.
  cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.3, 0, 2 * M_PI);
  draw::setColor(cr, (light ? palette::walnut : palette::goldDark).withAlpha(0.25));
  cairo_set_line_width(cr, std::min(w, h) * 0.008);
  cairo_stroke(cr);
  draw::grain(canvas, rng, 0.04);
  draw::vignette(canvas, 0.45);
}

void paintTableSide(Canvas& canvas, Rng& rng, bool light) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Color base = light ? Color::hex(0x9a7a50) : Color::hex(0x3a2212);
  draw::fillVertical(cr, 0, 0, w, h, base.lighter(0.15), base.darker(0.35));
  // At a width of 1024 the panels are 128 wide, each with a groove at its left edge and a stud 64
  // further on.
  for (double x = 0; x < w; x += w / 8) {
    cairo_rectangle(cr, x, h * 0.2, 3, h * 0.6);
    draw::setColor(cr, base.darker(0.5).withAlpha(0.5));
    cairo_fill(cr);
    cairo_arc(cr, x + w / 16, h / 2, h * 0.08, 0, 2 * M_PI);
    draw::setColor(cr, palette::bronze);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 0, w, h * 0.12);
  draw::setColor(cr, palette::goldDark.withAlpha(0.8));
  cairo_fill(cr);
  draw::grain(canvas, rng, 0.05);
}

void paintWorldMap(Canvas& canvas, Rng& rng, const Text& text) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  draw::fillVertical(cr, 0, 0, w, h, palette::parchment, palette::parchmentDark);
  // Sea around a continent outline.
  cairo_rectangle(cr, 0, 0, w, h);
  draw::setColor(cr, Color::hex(0x6f8f98, 0.35));
  cairo_fill(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 48; ++i) {
    // The sine gives the coast three broad bulges and the random part roughens it. The radius
    // stays between 0.275 and 0.445, so the land ends inside the canvas.
    double a = i * 2 * M_PI / 48, r = 0.36 + 0.06 * std::sin(a * 3 + 1) + rng.range(-0.025, 0.025);
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as the move
    // that starts the outline.
    cairo_line_to(cr, w * (0.5 + r * std::cos(a) * 1.05), h * (0.5 + r * std::sin(a) * 0.95));
  }
  cairo_close_path(cr);
  draw::setColor(cr, palette::parchment);
  // Keeps the path, because the coast line is stroked along the same outline.
  cairo_fill_preserve(cr);
  draw::setColor(cr, palette::walnut);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Forests west, mountains north, wastes south-east.
  for (int i = 0; i < 40; ++i)
    drawEmblem(cr, Emblem::Tree, w * rng.range(0.22, 0.42), h * rng.range(0.35, 0.7), w * 0.025,
               Color::hex(0x3f6b35));
  for (int i = 0; i < 14; ++i) {
    double x = w * rng.range(0.4, 0.7), y = h * rng.range(0.2, 0.35), s = w * 0.03;
    cairo_move_to(cr, x - s, y + s * 0.6);
    cairo_line_to(cr, x, y - s * 0.6);
    cairo_line_to(cr, x + s, y + s * 0.6);
    cairo_close_path(cr);
    draw::shade(cr, Color::hex(0x8a7a66), x - s, y - s, x + s, y + s, 1.5);
  }
  drawEmblem(cr, Emblem::Tower, w * 0.52, h * 0.52, w * 0.05, palette::walnut);
  drawEmblem(cr, Emblem::Skull, w * 0.7, h * 0.66, w * 0.04, palette::danger.darker(0.2));
  drawEmblem(cr, Emblem::Leaf, w * 0.3, h * 0.5, w * 0.04, Color::hex(0x2f5a2a));
  TextStyle label{.face = Face::Serif,
                  .size = h * 0.07,
                  .fill = palette::walnutDark,
                  .outline = palette::parchment,
                  .outlineWidth = 2,
                  .shadow = false};
  text.draw(cr, "Quarvyn", label, w * 0.3, h * 0.04, w * 0.4, h * 0.1);
  // A compass rose.
  draw::starPath(cr, w * 0.88, h * 0.82, w * 0.06, w * 0.015, 4);
  draw::shade(cr, palette::goldDark, w * 0.82, h * 0.76, w * 0.94, h * 0.88, 1.5);
  // Grain and vignette come last so that they lie over land, emblems and lettering alike.
  draw::grain(canvas, rng, 0.05);
  draw::vignette(canvas, 0.5);
}

}  // namespace qv::artgen
