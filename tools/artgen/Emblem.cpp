/*
 * Draws small emblems as cairo paths, each in its own space of about -1 to 1 with y pointing down.
 * drawEmblem moves and scales the context to the wanted place, picks a painter from a table by the
 * emblem's number and restores the context afterwards. The painters build a path, fill or stroke
 * it and go on to the next part, so later parts cover earlier ones. They can set colours, line
 * widths and transforms freely, because the outer restore undoes them.
 */
#include "Emblem.h"

#include <cmath>
#include <iterator>

#include "Canvas.h"

namespace qv::artgen {

namespace {

// In emblem units, so it grows with the emblem: at size 18 a unit is 9 pixels and this makes 0.45.
constexpr double kOutline = 0.05;

// The shading spans the whole emblem rather than the single part, so the parts of one emblem share
// one light. Its coordinates follow the current transform, so a part filled while rotated has its
// shading rotated as well.
void fill(cairo_t* cr, const Color& color) {
  draw::shade(cr, color, -0.8, -1, 0.8, 1, kOutline);
}

void flame(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, 0, -1);
  cairo_curve_to(cr, 0.35, -0.55, 0.8, -0.2, 0.7, 0.35);
  cairo_curve_to(cr, 0.62, 0.8, 0.3, 0.98, 0, 0.98);
  cairo_curve_to(cr, -0.3, 0.98, -0.65, 0.8, -0.7, 0.35);
  cairo_curve_to(cr, -0.75, -0.05, -0.45, -0.3, -0.35, -0.6);
  cairo_curve_to(cr, -0.2, -0.35, -0.15, -0.3, -0.1, -0.2);
  cairo_curve_to(cr, -0.05, -0.5, -0.05, -0.75, 0, -1);
  cairo_close_path(cr);
  fill(cr, c);
  // The lighter core is a second path laid over the outer flame, shaded with no outline so it
  // seems to glow from within.
  cairo_move_to(cr, 0, -0.2);
  cairo_curve_to(cr, 0.3, 0.15, 0.4, 0.4, 0.35, 0.6);
  cairo_curve_to(cr, 0.3, 0.85, -0.3, 0.85, -0.35, 0.6);
  cairo_curve_to(cr, -0.4, 0.35, -0.2, 0.2, 0, -0.2);
  cairo_close_path(cr);
  draw::shade(cr, c.lighter(0.6), 0, -0.2, 0, 0.9, 0);
}

void bolt(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, 0.25, -1);
  cairo_line_to(cr, -0.55, 0.1);
  cairo_line_to(cr, -0.05, 0.1);
  cairo_line_to(cr, -0.3, 1);
  cairo_line_to(cr, 0.6, -0.2);
  cairo_line_to(cr, 0.1, -0.2);
  cairo_line_to(cr, 0.45, -1);
  cairo_close_path(cr);
  fill(cr, c);
}

void sun(cairo_t* cr, const Color& c) {
  draw::starPath(cr, 0, 0, 1, 0.62, 12);
  fill(cr, c);
  cairo_arc(cr, 0, 0, 0.5, 0, 2 * M_PI);
  draw::shade(cr, c.lighter(0.45), -0.5, -0.5, 0.5, 0.5, kOutline);
}

void leaf(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, 0, -1);
  cairo_curve_to(cr, 0.75, -0.6, 0.8, 0.3, 0.05, 0.85);
  cairo_curve_to(cr, -0.8, 0.3, -0.75, -0.6, 0, -1);
  cairo_close_path(cr);
  fill(cr, c);
  // The midrib and the six side veins gather in one path and are stroked together. For t = -0.5
  // the right vein runs from (0.02, -0.5) to (0.4, -0.75), and the left one starts 0.1 lower.
  cairo_move_to(cr, 0, -0.85);
  cairo_curve_to(cr, 0.05, -0.2, 0.05, 0.4, 0.0, 1);
  for (double t : {-0.5, -0.15, 0.2}) {
    cairo_move_to(cr, 0.02, t);
    cairo_line_to(cr, 0.4, t - 0.25);
    cairo_move_to(cr, 0.02, t + 0.1);
    cairo_line_to(cr, -0.38, t - 0.15);
  }
  draw::setColor(cr, c.darker(0.55));
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
}

