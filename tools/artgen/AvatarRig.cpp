/*
 * Turns a character name into body measurements and colours, and paints the bare body from them
 * with cairo. rigFor picks one row of a small table of builds and derives the joints from it,
 * outfitColors shifts that row's colours for the higher sets, and drawFigure reads the finished
 * rig without changing it. Painting goes back to front, so later parts cover the joins of earlier
 * ones. Body parts are laid out as a path and handed to draw::shade, which paints them and leaves
 * the path empty for the next part.
 */
#include "AvatarRig.h"

#include <cmath>
#include <cstdint>

#include "Canvas.h"

namespace qv::artgen {

namespace {

// What sets the characters apart: build, colouring and outfit colours.
struct CharacterLook {
  const char* character;
  // Copied to the rig as it stands; the lookup goes by character, not by this.
  const char* code;
  // Half widths count from the centre line in canvas units, so a shoulderHalf of 48 spans 152 to
  // 248 around x = 200. headR is the vertical radius of the head.
  double shoulderHalf, waistHalf, hipHalf, headR;
  std::uint32_t skin, hair, eyes;
  bool pointedEars, tusks, female;
  std::uint32_t primary, secondary, trim;
};

// The first row is also the fallback of rigFor, so it must stay first. Values are matched to the
// struct's fields by position.
constexpr CharacterLook kLooks[] = {
    {"human_knight", "male_human_knight", 48, 31, 36, 28, 0xe0b08a, 0x6b4526, 0x3f5f8f, false, false, false,
     0x8c9096, 0x2c4f8f, 0xd4a940},
    {"elf_archer", "female_elf_archer", 40, 24, 34, 27, 0xe9c9a6, 0xe8d48a, 0x3f9b4a, true, false, true,
     0x3f6b35, 0x7a5430, 0xc9b27a},
    {"elf_keeper", "female_elf_keeper", 38, 23, 33, 27, 0xdcc0a8, 0xd8dde8, 0x6f8fd8, true, false, true,
     0x4a2f6e, 0x2f6660, 0xd4a940},
    {"human_rogue", "male_human_rouge", 44, 29, 34, 28, 0xd6a47e, 0x2a1a10, 0x4a3a22, false, false, false,
     0x2a2428, 0x7c2a22, 0x9aa0a6},
    {"orc_warrior", "male_orc_warrior", 58, 40, 42, 31, 0x6f8f45, 0x1c1a14, 0xe0a020, false, true, false,
     0x5a4a3a, 0x7a2a1a, 0xa8a8a0},
};

}  // namespace

AvatarRig rigFor(const std::string& character) {
  const CharacterLook* look = &kLooks[0];  // an unknown name gets the knight
  // The loop does not stop at a hit, so of two rows with the same name the later one would win.
  for (const auto& candidate : kLooks)
    if (character == candidate.character) look = &candidate;
  AvatarRig rig{};
  rig.character = look->character;
  rig.code = look->code;
  rig.cx = 200;
  // A standing figure from the top of the head (about 40) to the soles (about 388).
  double headR = look->headR, shoulderHalf = look->shoulderHalf;
  rig.headRx = headR * 0.86;
  rig.headRy = headR;
  // Adding the radius puts the top of the head at y = 40 whatever its size. The joints down to the
  // knees hang from headY: for the knight, headR 28 gives headY 68, neckY 102, shoulderY 118,
  // waistY 206, hipY 232 and kneeY 310.
  rig.headY = 40 + headR;
  rig.neckY = rig.headY + headR + 6;
  rig.shoulderY = rig.neckY + 16;
  rig.shoulderHalf = shoulderHalf;
  rig.chestY = rig.shoulderY + 38;
  rig.waistY = rig.shoulderY + 88;
  rig.waistHalf = look->waistHalf;
  rig.hipY = rig.waistY + 26;
  rig.hipHalf = look->hipHalf;
  rig.legHalf = look->hipHalf * 0.46;
  rig.kneeY = rig.hipY + 78;
  // Ankles and soles are fixed, so all characters stand on one ground line and the shin takes up
  // the difference: 60 units for the knight, 54 for the orc with its larger head.
  rig.ankleY = 370;
  rig.footY = 388;
  rig.armWidth = shoulderHalf * 0.36;
  // Left means the smaller x on the canvas, not the figure's own left. The knight's left elbow
  // lands at (138, 180) and the hand at (126, 240), well outside the hip edge at 164.
  rig.leftElbow = {rig.cx - shoulderHalf - 14, rig.shoulderY + 62};
  rig.rightElbow = {rig.cx + shoulderHalf + 14, rig.shoulderY + 62};
  rig.leftHand = {rig.cx - shoulderHalf - 26, rig.hipY + 8};
  rig.rightHand = {rig.cx + shoulderHalf + 26, rig.hipY + 8};
  rig.skin = Color::hex(look->skin);
  rig.hair = Color::hex(look->hair);
  rig.eyes = Color::hex(look->eyes);
  rig.pointedEars = look->pointedEars;
  rig.tusks = look->tusks;
  rig.female = look->female;
  rig.primary = Color::hex(look->primary);
  rig.secondary = Color::hex(look->secondary);
  rig.trim = Color::hex(look->trim);
  return rig;
}

void outfitColors(const AvatarRig& rig, const std::string& set, Color& primary, Color& secondary,
                  Color& trim) {
  // Assigned first, so set1 and any unrecognised set name end up with the rig's own colours.
  primary = rig.primary;
  secondary = rig.secondary;
  trim = rig.trim;
  if (set == "set2") {
    // Set 2 swaps the roles: its main colour is built from the rig's secondary one and the other
    // way round. Reading from rig, not from the output parameters, keeps the second step from
    // using an overwritten value.
    primary = rig.secondary.mix(Color::hex(0x6c7f86), 0.35);
    secondary = rig.primary.lighter(0.15);
    trim = Color::hex(0xc0c8d0);
  } else if (set == "set3") {
    primary = rig.primary.darker(0.35).mix(Color::hex(0x3a0d20), 0.25);
    secondary = rig.secondary.mix(palette::gold, 0.3);
    trim = palette::gold;
  }
}

// A straight limb is the bent one with its joint at the midpoint and the mean width there: widths
// 20 and 10 give 15 in the middle.
void drawLimb(cairo_t* cr, Point a, Point b, double widthA, double widthB, const Color& color) {
  drawLimb(cr, a, {(a.x + b.x) / 2, (a.y + b.y) / 2}, b, widthA, (widthA + widthB) / 2, widthB, color);
}

void drawLimb(cairo_t* cr, Point a, Point b, Point c, double widthA, double widthB, double widthC,
              const Color& color) {
  // A vector of length 1 at right angles to the segment. The floor of 1e-9 avoids dividing by zero
  // when both points coincide; the normal is then (0, 0).
  auto normal = [](Point from, Point to) {
    double dx = to.x - from.x, dy = to.y - from.y, length = std::max(1e-9, std::hypot(dx, dy));
    return Point{-dy / length, dx / length};
  };
  Point na = normal(a, b), nc = normal(b, c);
  // The mean normal gives both segments the same pair of edge points at the joint. It is not
  // scaled back to length 1, so the limb narrows there as the bend grows, to about 0.71 of widthB
  // at a right angle.
  Point nb = {(na.x + nc.x) / 2, (na.y + nc.y) / 2};
  // One outline around the whole limb, so no seam shows at the joint.
  cairo_new_path(cr);
  cairo_move_to(cr, a.x + na.x * widthA / 2, a.y + na.y * widthA / 2);
  cairo_line_to(cr, b.x + nb.x * widthB / 2, b.y + nb.y * widthB / 2);
  cairo_line_to(cr, c.x + nc.x * widthC / 2, c.y + nc.y * widthC / 2);
  double angleC = std::atan2(nc.y, nc.x);
  cairo_arc(cr, c.x, c.y, widthC / 2, angleC, angleC + M_PI);
  cairo_line_to(cr, b.x - nb.x * widthB / 2, b.y - nb.y * widthB / 2);
  cairo_line_to(cr, a.x - na.x * widthA / 2, a.y - na.y * widthA / 2);
  double angleA = std::atan2(-na.y, -na.x);
  cairo_arc(cr, a.x, a.y, widthA / 2, angleA, angleA + M_PI);
  cairo_close_path(cr);
  // The gradient runs left to right around a and holds its end colours beyond that. The knight's
  // right arm shades from x 221 to 261, so the hand at 274 is fully dark, while the left hand at
  // 126 is fully light.
  draw::shade(cr, color, a.x - widthA, a.y, a.x + widthA, a.y, 1.5);
}

void drawFigure(cairo_t* cr, const AvatarRig& rig) {
  const double cx = rig.cx;
  Color skin = rig.skin;
  // Legs.
  for (double side : {-1.0, 1.0}) {
    Point hip{cx + side * rig.legHalf, rig.hipY};
    Point knee{cx + side * (rig.legHalf + 4), rig.kneeY};
    Point ankle{cx + side * (rig.legHalf + 6), rig.ankleY};
    // The thigh is 1.9 legHalf wide and centred legHalf from the middle, so the two legs almost
    // touch: for the knight, 31.5 wide at 16.6 from the centre line.
    drawLimb(cr, hip, knee, ankle, rig.legHalf * 1.9, rig.legHalf * 1.3, rig.legHalf * 0.9, skin);
  }
  // Arms behind the torso's edge.
  for (double side : {-1.0, 1.0}) {
    Point shoulder{cx + side * (rig.shoulderHalf - rig.armWidth * 0.4), rig.shoulderY + 8};
    Point elbow = side < 0 ? rig.leftElbow : rig.rightElbow;
    Point hand = side < 0 ? rig.leftHand : rig.rightHand;
    drawLimb(cr, shoulder, elbow, hand, rig.armWidth * 1.15, rig.armWidth * 0.9, rig.armWidth * 0.7, skin);
    cairo_arc(cr, hand.x, hand.y + 6, rig.armWidth * 0.48, 0, 2 * M_PI);
    draw::shade(cr, skin, hand.x - 8, hand.y, hand.x + 8, hand.y + 12, 1.5);
  }
  // Torso.
  cairo_move_to(cr, cx - rig.shoulderHalf, rig.shoulderY);
  cairo_curve_to(cr, cx - rig.shoulderHalf * 0.5, rig.shoulderY - 10, cx + rig.shoulderHalf * 0.5,
                 rig.shoulderY - 10, cx + rig.shoulderHalf, rig.shoulderY);
  cairo_curve_to(cr, cx + rig.shoulderHalf, rig.chestY, cx + rig.waistHalf, rig.waistY - 20,
                 cx + rig.waistHalf, rig.waistY);
  cairo_line_to(cr, cx + rig.hipHalf, rig.hipY);
  cairo_line_to(cr, cx - rig.hipHalf, rig.hipY);
  cairo_line_to(cr, cx - rig.waistHalf, rig.waistY);
  cairo_curve_to(cr, cx - rig.waistHalf, rig.waistY - 20, cx - rig.shoulderHalf, rig.chestY,
                 cx - rig.shoulderHalf, rig.shoulderY);
  cairo_close_path(cr);
  draw::shade(cr, skin, cx - rig.shoulderHalf, rig.shoulderY, cx + rig.shoulderHalf, rig.hipY, 1.5);
  // A plain wrap at the hips.
  cairo_move_to(cr, cx - rig.hipHalf - 2, rig.hipY - 12);
  cairo_line_to(cr, cx + rig.hipHalf + 2, rig.hipY - 12);
  cairo_line_to(cr, cx + rig.hipHalf, rig.hipY + 22);
  cairo_line_to(cr, cx - rig.hipHalf, rig.hipY + 22);
  cairo_close_path(cr);
  draw::shade(cr, Color::hex(0x4a3a2c), cx - rig.hipHalf, rig.hipY, cx + rig.hipHalf, rig.hipY + 20, 1.5);
  // Neck and head.
  cairo_rectangle(cr, cx - rig.headRx * 0.42, rig.headY + rig.headRy * 0.6, rig.headRx * 0.84,
                  rig.shoulderY - rig.headY - rig.headRy * 0.5);
  // The neck starts under the head and ends slightly below shoulderY, on top of the torso. An
  // outline of 0 keeps a line from showing across the chest.
  draw::shade(cr, skin.darker(0.1), cx - 10, 0, cx + 10, 0, 0);
  // Ears come before the head so that its ellipse covers their inner edges.
  if (rig.pointedEars) {
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, cx + side * rig.headRx * 0.85, rig.headY - 4);
      cairo_line_to(cr, cx + side * (rig.headRx + 20), rig.headY - 22);
      cairo_line_to(cr, cx + side * rig.headRx * 0.9, rig.headY + 10);
      cairo_close_path(cr);
      draw::shade(cr, skin, cx, rig.headY - 20, cx, rig.headY + 10, 1.5);
    }
  }
  draw::ellipse(cr, cx, rig.headY, rig.headRx, rig.headRy);
  draw::shade(cr, skin, cx - rig.headRx, rig.headY - rig.headRy, cx + rig.headRx, rig.headY + rig.headRy,
              1.5);
  // Face: brows, eyes, mouth.
  for (double side : {-1.0, 1.0}) {
    double ex = cx + side * rig.headRx * 0.38, ey = rig.headY - rig.headRy * 0.05;
    draw::ellipse(cr, ex, ey, 5.5, 3.4);
    draw::setColor(cr, Color::hex(0xf4efe6));
    cairo_fill(cr);
    cairo_arc(cr, ex, ey, 2.6, 0, 2 * M_PI);
    draw::setColor(cr, rig.eyes);
    cairo_fill(cr);
    // The first point is the brow's inner end. Normally it sits 2 higher than the outer end; with
    // tusks it drops to ey - 6 while the outer end rises to ey - 9, which makes a scowl.
    cairo_move_to(cr, ex - side * 7, ey - 9 + (rig.tusks ? 3 : 0));
    cairo_line_to(cr, ex + side * 7, ey - 7 - (rig.tusks ? 2 : 0));
    draw::setColor(cr, rig.hair.darker(0.3));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - 2, rig.headY + 2);
  cairo_line_to(cr, cx - 4, rig.headY + rig.headRy * 0.35);
  cairo_line_to(cr, cx + 2, rig.headY + rig.headRy * 0.37);
  draw::setColor(cr, skin.darker(0.35));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 8, rig.headY + rig.headRy * 0.58);
  cairo_curve_to(cr, cx - 3, rig.headY + rig.headRy * 0.64, cx + 3, rig.headY + rig.headRy * 0.64, cx + 8,
                 rig.headY + rig.headRy * 0.58);
  draw::setColor(cr, skin.darker(0.45).mix(palette::danger, 0.2));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (rig.tusks) {
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, cx + side * 9, rig.headY + rig.headRy * 0.62);
      cairo_line_to(cr, cx + side * 13, rig.headY + rig.headRy * 0.32);
      cairo_line_to(cr, cx + side * 15, rig.headY + rig.headRy * 0.62);
      cairo_close_path(cr);
      draw::shade(cr, Color::hex(0xeee6cc), cx, rig.headY, cx, rig.headY + 20, 1);
    }
  }
}

}  // namespace qv::artgen
