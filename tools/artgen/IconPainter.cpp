/*
 * Draws round card icons and ribboned medals, choosing symbol and colour by name from fixed
 * tables. Both painters work from back to front on the canvas's cairo context: a medallion first,
 * then the emblem on it, with ribbon tails under the medal and a small marker over some card
 * icons. Sizes are mostly fractions of the canvas width, and the height is not consulted, so the
 * canvas is expected to be square. A name not in the tables gets a star on or in gold instead of
 * an error.
 */
#include "IconPainter.h"

#include <cmath>
#include <map>

#include "Emblem.h"

namespace qv::artgen {

namespace {

struct IconLook {
  Emblem emblem;
  Color color;
};

// The table is built on the first call and only read afterwards. A new icon needs an entry here,
// and a branch in cardAction() if it should carry a marker.
IconLook iconLook(const std::string& name) {
  static const std::map<std::string, IconLook> looks = {
      {"broken_shield_icon", {Emblem::BrokenShield, Color::hex(0x9aa4ae)}},
      {"calmness_icon", {Emblem::Lotus, Color::hex(0x6fc8c0)}},
      {"collect_all_icon", {Emblem::Cards, palette::gold}},
      {"dismiss_icon", {Emblem::Card, palette::danger}},
      {"dmg_icon", {Emblem::Burst, Color::hex(0xe04a2a)}},
      {"draw_icon", {Emblem::Card, palette::magic}},
      {"ep_icon", {Emblem::Bolt, Color::hex(0x5fa8ff)}},
      {"equip_icon", {Emblem::Helmet, palette::iron}},
      {"hand_icon", {Emblem::Hand, Color::hex(0xe0b08a)}},
      {"heal_icon", {Emblem::Cross, Color::hex(0x5fc06a)}},
      {"hp_icon", {Emblem::Heart, Color::hex(0xd8342a)}},
      {"lock_deck", {Emblem::Lock, palette::gold}},
      {"play_cards_icon", {Emblem::Card, palette::heal}},
      {"shield_icon", {Emblem::Shield, Color::hex(0x4f7fc0)}},
      {"skull_icon", {Emblem::Skull, Color::hex(0xe8e0c8)}},
      {"time_icon", {Emblem::Hourglass, palette::gold}},
  };
  auto it = looks.find(name);
  return it == looks.end() ? IconLook{Emblem::Star, palette::gold} : it->second;
}

// A marker drawn over some card icons: what happens to the card.
void cardAction(cairo_t* cr, const std::string& name, double cx, double cy, double size) {
  cairo_save(cr);
  // Moves the origin to the lower right of the centre and makes half of size the unit. On a 100
  // pixel icon, size is 50, so the origin lands at 61 and a unit is 25 pixels: the cross of
  // dismiss_icon spans 53.5 to 68.5.
  cairo_translate(cr, cx + size * 0.22, cy + size * 0.22);
  cairo_scale(cr, size / 2, size / 2);
  if (name == "dismiss_icon") {
    cairo_move_to(cr, -0.3, -0.3);
    cairo_line_to(cr, 0.3, 0.3);
    cairo_move_to(cr, 0.3, -0.3);
    cairo_line_to(cr, -0.3, 0.3);
  } else if (name == "draw_icon") {
    cairo_move_to(cr, 0, 0.35);
    cairo_line_to(cr, 0, -0.3);
    cairo_move_to(cr, -0.22, -0.1);
    cairo_line_to(cr, 0, -0.32);
    cairo_line_to(cr, 0.22, -0.1);
  } else if (name == "play_cards_icon") {
    cairo_move_to(cr, -0.2, -0.28);
    cairo_line_to(cr, 0.3, 0);
    cairo_line_to(cr, -0.2, 0.28);
    cairo_close_path(cr);
  } else {
    // Names without a marker leave here, and the state saved above has to be restored on this way
    // out too.
    cairo_restore(cr);
    return;
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The same path is stroked twice, wide and dark, then narrow and light, which leaves a dark
  // outline. Widths are in the scaled unit: 0.22 is 5.5 pixels when the unit is 25. The first
  // stroke must preserve the path or the second would have nothing to draw.
  cairo_set_line_width(cr, 0.22);
  draw::setColor(cr, palette::ink);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.11);
  draw::setColor(cr, palette::goldLight);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void medallion(cairo_t* cr, double cx, double cy, double radius, const Color& rim, const Color& field) {
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  draw::shade(cr, rim, cx - radius, cy - radius, cx + radius, cy + radius, radius * 0.05);
  cairo_arc(cr, cx, cy, radius * 0.8, 0, 2 * M_PI);
  // The bright centre sits up and left of the middle, by about 0.42 of the radius in all. That is
  // inside the outer circle of 0.8, so the gradient covers the whole field.
  cairo_pattern_t* gradient =
      cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.3, 0, cx, cy, radius * 0.8);
  Color light = field.lighter(0.3), dark = field.darker(0.5);
  cairo_pattern_add_color_stop_rgb(gradient, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this one is released here.
  cairo_pattern_destroy(gradient);
  // cairo_fill() used up the path, so the circle is laid again for its edge.
  cairo_arc(cr, cx, cy, radius * 0.8, 0, 2 * M_PI);
  draw::setColor(cr, rim.darker(0.5));
  cairo_set_line_width(cr, radius * 0.04);
  cairo_stroke(cr);
}

}  // namespace

void paintCardIcon(Canvas& canvas, const std::string& name) {
  cairo_t* cr = canvas.cr();
  double s = canvas.width(), c = s / 2;
  IconLook look = iconLook(name);
  medallion(cr, c, c, s * 0.46, palette::bronze, palette::charcoal);
  // At 100 pixels the emblem is 58 wide, inside a field 73.6 across.
  drawEmblem(cr, look.emblem, c, c, s * 0.58, look.color);
  cardAction(cr, name, c, c, s * 0.5);
}

void paintBadge(Canvas& canvas, const std::string& name) {
  cairo_t* cr = canvas.cr();
  double s = canvas.width(), c = s / 2;
  static const std::map<std::string, std::pair<Emblem, Color>> looks = {
      {"beta_master", {Emblem::Crown, palette::gold}},
      {"beta_slayer", {Emblem::Swords, palette::danger}},
      {"beta_tester", {Emblem::Flask, palette::heal}},
      {"beta_veteran", {Emblem::Shield, palette::magic}},
      {"bug_inspector", {Emblem::Bug, Color::hex(0x8a6a3f)}},
      {"damage_dealer", {Emblem::Burst, Color::hex(0xe05a2a)}},
      {"translator", {Emblem::Scroll, palette::bronze}},
  };
  auto it = looks.find(name);
  auto [emblem, field] = it == looks.end() ? std::pair{Emblem::Star, palette::gold} : it->second;
  // Ribbon tails behind the medal.
  for (double side : {-1.0, 1.0}) {
    // side mirrors the tail. At 100 pixels the left one starts at x 42, runs down to 18, has its
    // notch at (28, 88) and returns to 56, so the two tails cross behind the medal.
    cairo_move_to(cr, c + side * s * 0.08, c);
    cairo_line_to(cr, c + side * s * 0.32, s * 0.96);
    cairo_line_to(cr, c + side * s * 0.22, s * 0.88);
    cairo_line_to(cr, c + side * s * 0.14, s * 0.98);
    cairo_line_to(cr, c - side * s * 0.06, c);
    cairo_close_path(cr);
    draw::shade(cr, field.darker(0.1), c - s * 0.3, c, c + s * 0.3, s, 1.5);
  }
  // Raised above the middle to leave room for the tails: at 100 pixels the medal covers y 5 to 85,
  // while the tails reach 98.
  medallion(cr, c, c * 0.9, s * 0.4, palette::gold, field.darker(0.35));
  draw::starPath(cr, c, c * 0.9, s * 0.42, s * 0.36, 16);
  draw::setColor(cr, palette::goldLight.withAlpha(0.35));
  // A fixed width, unlike the edge line in medallion(), which grows with the radius.
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Field and emblem are a darker and a lighter shade of one table colour, which keeps them apart.
  drawEmblem(cr, emblem, c, c * 0.9, s * 0.42, field.lighter(0.35));
}

}  // namespace qv::artgen