void paw(cairo_t* cr, const Color& c) {
  draw::ellipse(cr, 0, 0.35, 0.55, 0.45);
  fill(cr, c);
  const double toes[4][2] = {{-0.62, -0.25}, {-0.24, -0.62}, {0.24, -0.62}, {0.62, -0.25}};
  for (auto& toe : toes) {
    cairo_arc(cr, toe[0], toe[1], 0.22, 0, 2 * M_PI);
    fill(cr, c);
  }
}

void arrow(cairo_t* cr, const Color& c) {
  cairo_save(cr);
  // The arrow is built pointing up; since y points down, a positive angle turns it clockwise, to
  // the upper right.
  cairo_rotate(cr, M_PI / 4);
  cairo_rectangle(cr, -0.06, -0.6, 0.12, 1.45);
  // Sixty percent wood brown keeps the shaft apart from the head while it still takes a hint of
  // the emblem's colour.
  fill(cr, c.mix(Color::hex(0x7a5430), 0.6));
  cairo_move_to(cr, 0, -1.05);
  cairo_line_to(cr, 0.25, -0.55);
  cairo_line_to(cr, -0.25, -0.55);
  cairo_close_path(cr);
  fill(cr, c);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 0, 0.55);
    cairo_line_to(cr, 0.28 * side, 0.75);
    cairo_line_to(cr, 0.28 * side, 1.0);
    cairo_line_to(cr, 0, 0.82);
    cairo_close_path(cr);
    fill(cr, c.lighter(0.3));
  }
  cairo_restore(cr);
}

// Shared by swords and dagger. The length is measured from the origin up to the tip; guard, grip
// and pommel stay at fixed places below, so a change of length moves only the point and its
// shoulders. The steel takes 15 percent of the emblem's colour, the guard and pommel all of it.
void blade(cairo_t* cr, const Color& c, double length) {
  cairo_move_to(cr, 0, -length);
  cairo_line_to(cr, 0.13, -length + 0.25);
  cairo_line_to(cr, 0.13, 0.35);
  cairo_line_to(cr, -0.13, 0.35);
  cairo_line_to(cr, -0.13, -length + 0.25);
  cairo_close_path(cr);
  fill(cr, Color::hex(0xcfd6dd).mix(c, 0.15));
  cairo_rectangle(cr, -0.38, 0.33, 0.76, 0.12);
  fill(cr, c);
  cairo_rectangle(cr, -0.07, 0.45, 0.14, 0.4);
  fill(cr, Color::hex(0x5a3a22));
  cairo_arc(cr, 0, 0.92, 0.1, 0, 2 * M_PI);
  fill(cr, c);
}

void swords(cairo_t* cr, const Color& c) {
  // Both swords turn about the origin, which lies on the blade, so they cross there. The one
  // leaning right is painted second and lies on top.
  for (double angle : {-M_PI / 4, M_PI / 4}) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
    blade(cr, c, 1.0);
    cairo_restore(cr);
  }
}

// Only adds the outline to the path, so the caller can fill it, shrink it or clip to it.
void shieldPath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.95);
  cairo_curve_to(cr, 0.35, -0.75, 0.6, -0.78, 0.82, -0.8);
  cairo_curve_to(cr, 0.85, 0.1, 0.6, 0.65, 0, 1);
  cairo_curve_to(cr, -0.6, 0.65, -0.85, 0.1, -0.82, -0.8);
  cairo_curve_to(cr, -0.6, -0.78, -0.35, -0.75, 0, -0.95);
  cairo_close_path(cr);
}

void shield(cairo_t* cr, const Color& c) {
  shieldPath(cr);
  fill(cr, c);
  cairo_save(cr);
  // Cairo transforms points as they are added, so the smaller shape stays in the path after the
  // restore, while the shading below is again measured in full emblem units.
  cairo_scale(cr, 0.7, 0.7);
  shieldPath(cr);
  cairo_restore(cr);
  // This gradient runs from upper right to lower left, against the sideways direction of the
  // rim's, which sets the inner field off from the rim.
  draw::shade(cr, c.darker(0.3), 0.5, -0.6, -0.5, 0.7, kOutline);
  cairo_move_to(cr, 0, -0.6);
  cairo_line_to(cr, 0, 0.65);
  cairo_move_to(cr, -0.5, -0.2);
  cairo_line_to(cr, 0.5, -0.2);
  draw::setColor(cr, palette::goldLight.withAlpha(0.9));
  cairo_set_line_width(cr, 0.1);
  cairo_stroke(cr);
}

void brokenShield(cairo_t* cr, const Color& c) {
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    // The left half moves left and up, the right half right and down, which opens a gap 0.16 wide.
    // The shift comes before clip and crack, so both move with their half.
    cairo_translate(cr, side * 0.08, side * 0.05);
    shieldPath(cr);
    // The clip gives the half its outer shape. The polygon below then only needs the crack on one
    // side and can run out to 1.2 on the others, beyond the shield. Both halves use the same crack
    // points, so their edges match.
    cairo_clip(cr);
    cairo_move_to(cr, 0, -1.2);
    cairo_line_to(cr, 0.1, -0.4);
    cairo_line_to(cr, -0.12, 0.0);
    cairo_line_to(cr, 0.08, 0.45);
    cairo_line_to(cr, -0.05, 1.2);
    cairo_line_to(cr, side * 1.2, 1.2);
    cairo_line_to(cr, side * 1.2, -1.2);
    cairo_close_path(cr);
    fill(cr, c);
    cairo_restore(cr);
  }
}

void dagger(cairo_t* cr, const Color& c) {
  cairo_save(cr);
  cairo_rotate(cr, M_PI / 5);
  blade(cr, c, 0.95);
  cairo_restore(cr);
}

void flask(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, -0.18, -0.95);
  cairo_line_to(cr, 0.18, -0.95);
  cairo_line_to(cr, 0.18, -0.4);
  cairo_curve_to(cr, 0.75, -0.2, 0.85, 0.55, 0.45, 0.85);
  cairo_curve_to(cr, 0.2, 1.0, -0.2, 1.0, -0.45, 0.85);
  cairo_curve_to(cr, -0.85, 0.55, -0.75, -0.2, -0.18, -0.4);
  cairo_close_path(cr);
  // The glass goes first, then the liquid over it, and the stopper last to cover the top of the
  // neck.
  fill(cr, Color::hex(0xbfd4de, 0.9));
  cairo_move_to(cr, -0.7, 0.25);
  cairo_curve_to(cr, -0.3, 0.15, 0.3, 0.35, 0.7, 0.25);
  cairo_curve_to(cr, 0.7, 0.6, 0.55, 0.8, 0.4, 0.86);
  cairo_curve_to(cr, 0.15, 0.97, -0.15, 0.97, -0.4, 0.86);
  cairo_curve_to(cr, -0.6, 0.78, -0.72, 0.55, -0.7, 0.25);
  cairo_close_path(cr);
  fill(cr, c);
  cairo_rectangle(cr, -0.24, -1.05, 0.48, 0.16);
  fill(cr, Color::hex(0x7a5430));
}

void crown(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, -0.85, 0.6);
  cairo_line_to(cr, -0.95, -0.45);
  cairo_line_to(cr, -0.45, 0.0);
  cairo_line_to(cr, 0, -0.75);
  cairo_line_to(cr, 0.45, 0.0);
  cairo_line_to(cr, 0.95, -0.45);
  cairo_line_to(cr, 0.85, 0.6);
  cairo_close_path(cr);
  fill(cr, c);
  cairo_rectangle(cr, -0.88, 0.6, 1.76, 0.25);
  fill(cr, c.darker(0.15));
  for (double x : {-0.95, 0.0, 0.95}) {
    // The exact test against 0 works because x comes straight from the list. Each jewel sits 0.03
    // above its peak: -0.78 over the middle one at -0.75, -0.48 over the outer ones at -0.45.
    cairo_arc(cr, x, x == 0 ? -0.78 : -0.48, 0.12, 0, 2 * M_PI);
    fill(cr, palette::danger.lighter(0.2));
  }
}

void whirl(cairo_t* cr, const Color& c) {
  for (int arm = 0; arm < 3; ++arm) {
    cairo_save(cr);
    // Three arms a third of a turn apart; the hub is drawn after them to cover the place where
    // they meet.
    cairo_rotate(cr, arm * 2 * M_PI / 3);
    cairo_move_to(cr, 0.05, 0);
    cairo_curve_to(cr, 0.3, -0.1, 0.9, -0.2, 0.95, -0.75);
    cairo_curve_to(cr, 0.6, -0.4, 0.3, -0.3, 0.12, 0.18);
    cairo_close_path(cr);
    fill(cr, c);
    cairo_restore(cr);
  }
  cairo_arc(cr, 0, 0, 0.18, 0, 2 * M_PI);
  fill(cr, c.lighter(0.4));
}

void skull(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, -0.7, -0.1);
  cairo_curve_to(cr, -0.8, -0.95, 0.8, -0.95, 0.7, -0.1);
  cairo_curve_to(cr, 0.68, 0.2, 0.5, 0.35, 0.42, 0.45);
  cairo_line_to(cr, 0.38, 0.85);
  cairo_line_to(cr, -0.38, 0.85);
  cairo_line_to(cr, -0.42, 0.45);
  cairo_curve_to(cr, -0.5, 0.35, -0.68, 0.2, -0.7, -0.1);
  cairo_close_path(cr);
  fill(cr, c);
  for (double side : {-1.0, 1.0}) {
    draw::ellipse(cr, side * 0.3, -0.1, 0.2, 0.24);
    draw::setColor(cr, palette::ink);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, 0.15);
  cairo_line_to(cr, 0.1, 0.35);
  cairo_line_to(cr, -0.1, 0.35);
  cairo_close_path(cr);
  // Nose and teeth set no colour of their own: they use the ink left from the eye sockets, so a
  // colour change in between would show in them.
  cairo_fill(cr);
  for (double x : {-0.2, 0.0, 0.2}) {
    cairo_move_to(cr, x, 0.6);
    cairo_line_to(cr, x, 0.85);
  }
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
}

void heart(cairo_t* cr, const Color& c) {
  // The outline starts and ends at the bottom point and passes the cleft at (0, -0.5); the left
  // and right curves mirror each other.
  cairo_move_to(cr, 0, 0.9);
  cairo_curve_to(cr, -0.5, 0.5, -1.0, 0.1, -0.95, -0.35);
  cairo_curve_to(cr, -0.9, -0.95, -0.2, -1.0, 0, -0.5);
  cairo_curve_to(cr, 0.2, -1.0, 0.9, -0.95, 0.95, -0.35);
  cairo_curve_to(cr, 1.0, 0.1, 0.5, 0.5, 0, 0.9);
  cairo_close_path(cr);
  fill(cr, c);
}

void cross(cairo_t* cr, const Color& c) {
  draw::roundedRect(cr, -0.28, -0.9, 0.56, 1.8, 0.12);
  draw::roundedRect(cr, -0.9, -0.28, 1.8, 0.56, 0.12);
  // The two bars overlap in one path. Under the even-odd rule their crossing would be left empty,
  // so the winding rule is set here whatever the caller had.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  fill(cr, c);
}

void drop(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, 0, -1);
  cairo_curve_to(cr, 0.3, -0.5, 0.75, -0.05, 0.7, 0.35);
  cairo_curve_to(cr, 0.65, 0.8, 0.3, 0.98, 0, 0.98);
  cairo_curve_to(cr, -0.3, 0.98, -0.65, 0.8, -0.7, 0.35);
  cairo_curve_to(cr, -0.75, -0.05, -0.3, -0.5, 0, -1);
  cairo_close_path(cr);
  fill(cr, c);
  // A half transparent white spot, placed off centre, gives the drop its gloss.
  cairo_arc(cr, -0.25, 0.35, 0.15, 0, 2 * M_PI);
  draw::setColor(cr, Color{1, 1, 1, 0.55});
  cairo_fill(cr);
}

void hourglass(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, -0.6, -0.8);
  cairo_line_to(cr, 0.6, -0.8);
  cairo_curve_to(cr, 0.6, -0.3, 0.1, -0.1, 0.1, 0);
  cairo_curve_to(cr, 0.1, 0.1, 0.6, 0.3, 0.6, 0.8);
  cairo_line_to(cr, -0.6, 0.8);
  cairo_curve_to(cr, -0.6, 0.3, -0.1, 0.1, -0.1, 0);
  cairo_curve_to(cr, -0.1, -0.1, -0.6, -0.3, -0.6, -0.8);
  cairo_close_path(cr);
  fill(cr, Color::hex(0xd8e4ea, 0.85));
  cairo_move_to(cr, -0.45, 0.75);
  cairo_curve_to(cr, -0.3, 0.4, 0.3, 0.4, 0.45, 0.75);
  cairo_close_path(cr);
  fill(cr, c);
  // The caps start where the glass ends, at -0.8 and 0.8, and cover its open looking edges.
  for (double y : {-0.95, 0.8}) {
    draw::roundedRect(cr, -0.75, y, 1.5, 0.15, 0.05);
    fill(cr, Color::hex(0x7a5430));
  }
}

void lock(cairo_t* cr, const Color& c) {
  // With y pointing down, the angles from pi to 2 pi give the upper half of the circle. Its ends
  // at y = -0.25 disappear behind the body, which starts at -0.3 and is drawn afterwards.
  cairo_arc(cr, 0, -0.25, 0.45, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, 0.18);
  draw::setColor(cr, palette::iron);
  cairo_stroke(cr);
  draw::roundedRect(cr, -0.7, -0.3, 1.4, 1.15, 0.15);
  fill(cr, c);
  cairo_arc(cr, 0, 0.15, 0.14, 0, 2 * M_PI);
  cairo_move_to(cr, -0.06, 0.2);
  cairo_line_to(cr, -0.1, 0.55);
  cairo_line_to(cr, 0.1, 0.55);
  cairo_line_to(cr, 0.06, 0.2);
  draw::setColor(cr, palette::ink);
  cairo_fill(cr);
}

// Draws one card around its own centre, so the angle turns it in place before it is moved to x, y.
// The colour fills only the picture field; the card itself is parchment.
void cardShape(cairo_t* cr, const Color& c, double x, double y, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  draw::roundedRect(cr, -0.42, -0.6, 0.84, 1.2, 0.1);
  fill(cr, palette::parchment);
  draw::roundedRect(cr, -0.32, -0.5, 0.64, 0.55, 0.05);
  fill(cr, c);
  cairo_restore(cr);
}

void card(cairo_t* cr, const Color& c) {
  cardShape(cr, c, 0, 0.1, 0);
}

void cards(cairo_t* cr, const Color& c) {
  // The cards are painted from left to right, each over the one before, and grow brighter towards
  // the front. The outer two lean about 20 degrees away from the middle.
  cardShape(cr, c.darker(0.2), -0.35, 0.2, -0.35);
  cardShape(cr, c.darker(0.1), 0, 0.05, 0);
  cardShape(cr, c, 0.35, 0.2, 0.35);
}

void hand(cairo_t* cr, const Color& c) {
  for (int i = 0; i < 4; ++i) {
    // The fingers stand at -0.5, -0.17, 0.16 and 0.49, and the first and last begin 0.25 lower.
    // The palm is painted afterwards and hides their lower ends.
    double x = -0.5 + i * 0.33;
    draw::roundedRect(cr, x - 0.13, -0.85 + (i == 0 || i == 3 ? 0.25 : 0), 0.26, 1.0, 0.13);
    fill(cr, c);
  }
  draw::roundedRect(cr, -0.65, -0.1, 1.2, 0.95, 0.3);
  fill(cr, c);
  cairo_save(cr);
  cairo_translate(cr, 0.6, 0.15);
  cairo_rotate(cr, -0.6);
  draw::roundedRect(cr, -0.14, -0.5, 0.28, 0.8, 0.14);
  // Restoring before the fill keeps the tilted thumb in the path but shades it in the same
  // direction as the rest of the hand.
  cairo_restore(cr);
  fill(cr, c);
}

void eye(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, -1, 0);
  cairo_curve_to(cr, -0.5, -0.7, 0.5, -0.7, 1, 0);
  cairo_curve_to(cr, 0.5, 0.7, -0.5, 0.7, -1, 0);
  cairo_close_path(cr);
  fill(cr, palette::parchment);
  cairo_arc(cr, 0, 0, 0.38, 0, 2 * M_PI);
  fill(cr, c);
  cairo_arc(cr, 0, 0, 0.16, 0, 2 * M_PI);
  draw::setColor(cr, palette::ink);
  cairo_fill(cr);
}

void star(cairo_t* cr, const Color& c) {
  draw::starPath(cr, 0, 0.05, 1, 0.42, 5);
  fill(cr, c);
}

void scroll(cairo_t* cr, const Color& c) {
  draw::roundedRect(cr, -0.6, -0.75, 1.2, 1.5, 0.08);
  fill(cr, palette::parchment);
  // The rollers are wider than the sheet and are painted over its top and bottom edges.
  for (double y : {-0.85, 0.7}) {
    draw::roundedRect(cr, -0.8, y, 1.6, 0.18, 0.09);
    fill(cr, c);
  }
  for (double y : {-0.4, -0.15, 0.1, 0.35}) {
    cairo_move_to(cr, -0.4, y);
    cairo_line_to(cr, 0.4, y);
  }
  draw::setColor(cr, palette::walnut.withAlpha(0.7));
  cairo_set_line_width(cr, 0.07);
  cairo_stroke(cr);
}

void bug(cairo_t* cr, const Color& c) {
  // The legs are drawn first, from the middle line outwards, so the body hides their inner ends
  // and only the outer parts show.
  for (double y : {-0.3, 0.1, 0.5})
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, side * 0.85, y - 0.2);
    }
  draw::setColor(cr, palette::ink);
  cairo_set_line_width(cr, 0.08);
  cairo_stroke(cr);
  draw::ellipse(cr, 0, 0.15, 0.5, 0.7);
  fill(cr, c);
  cairo_arc(cr, 0, -0.65, 0.28, 0, 2 * M_PI);
  fill(cr, c.darker(0.3));
  cairo_move_to(cr, 0, -0.5);
  cairo_line_to(cr, 0, 0.8);
  draw::setColor(cr, palette::ink);
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
}

void burst(cairo_t* cr, const Color& c) {
  draw::starPath(cr, 0, 0, 1, 0.45, 9, 0.2);
  fill(cr, c);
  // The smaller star leaves out the turn given to the outer one, so the points of the two do not
  // line up.
  draw::starPath(cr, 0, 0, 0.55, 0.25, 9);
  fill(cr, c.lighter(0.5));
}

void helmet(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, -0.7, 0.8);
  cairo_line_to(cr, -0.75, -0.1);
  cairo_curve_to(cr, -0.75, -0.9, 0.75, -0.9, 0.75, -0.1);
  cairo_line_to(cr, 0.7, 0.8);
  // The outline turns inward here and rises to 0.1, which leaves the opening for the face below
  // the visor slit.
  cairo_line_to(cr, 0.2, 0.8);
  cairo_line_to(cr, 0.12, 0.1);
  cairo_line_to(cr, -0.12, 0.1);
  cairo_line_to(cr, -0.2, 0.8);
  cairo_close_path(cr);
  fill(cr, c);
  cairo_rectangle(cr, -0.6, -0.12, 1.2, 0.12);
  draw::setColor(cr, palette::ink.withAlpha(0.8));
  cairo_fill(cr);
}

void lotus(cairo_t* cr, const Color& c) {
  for (double angle : {-1.1, -0.55, 0.0, 0.55, 1.1}) {
    cairo_save(cr);
    // All petals grow from the same root at (0, 0.55), which is why the move comes before the
    // turn. The upright one reaches up to -0.7.
    cairo_translate(cr, 0, 0.55);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.35, -0.4, 0.25, -1.0, 0, -1.25);
    cairo_curve_to(cr, -0.25, -1.0, -0.35, -0.4, 0, 0);
    cairo_close_path(cr);
    // As with the thumb of the hand, restoring first gives every petal the same unturned shading.
    // Petals are filled from left to right, so those on the right lie over the lighter middle one.
    cairo_restore(cr);
    fill(cr, angle == 0 ? c.lighter(0.3) : c);
  }
}

void trophy(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, -0.6, -0.85);
  cairo_line_to(cr, 0.6, -0.85);
  cairo_curve_to(cr, 0.6, -0.1, 0.3, 0.2, 0.1, 0.25);
  cairo_line_to(cr, 0.1, 0.55);
  cairo_line_to(cr, 0.4, 0.7);
  cairo_line_to(cr, 0.4, 0.9);
  cairo_line_to(cr, -0.4, 0.9);
  cairo_line_to(cr, -0.4, 0.7);
  cairo_line_to(cr, -0.1, 0.55);
  cairo_line_to(cr, -0.1, 0.25);
  cairo_curve_to(cr, -0.3, 0.2, -0.6, -0.1, -0.6, -0.85);
  cairo_close_path(cr);
  fill(cr, c);
  for (double side : {-1.0, 1.0}) {
    // The handles are whole rings drawn after the cup, so their inner halves run across its sides.
    cairo_arc(cr, side * 0.62, -0.5, 0.25, 0, 2 * M_PI);
    draw::setColor(cr, c.darker(0.3));
    cairo_set_line_width(cr, 0.1);
    cairo_stroke(cr);
  }
}

void bubble(cairo_t* cr, const Color& c) {
  draw::roundedRect(cr, -0.9, -0.75, 1.8, 1.2, 0.35);
  cairo_move_to(cr, -0.4, 0.4);
  cairo_line_to(cr, -0.6, 0.9);
  cairo_line_to(cr, 0.0, 0.42);
  cairo_close_path(cr);
  fill(cr, c);
  for (double x : {-0.45, 0.0, 0.45}) {
    cairo_arc(cr, x, -0.15, 0.11, 0, 2 * M_PI);
    draw::setColor(cr, palette::ink.withAlpha(0.8));
    cairo_fill(cr);
  }
}

void axe(cairo_t* cr, const Color& c) {
  cairo_save(cr);
  // Thirty degrees clockwise, for handle and blade together. The handle keeps its brown, and the
  // emblem's colour only tints the steel by a fifth.
  cairo_rotate(cr, M_PI / 6);
  cairo_rectangle(cr, -0.07, -0.9, 0.14, 1.85);
  fill(cr, Color::hex(0x6b4526));
  cairo_move_to(cr, 0.05, -0.8);
  cairo_curve_to(cr, 0.5, -0.9, 0.85, -0.7, 0.85, -0.55);
  cairo_curve_to(cr, 0.75, -0.2, 0.75, 0.05, 0.85, 0.25);
  cairo_curve_to(cr, 0.55, 0.2, 0.3, 0.0, 0.05, -0.1);
  cairo_close_path(cr);
  fill(cr, Color::hex(0xbfc6cc).mix(c, 0.2));
  cairo_restore(cr);
}

void question(cairo_t* cr, const Color& c) {
  // The hook starts a little above the left end of the circle, passes over the top and stops at
  // the lower right, near (0.26, 0.01). The curve goes on from that point down to the stem's end.
  cairo_arc(cr, 0, -0.35, 0.45, M_PI * 1.05, M_PI * 2.3);
  cairo_curve_to(cr, 0.1, 0.05, 0.0, 0.15, 0.0, 0.4);
  cairo_set_line_width(cr, 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  draw::setColor(cr, c);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0.78, 0.14, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void moon(cairo_t* cr, const Color& c) {
  cairo_arc(cr, 0, 0, 0.9, 0, 2 * M_PI);
  // Without a new sub-path cairo would join the two arcs with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0.4, -0.25, 0.75, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fill(cr, c);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void tree(cairo_t* cr, const Color& c) {
  cairo_rectangle(cr, -0.12, 0.2, 0.24, 0.75);
  fill(cr, Color::hex(0x5a3a22));
  for (int tier = 0; tier < 3; ++tier) {
    // Each tier starts 0.38 lower and is 0.2 wider to each side. The tops lie at -1, -0.62 and
    // -0.24 and the feet at -0.35, 0.03 and 0.41, so a lower tier covers the foot of the one
    // above, and the last also covers the top of the trunk.
    double top = -1 + tier * 0.38, width = 0.45 + tier * 0.2;
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, width, top + 0.65);
    cairo_line_to(cr, -width, top + 0.65);
    cairo_close_path(cr);
    fill(cr, c);
  }
}

void tower(cairo_t* cr, const Color& c) {
  cairo_move_to(cr, -0.45, 0.95);
  cairo_line_to(cr, -0.38, -0.5);
  for (int i = 0; i < 4; ++i) {
    double x = -0.45 + i * 0.3;
    cairo_line_to(cr, x, -0.5);
    cairo_line_to(cr, x, -0.8);
    cairo_line_to(cr, x + 0.15, -0.8);
    cairo_line_to(cr, x + 0.15, -0.5);
  }
  cairo_line_to(cr, 0.45, -0.5);
  cairo_line_to(cr, 0.45, 0.95);
  cairo_close_path(cr);
  fill(cr, c);
  draw::roundedRect(cr, -0.14, 0.45, 0.28, 0.5, 0.14);
  draw::setColor(cr, palette::ink.withAlpha(0.85));
  cairo_fill(cr);
}

// The painters in the order of the Emblem enumeration.
using Drawer = void (*)(cairo_t*, const Color&);
// Indexed by the number of the enumerator, so a new emblem needs its painter at the same position.
// This is not the order of the functions above: brokenShield, for example, stands after bubble.
constexpr Drawer kDrawers[] = {
    flame, bolt,  sun,    leaf,  paw,       arrow,  swords,       shield, dagger,   flask, crown, whirl,
    skull, heart, cross,  drop,  hourglass, lock,   card,         cards,  hand,     eye,   star,  scroll,
    bug,   burst, helmet, lotus, trophy,    bubble, brokenShield, axe,    question, moon,  tree,  tower,
};
// Checks the count alone, so two swapped painters would still compile. It counts up to Tower and
// therefore holds only while Tower is the last enumerator.
static_assert(std::size(kDrawers) == static_cast<std::size_t>(Emblem::Tower) + 1);

}  // namespace

// The size is the full width of the emblem, hence the scale by half of it: size 18 at (165, 280)
// maps -1 to 1 onto 271 to 289 in y. It must not be zero, since cairo puts a context with such a
// scale into an error state and draws nothing more. The emblem must be a listed enumerator, as the
// table lookup has no check.
void drawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double size, const Color& color) {
  cairo_save(cr);
  // The path is not part of what cairo_save keeps. Any path left by the caller is dropped here,
  // otherwise painters that open with an arc would draw a line to it from the old point.
  cairo_new_path(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 2, size / 2);
  kDrawers[static_cast<std::size_t>(emblem)](cr, color);
  cairo_restore(cr);
}

}  // namespace qv::artgen
