/*
 * Draws the clothing, gear and ornaments of an avatar with cairo, one named layer per call.
 * drawLayer() resolves the set name into an Outfit, looks the layer name up in layerTable() and
 * runs the drawer found there, which takes its positions from the AvatarRig so that the pieces
 * meet on the same body. Several names share one drawer, which then tells them apart by the layer
 * string. layerDepth() reads the stacking depth from the same table; drawLayer() does not sort, so
 * the order of the calls decides what covers what.
 */
#include "AvatarLayer.h"

#include <cmath>
#include <functional>
#include <map>

#include "Canvas.h"
#include "Emblem.h"

namespace qv::artgen {

namespace {

// The three colours come from outfitColors(). The set number also changes shapes and details, such
// as the cape's length, the helm's crest and the star on the pauldrons.
struct Outfit {
  Color primary, secondary, trim;
  int set;  // 1 to 3
};

// Leaves a closed outline as the current path and paints nothing; the caller fills it.
// cairo_move_to starts a new sub-path without clearing older ones, so an earlier path that was not
// yet painted would be painted along with this one.
void poly(cairo_t* cr, std::initializer_list<Point> points) {
  bool first = true;
  for (auto p : points) {
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

// Paints the path the caller has just built. The box is not the shape: it is handed to draw::shade
// with the colour, and callers often pass rough numbers instead of the outline's exact bounds.
void fillBox(cairo_t* cr, const Color& c, double x0, double y0, double x1, double y1) {
  draw::shade(cr, c, x0, y0, x1, y1, 2);
}

// cairo_stroke also clears the path, so the next shape starts from an empty one.
void trimLine(cairo_t* cr, const Outfit& o, double width = 3) {
  draw::setColor(cr, o.trim);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// One six-point outline serves two garments. The upper one runs from the shoulders in to the waist
// and out to the hips. For "shirt_bottom" the third and sixth points drop to the hem line: with
// hipHalf 30 the edge goes out to 40 at the hem and back to 33 along the same line, which leaves a
// plain flared trapezoid.
void tunic(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  bool lower = layer == "shirt_bottom";
  double cx = r.cx, top = lower ? r.waistY - 4 : r.shoulderY - 4, bottom = lower ? r.hipY + 40 : r.hipY + 6;
  double topHalf = lower ? r.waistHalf + 4 : r.shoulderHalf + 3;
  poly(cr, {{cx - topHalf, top},
            {cx + topHalf, top},
            {cx + (lower ? r.hipHalf + 10 : r.waistHalf + 4), lower ? bottom : r.waistY},
            {cx + r.hipHalf + 3, bottom},
            {cx - r.hipHalf - 3, bottom},
            {cx - (lower ? r.hipHalf + 10 : r.waistHalf + 4), lower ? bottom : r.waistY}});
  fillBox(cr, lower ? o.secondary : o.primary, cx - topHalf, top, cx + topHalf, bottom);
  if (!lower) {  // neckline and a seam down the front
    cairo_move_to(cr, cx - 14, top + 2);
    cairo_line_to(cr, cx, top + 22);
    cairo_line_to(cr, cx + 14, top + 2);
    draw::setColor(cr, r.skin);
    cairo_fill(cr);
    cairo_move_to(cr, cx, top + 22);
    cairo_line_to(cr, cx, bottom - 4);
    trimLine(cr, o, 2.5);
  }
}

// Each leg spreads a little on its way down. With legHalf 20 the hip, knee and ankle lie 20, 24
// and 26 from the centre, and the widths shrink from 42 to 30 to 22.
void trousers(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  for (double side : {-1.0, 1.0})
    drawLimb(cr, {r.cx + side * r.legHalf, r.hipY - 4}, {r.cx + side * (r.legHalf + 4), r.kneeY},
             {r.cx + side * (r.legHalf + 6), r.ankleY - 8}, r.legHalf * 2.1, r.legHalf * 1.5, r.legHalf * 1.1,
             o.secondary.darker(0.15));
}

void boots(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  for (double side : {-1.0, 1.0}) {
    // The same offset of legHalf + 6 at which the trousers end, so the boot sits on the leg's
    // lower end.
    double x = r.cx + side * (r.legHalf + 6), w = r.legHalf * 1.3;
    poly(cr, {{x - w * 0.6, r.kneeY + 24},
              {x + w * 0.6, r.kneeY + 24},
              {x + w * 0.55, r.footY - 12},
              {x + side * w * 1.1 + w * 0.3 * side, r.footY},
              {x - w * 0.6, r.footY}});
    fillBox(cr, o.secondary.mix(palette::walnut, 0.5), x - w, r.kneeY, x + w, r.footY);
    // The cuff line runs 6 below the boot's upper edge.
    cairo_move_to(cr, x - w * 0.6, r.kneeY + 30);
    cairo_line_to(cr, x + w * 0.6, r.kneeY + 30);
    trimLine(cr, o, 4);
  }
}

void skirt(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  bool back = layer.ends_with("_back");
  double grow = back ? 10 : 0, cx = r.cx;
  int plates = back ? 1 : 3;
  for (int i = 0; i < plates; ++i) {
    // Three plates sit at -0.7, 0 and 0.7 of hipHalf. With hipHalf 40 they span -48 to -8, -20 to
    // 20 and 8 to 48 at the top, so neighbours overlap by 12 and leave no gap. The single back
    // plate needs its own case, since (i - 1) would push it to the left.
    double t = plates == 1 ? 0 : (i - 1) * (r.hipHalf * 0.7);
    poly(cr, {{cx + t - r.hipHalf * 0.5 - grow, r.hipY - 6},
              {cx + t + r.hipHalf * 0.5 + grow, r.hipY - 6},
              {cx + t + r.hipHalf * 0.55 + grow * 1.5, r.hipY + 46 + grow},
              {cx + t - r.hipHalf * 0.55 - grow * 1.5, r.hipY + 46 + grow}});
    fillBox(cr, back ? o.primary.darker(0.3) : o.primary.mix(palette::iron, o.set == 2 ? 0.4 : 0.1), cx - 30,
            r.hipY, cx + 30, r.hipY + 46);
  }
}

void belt(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  double y = r.waistY + 4;
  // Reaches 8 past the waist on both sides, which is 4 more than the upper tunic's edge there.
  draw::roundedRect(cr, r.cx - r.waistHalf - 8, y - 7, 2 * r.waistHalf + 16, 14, 3);
  // Both x values are 0, so this box carries a height but no width.
  fillBox(cr, palette::walnut.mix(o.secondary, 0.3), 0, y - 7, 0, y + 7);
  draw::roundedRect(cr, r.cx - 9, y - 9, 18, 18, 3);
  fillBox(cr, o.trim, r.cx - 9, y - 9, r.cx + 9, y + 9);
}

void chestStrap(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  poly(cr, {{r.cx - r.shoulderHalf + 6, r.shoulderY - 2},
            {r.cx - r.shoulderHalf + 22, r.shoulderY - 4},
            {r.cx + r.waistHalf + 6, r.waistY - 2},
            {r.cx + r.waistHalf - 10, r.waistY + 4}});
  fillBox(cr, palette::walnut.mix(o.secondary, 0.2), r.cx - 40, r.shoulderY, r.cx + 40, r.waistY);
  // t runs from the shoulder end at 0 toward the waist end at 1. The offset of 14 is the middle of
  // the strap's upper edge, which spans 6 to 22 from the shoulder point.
  for (double t : {0.3, 0.6}) {
    double x = r.cx - r.shoulderHalf + 14 + t * (r.shoulderHalf + r.waistHalf - 8);
    double y = r.shoulderY + t * (r.waistY - r.shoulderY);
    cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
    fillBox(cr, o.trim, x - 3, y - 3, x + 3, y + 3);
  }
}

// The outline is built in a space scaled to the pauldron's size, where the upper half is a plain
// unit arc from the left over the top to the right, and two curves close it below.
void pauldronAt(cairo_t* cr, const AvatarRig& r, const Outfit& o, double side) {
  double x = r.cx + side * (r.shoulderHalf - 4), y = r.shoulderY + 4, w = r.shoulderHalf * 0.62;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w, w * 0.75);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_curve_to(cr, 1, 0.6, 0.4, 0.9, 0, 0.9);
  cairo_curve_to(cr, -0.4, 0.9, -1, 0.6, -1, 0);
  cairo_restore(cr);
  fillBox(cr, o.primary.mix(palette::iron, 0.5), x - w, y - w, x + w, y + w);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w * 0.8, w * 0.6);
  cairo_arc(cr, 0, 0.1, 1, M_PI * 1.1, M_PI * 1.9);
  cairo_restore(cr);
  trimLine(cr, o, 3);
  if (o.set == 3) drawEmblem(cr, Emblem::Star, x, y - w * 0.2, w * 0.55, o.trim);
}

// "shoulders" and "protectors" are a pair; "shoulder" and "shoulder_left" the left one only.
void pauldrons(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  if (layer != "shoulder_right") pauldronAt(cr, r, o, -1);
  if (layer == "shoulders" || layer == "protectors" || layer == "shoulder_right") pauldronAt(cr, r, o, 1);
}

void gloves(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  for (double side : {-1.0, 1.0}) {
    Point elbow = side < 0 ? r.leftElbow : r.rightElbow, hand = side < 0 ? r.leftHand : r.rightHand;
    // The glove starts 35 percent of the way from elbow to hand. An elbow at (100, 200) and a hand
    // at (80, 260) give (93, 221).
    Point mid{elbow.x + (hand.x - elbow.x) * 0.35, elbow.y + (hand.y - elbow.y) * 0.35};
    drawLimb(cr, mid, hand, r.armWidth * 1.0, r.armWidth * 0.85, o.secondary.mix(palette::walnut, 0.4));
    cairo_arc(cr, hand.x, hand.y + 6, r.armWidth * 0.55, 0, 2 * M_PI);
    fillBox(cr, o.secondary.mix(palette::walnut, 0.5), hand.x - 8, hand.y, hand.x + 8, hand.y + 14);
  }
}

// Covers the upper arm down to the elbow, while the gloves start further down the forearm; the
// stretch between is left to whatever was drawn before.
void sleeves(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  for (double side : {-1.0, 1.0}) {
    Point shoulder{r.cx + side * (r.shoulderHalf - r.armWidth * 0.4), r.shoulderY + 8};
    drawLimb(cr, shoulder, side < 0 ? r.leftElbow : r.rightElbow, r.armWidth * 1.3, r.armWidth * 1.05,
             o.primary.lighter(0.08));
  }
}

// Worn on the left arm, 60 percent of the way from elbow to hand. That lies within the glove's
// stretch, so its depth of 28 puts it above the gloves at 27.
void bracelet(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  Point e = r.leftElbow, h = r.leftHand;
  Point at{e.x + (h.x - e.x) * 0.6, e.y + (h.y - e.y) * 0.6};
  draw::roundedRect(cr, at.x - r.armWidth * 0.55, at.y - 5, r.armWidth * 1.1, 10, 3);
  fillBox(cr, o.trim, at.x - 8, at.y - 5, at.x + 8, at.y + 5);
}

// The outline runs across the shoulders, down the right side, back along the hem and up the left
// side. Set 1 gets a short cape that ends 40 below the knee; the others reach almost to the ankle.
void cape(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  double cx = r.cx, top = r.shoulderY - 6, bottom = o.set == 1 ? r.kneeY + 40 : r.ankleY - 6;
  cairo_move_to(cr, cx - r.shoulderHalf + 4, top);
  cairo_line_to(cr, cx + r.shoulderHalf - 4, top);
  cairo_curve_to(cr, cx + r.shoulderHalf + 30, r.waistY, cx + r.shoulderHalf + 44, bottom - 40,
                 cx + r.shoulderHalf + 38, bottom);
  // Counts down because the path arrives at the right end of the hem and has to go left; counting
  // up would make the outline cross itself. Odd points are 10 higher, which gives the teeth.
  for (int i = 5; i >= 0; --i) {  // a ragged hem
    double x = cx - r.shoulderHalf - 38 + i * (2 * r.shoulderHalf + 76) / 6;
    cairo_line_to(cr, x + 14, bottom - (i % 2 ? 10 : 0));
  }
  cairo_curve_to(cr, cx - r.shoulderHalf - 44, bottom - 40, cx - r.shoulderHalf - 30, r.waistY,
                 cx - r.shoulderHalf + 4, top);
  cairo_close_path(cr);
  fillBox(cr, o.secondary.darker(0.15), cx - 80, top, cx + 80, bottom);
}

void collar(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  bool fur = layer == "fur";
  double cx = r.cx, y = r.shoulderY;
  cairo_move_to(cr, cx - r.shoulderHalf - 6, y + 10);
  cairo_curve_to(cr, cx - r.shoulderHalf, y - 22, cx + r.shoulderHalf, y - 22, cx + r.shoulderHalf + 6,
                 y + 10);
  cairo_curve_to(cr, cx + r.shoulderHalf * 0.6, y + 34, cx - r.shoulderHalf * 0.6, y + 34,
                 cx - r.shoulderHalf - 6, y + 10);
  cairo_close_path(cr);
  fillBox(cr, fur ? Color::hex(0xb8a890) : o.secondary, cx - 50, y - 20, cx + 50, y + 30);
  if (fur) {
    for (int i = 0; i < 14; ++i) {
      // Dividing by 13 for 14 strokes puts the first tuft at the left shoulder and the last at the
      // right one. With shoulderHalf 52 they stand 8 apart.
      double x = cx - r.shoulderHalf + i * (2 * r.shoulderHalf) / 13;
      cairo_move_to(cr, x, y + 14);
      cairo_line_to(cr, x + 3, y + 24);
    }
    draw::setColor(cr, Color::hex(0x6f6250));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void scarf(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  double cx = r.cx, y = r.neckY;
  draw::roundedRect(cr, cx - r.headRx * 0.8, y - 8, r.headRx * 1.6, 18, 8);
  fillBox(cr, o.secondary.lighter(0.1), cx - 30, y - 8, cx + 30, y + 10);
  // The loose end starts at y + 6, inside the band that reaches down to y + 10, so the two join
  // without a gap.
  poly(cr, {{cx + 6, y + 6}, {cx + 22, y + 8}, {cx + 28, y + 64}, {cx + 12, y + 60}});
  fillBox(cr, o.secondary.lighter(0.1), cx, y, cx + 30, y + 60);
}

// A dome over the head whose lower edge arches upward to keep the face free; drop tells how far
// below the head's centre its two ends reach. The curve does not touch its control points: with
// headRy 40 and a drop of 8 the controls lie 64 above the centre, but the top of the dome lies 46
// above it.
void headCap(cairo_t* cr, const AvatarRig& r, double drop, const Color& color) {
  double cx = r.cx, hy = r.headY;
  cairo_move_to(cr, cx - r.headRx - 6, hy + drop);
  cairo_curve_to(cr, cx - r.headRx - 10, hy - r.headRy * 1.6, cx + r.headRx + 10, hy - r.headRy * 1.6,
                 cx + r.headRx + 6, hy + drop);
  cairo_curve_to(cr, cx + r.headRx * 0.6, hy - r.headRy * 0.45, cx - r.headRx * 0.6, hy - r.headRy * 0.45,
                 cx - r.headRx - 6, hy + drop);
  cairo_close_path(cr);
  fillBox(cr, color, cx - 30, hy - r.headRy, cx + 30, hy);
}

// The face opening is part of the outline, not a hole. The path goes over the top from shoulder to
// shoulder, in to the side of the face, back over the brow and out again, so the front stays open
// below the chin too.
void hood(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  double cx = r.cx, hy = r.headY;
  cairo_move_to(cr, cx - r.headRx - 14, r.shoulderY + 8);
  cairo_curve_to(cr, cx - r.headRx - 22, hy - r.headRy * 1.9, cx + r.headRx + 22, hy - r.headRy * 1.9,
                 cx + r.headRx + 14, r.shoulderY + 8);
  cairo_line_to(cr, cx + r.headRx * 0.75, hy + r.headRy * 0.6);
  cairo_curve_to(cr, cx + r.headRx * 0.9, hy - r.headRy * 0.9, cx - r.headRx * 0.9, hy - r.headRy * 0.9,
                 cx - r.headRx * 0.75, hy + r.headRy * 0.6);
  cairo_close_path(cr);
  fillBox(cr, o.primary.darker(0.1), cx - 40, hy - 40, cx + 40, r.shoulderY);
}

void hat(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  double cx = r.cx, y = r.headY - r.headRy * 0.55;
  // The brim comes first, so that the crown covers the middle of it and the band then covers the
  // foot of the crown.
  draw::ellipse(cr, cx, y, r.headRx * 1.9, 9);
  fillBox(cr, o.primary.darker(0.2), cx - 50, y - 9, cx + 50, y + 9);
  poly(cr, {{cx - r.headRx * 0.9, y},
            {cx - r.headRx * 0.7, y - 38},
            {cx + r.headRx * 0.8, y - 44},
            {cx + r.headRx * 0.9, y}});
  fillBox(cr, o.primary.darker(0.1), cx - 30, y - 44, cx + 30, y);
  cairo_rectangle(cr, cx - r.headRx * 0.88, y - 10, r.headRx * 1.76, 7);
  fillBox(cr, o.secondary, cx - 30, y - 10, cx + 30, y - 3);
}

void helm(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  headCap(cr, r, r.headRy * 0.2, o.primary.mix(palette::iron, 0.6));
  double cx = r.cx, hy = r.headY;
  cairo_rectangle(cr, cx - 4, hy - r.headRy * 1.05, 8, r.headRy * 1.0);
  fillBox(cr, o.trim, cx - 4, hy - r.headRy, cx + 4, hy);
  // Sets 2 and 3 have a crest, which sweeps toward +x from the top of the helm.
  if (o.set != 1) {  // a crest
    cairo_move_to(cr, cx, hy - r.headRy * 1.1);
    cairo_curve_to(cr, cx + 20, hy - r.headRy * 1.9, cx + 50, hy - r.headRy * 1.5, cx + 56,
                   hy - r.headRy * 0.9);
    cairo_curve_to(cr, cx + 36, hy - r.headRy * 1.25, cx + 16, hy - r.headRy * 1.2, cx, hy - r.headRy * 0.9);
    cairo_close_path(cr);
    fillBox(cr, o.secondary, cx, hy - 50, cx + 56, hy - 20);
  }
}

// Takes its colour from the rig, not from the outfit, so it stays the same in all sets. At depth
// 36 it lies beneath hoods, hats and helms at 38.
void hair(cairo_t* cr, const AvatarRig& r, const Outfit&, const std::string&) {
  double cx = r.cx, hy = r.headY;
  cairo_move_to(cr, cx - r.headRx - 4, hy + r.headRy * 0.9);
  cairo_curve_to(cr, cx - r.headRx - 14, hy - r.headRy * 1.5, cx + r.headRx + 14, hy - r.headRy * 1.5,
                 cx + r.headRx + 4, hy + r.headRy * 0.9);
  cairo_curve_to(cr, cx + r.headRx * 0.7, hy - r.headRy * 0.55, cx - r.headRx * 0.7, hy - r.headRy * 0.55,
                 cx - r.headRx - 4, hy + r.headRy * 0.9);
  cairo_close_path(cr);
  fillBox(cr, r.hair, cx - 30, hy - 30, cx + 30, hy + 20);
}

void eyeCover(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  double cx = r.cx, y = r.headY - r.headRy * 0.05;
  draw::roundedRect(cr, cx - r.headRx - 2, y - 8, 2 * r.headRx + 4, 16, 6);
  fillBox(cr, o.primary.darker(0.4), cx - 30, y - 8, cx + 30, y + 8);
  // The band hides the eyes drawn with the body, so two lighter ones are painted on top of it.
  for (double side : {-1.0, 1.0}) {
    draw::ellipse(cr, cx + side * r.headRx * 0.38, y, 5, 2.5);
    draw::setColor(cr, r.eyes.lighter(0.3));
    cairo_fill(cr);
  }
}

void necklace(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  double cx = r.cx, y = r.shoulderY - 2;
  cairo_move_to(cr, cx - 18, y - 4);
  cairo_curve_to(cr, cx - 14, y + 18, cx + 14, y + 18, cx + 18, y - 4);
  trimLine(cr, o, 2.5);
  for (double t : {-10.0, 0.0, 10.0}) {
    // The beads follow the cord. Its lowest point is about y + 12.5 and the middle bead sits at y
    // + 12; the outer two, 10 to the side, are lifted by 3 to y + 9.
    cairo_arc(cr, cx + t, y + 12 - std::abs(t) * 0.3, t == 0 ? 5 : 3, 0, 2 * M_PI);
    fillBox(cr, t == 0 ? palette::magic.lighter(0.3) : o.trim, cx - 5, y, cx + 5, y + 16);
  }
}

void pendant(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  double cx = r.cx, y = r.chestY - 4;
  cairo_move_to(cr, cx - 12, r.shoulderY - 4);
  // The cord's tip ends 10 above the emblem's centre, which is half of the size 20 passed to
  // drawEmblem below.
  cairo_line_to(cr, cx, y - 10);
  cairo_line_to(cr, cx + 12, r.shoulderY - 4);
  trimLine(cr, o, 2);
  Emblem emblem = layer == "cross" ? Emblem::Cross : layer == "talisman" ? Emblem::Sun : Emblem::Drop;
  drawEmblem(cr, emblem, cx, y, 20, layer == "cross" ? palette::gold : palette::danger.lighter(0.2));
}

// Two chevrons on each forearm and a line on each cheek, gathered into one path and stroked once
// at the end in a single ink. The low depth of 12 lets clothing cover them: gloves, which start at
// 0.35 of the forearm, hide the chevron at 0.4.
void marks(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  Color ink = o.set == 3 ? palette::magic.lighter(0.2) : Color::hex(0x203a6a, 0.85);
  for (double side : {-1.0, 1.0}) {
    Point e = side < 0 ? r.leftElbow : r.rightElbow, h = side < 0 ? r.leftHand : r.rightHand;
    for (double t : {0.2, 0.4}) {
      Point at{e.x + (h.x - e.x) * t, e.y + (h.y - e.y) * t};
      cairo_move_to(cr, at.x - r.armWidth * 0.35, at.y);
      cairo_line_to(cr, at.x, at.y + 6);
      cairo_line_to(cr, at.x + r.armWidth * 0.35, at.y);
    }
    cairo_move_to(cr, r.cx + side * r.headRx * 0.3, r.headY + r.headRy * 0.25);
    cairo_line_to(cr, r.cx + side * r.headRx * 0.6, r.headY + r.headRy * 0.45);
  }
  draw::setColor(cr, ink);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
}

void bow(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  Point h = r.leftHand;
  double top = r.shoulderY - 40, bottom = r.kneeY + 10;
  cairo_move_to(cr, h.x - 6, top);
  cairo_curve_to(cr, h.x - 60, top + 60, h.x - 60, bottom - 60, h.x - 6, bottom);
  cairo_set_line_width(cr, 7);
  draw::setColor(cr, o.secondary.mix(palette::walnut, 0.6));
  // Keeps the path, so the thin trim line can be stroked along the middle of the thick stave
  // without building the curve again.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  draw::setColor(cr, o.trim);
  cairo_stroke(cr);
  cairo_move_to(cr, h.x - 6, top);
  cairo_line_to(cr, h.x - 6, bottom);
  draw::setColor(cr, Color::hex(0xe8e0d0, 0.9));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void quiver(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  cairo_save(cr);
  cairo_translate(cr, r.cx + r.shoulderHalf * 0.45, r.shoulderY + 20);
  // A positive angle turns clockwise on the canvas, where y points down, so the quiver's mouth
  // leans toward +x.
  cairo_rotate(cr, 0.35);
  // The arrows are painted before the quiver, which hides their lower part: they reach up to -64
  // and the quiver begins at -40, so the top 24 units stay in sight.
  for (int i = 0; i < 4; ++i) {
    double x = -9 + i * 6;
    cairo_move_to(cr, x, -58);
    cairo_line_to(cr, x, 0);
    draw::setColor(cr, Color::hex(0x8a6a3f));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    poly(cr, {{x - 4, -54}, {x, -64}, {x + 4, -54}});
    draw::setColor(cr, o.trim.lighter(0.3));
    cairo_fill(cr);
  }
  draw::roundedRect(cr, -14, -40, 28, 96, 8);
  fillBox(cr, o.secondary.mix(palette::walnut, 0.5), -14, -40, 14, 56);
  cairo_restore(cr);
}

// Moves the origin to just below the right hand's point and turns it, so that head can draw an
// upright weapon with the grip near 0 and the business end at negative y. The transform ends with
// this call.
void weaponInHand(cairo_t* cr, const AvatarRig& r, double angle, const std::function<void()>& head) {
  cairo_save(cr);
  cairo_translate(cr, r.rightHand.x, r.rightHand.y + 6);
  cairo_rotate(cr, angle);
  head();
  cairo_restore(cr);
}

void sword(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  weaponInHand(cr, r, 0.25, [&] {
    poly(cr, {{-5, -8}, {5, -8}, {5, -130}, {0, -146}, {-5, -130}});
    fillBox(cr, Color::hex(0xd4dbe2), -5, -146, 5, 0);
    cairo_rectangle(cr, -18, -12, 36, 8);
    fillBox(cr, o.trim, -18, -12, 18, -4);
    // The grip spans -4 to 20 and so passes through the hand at the origin.
    cairo_rectangle(cr, -3.5, -4, 7, 24);
    fillBox(cr, palette::walnut, -4, -4, 4, 20);
  });
}

// Axe, mace and hammer share the shaft and the tilt; the layer name picks the head, and a name
// that is neither "mace" nor "hammer" gets the axe blade, which sits on the +x side alone.
void axe(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  bool mace = layer == "mace", hammer = layer == "hammer";
  weaponInHand(cr, r, 0.3, [&] {
    cairo_rectangle(cr, -4, -120, 8, 140);
    fillBox(cr, Color::hex(0x6b4526), -4, -120, 4, 20);
    if (mace) {
      cairo_arc(cr, 0, -122, 18, 0, 2 * M_PI);
      fillBox(cr, palette::iron, -18, -140, 18, -104);
      for (int i = 0; i < 6; ++i) {
        // Six spikes, 60 degrees apart, around the ball's centre at (0, -122). Their roots lie at
        // radius 16, inside the ball's 18, so they join it. The first runs from (16, -122) to its
        // tip at (28, -122) and back to about (15.3, -117.3).
        double a = i * M_PI / 3;
        poly(cr, {{std::cos(a) * 16, -122 + std::sin(a) * 16},
                  {std::cos(a) * 28, -122 + std::sin(a) * 28},
                  {std::cos(a + 0.3) * 16, -122 + std::sin(a + 0.3) * 16}});
        fillBox(cr, palette::iron.lighter(0.2), -28, -150, 28, -94);
      }
    } else if (hammer) {
      draw::roundedRect(cr, -28, -140, 56, 30, 4);
      fillBox(cr, palette::iron, -28, -140, 28, -110);
      cairo_rectangle(cr, -28, -128, 56, 6);
      fillBox(cr, o.trim, -28, -128, 28, -122);
    } else {
      cairo_move_to(cr, 2, -118);
      cairo_curve_to(cr, 30, -128, 50, -112, 52, -100);
      cairo_curve_to(cr, 44, -84, 44, -70, 52, -56);
      cairo_curve_to(cr, 34, -60, 16, -72, 2, -82);
      cairo_close_path(cr);
      fillBox(cr, Color::hex(0xbfc6cc).mix(o.trim, 0.15), 2, -128, 52, -56);
    }
  });
}

// "shield_items" paints just the crest, one depth above the shield. Both names work out the same
// centre from the left elbow and hand, so the crest lands on the shield when both layers are
// drawn; its size is a third of the shield's.
void shield(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  bool crestOnly = layer == "shield_items";
  Point h = r.leftHand, e = r.leftElbow;
  double x = (h.x + e.x) / 2 - 10, y = (h.y + e.y) / 2;
  if (!crestOnly) {
    drawEmblem(cr, Emblem::Shield, x, y, r.shoulderHalf * 2.1, o.secondary);
    return;
  }
  drawEmblem(cr, o.set == 3 ? Emblem::Sun : Emblem::Crown, x, y - 6, r.shoulderHalf * 0.7, o.trim);
}

void staff(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  Point h = r.rightHand;
  cairo_move_to(cr, h.x + 4, r.headY - 30);
  cairo_curve_to(cr, h.x + 10, r.waistY, h.x - 2, r.kneeY, h.x + 6, r.footY - 4);
  draw::setColor(cr, Color::hex(0x5a3a22));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // The ring spans headY - 50 to headY - 26 and the shaft ends at headY - 30, so the shaft reaches
  // into the ring and no gap shows.
  cairo_arc(cr, h.x + 4, r.headY - 38, 12, 0, 2 * M_PI);
  draw::setColor(cr, o.trim);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  draw::glow(cr, h.x + 4, r.headY - 38, 22, palette::magic.lighter(0.4).withAlpha(0.8));
}

void orb(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  Point h = r.leftHand;
  Color glowColor = o.set == 3   ? Color::hex(0xff6040)
                    : o.set == 2 ? Color::hex(0x80ffd0)
                                 : palette::magic.lighter(0.3);
  // The wide glow goes first and the small bright core over it, both centred 16 above the left
  // hand.
  draw::glow(cr, h.x, h.y - 16, 44, glowColor.withAlpha(0.85));
  cairo_arc(cr, h.x, h.y - 16, 11, 0, 2 * M_PI);
  draw::setColor(cr, glowColor.lighter(0.6));
  cairo_fill(cr);
}

void banner(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string&) {
  double x = r.cx - r.shoulderHalf * 0.6;
  // The pole's top and the cloth's height are fixed canvas positions, while the foot of the pole
  // and all x values follow the rig. A rig of another height moves the body but not the cloth.
  cairo_move_to(cr, x, 20);
  cairo_line_to(cr, x, r.hipY);
  draw::setColor(cr, Color::hex(0x5a3a22));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  poly(cr, {{x, 26}, {x - 80, 30}, {x - 76, 150}, {x - 40, 128}, {x - 4, 150}});
  fillBox(cr, o.secondary, x - 80, 26, x, 150);
  drawEmblem(cr, Emblem::Skull, x - 40, 76, 44, o.trim);
}

void bird(cairo_t* cr, const AvatarRig& r, const Outfit&, const std::string& layer) {
  bool owl = layer == "owl";
  double x = r.cx - r.shoulderHalf - 4, y = r.shoulderY - 20;
  Color feathers = owl ? Color::hex(0x8a6a48) : Color::hex(0x1c1c24);
  draw::ellipse(cr, x, y, 18, 24);
  fillBox(cr, feathers, x - 18, y - 24, x + 18, y + 24);
  cairo_arc(cr, x, y - 24, 13, 0, 2 * M_PI);
  fillBox(cr, feathers.lighter(0.1), x - 13, y - 37, x + 13, y - 11);
  for (double side : {-1.0, 1.0}) {
    cairo_arc(cr, x + side * 5, y - 26, owl ? 4.5 : 2.5, 0, 2 * M_PI);
    draw::setColor(cr, owl ? Color::hex(0xf0c040) : Color::hex(0xd0d0d8));
    cairo_fill(cr);
  }
  // The beak is 6 long on an owl and 12 on a crow, from the same base.
  poly(cr, {{x - 3, y - 20}, {x + 3, y - 20}, {x, y - (owl ? 14 : 8)}});
  draw::setColor(cr, Color::hex(0xd8a040));
  cairo_fill(cr);
}

void bag(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  bool pouches = layer != "bag";
  int count = pouches ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    // "bag" is one large bag beside the right hip. Other names give two pouches, the first on the
    // right and the second on the left: with waistHalf 40 they are centred at 38 and -38 from the
    // middle.
    double x = r.cx + (pouches ? (i ? -1 : 1) * (r.waistHalf - 2) : r.hipHalf + 8),
           y = r.waistY + (pouches ? 14 : 22);
    double w = pouches ? 14 : 24, h = pouches ? 18 : 30;
    draw::roundedRect(cr, x - w / 2, y, w, h, 5);
    fillBox(cr, o.secondary.mix(palette::walnut, 0.6), x - w / 2, y, x + w / 2, y + h);
    cairo_move_to(cr, x - w / 2, y + h * 0.35);
    cairo_line_to(cr, x + w / 2, y + h * 0.35);
    trimLine(cr, o, 2);
  }
}

void sheath(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  bool chain = layer == "sheath_chain";
  double x = r.cx - r.waistHalf - 4, y = r.waistY + 8;
  // "sheath_chain" draws only the links, which step 6 to the left and 2 down each time, from the
  // middle of the belt toward the sheath's side.
  if (chain) {
    for (int i = 0; i < 6; ++i) {
      cairo_arc(cr, r.cx - 6 - i * 6, y + i * 2, 3, 0, 2 * M_PI);
      draw::setColor(cr, o.trim);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Turns the lower end toward -x: the tip, 110 down the sheath, ends up about 38 to the left of
  // its mouth.
  cairo_rotate(cr, 0.35);
  draw::roundedRect(cr, -7, 0, 14, 110, 6);
  fillBox(cr, o.secondary.mix(palette::walnut, 0.5), -7, 0, 7, 110);
  cairo_rectangle(cr, -8, 96, 16, 10);
  fillBox(cr, o.trim, -8, 96, 8, 106);
  cairo_restore(cr);
}

void knife(cairo_t* cr, const AvatarRig& r, const Outfit& o, const std::string& layer) {
  bool inHand = layer == "second_knife";
  cairo_save(cr);
  if (inHand) {
    cairo_translate(cr, r.leftHand.x, r.leftHand.y + 6);
    cairo_rotate(cr, -0.5);
  } else {
    cairo_translate(cr, r.cx + r.waistHalf - 6, r.waistY + 12);
    // Nearly half a turn, so the knife at the belt hangs with its blade down and its handle up.
    // The one in the left hand points up and leans outward.
    cairo_rotate(cr, 2.8);
  }
  poly(cr, {{-3.5, -4}, {3.5, -4}, {3.5, -44}, {0, -54}, {-3.5, -44}});
  fillBox(cr, Color::hex(0xd4dbe2), -4, -54, 4, 0);
  cairo_rectangle(cr, -10, -6, 20, 5);
  fillBox(cr, o.trim, -10, -6, 10, -1);
  cairo_rectangle(cr, -3, -1, 6, 16);
  fillBox(cr, palette::walnut, -3, -1, 3, 15);
  cairo_restore(cr);
}

using Drawer = void (*)(cairo_t*, const AvatarRig&, const Outfit&, const std::string&);

// A smaller depth lies further back: the banner has 2 and the magic orb 45.
struct LayerLook {
  Drawer draw;
  int depth;
};

// Built once, at the first call. Names have to match exactly, and spellings such as "tatoo",
// "gridle" and "belt_itmes" are keys in their own right; a layer whose key is renamed here would
// get the fallback look.
const std::map<std::string, LayerLook>& layerTable() {
  static const std::map<std::string, LayerLook> table = {
      {"banner", {banner, 2}},
      {"cloak", {cape, 3}},
      {"mantle", {cape, 3}},
      {"mantle_bottom", {cape, 3}},
      {"arrows", {quiver, 4}},
      {"hips_back", {skirt, 5}},
      {"gridle_back", {skirt, 5}},
      {"tattoo", {marks, 12}},
      {"tattoos", {marks, 12}},
      {"tatoo", {marks, 12}},
      {"tatoos", {marks, 12}},
      {"legs", {trousers, 14}},
      {"boots", {boots, 16}},
      {"shirt_bottom", {tunic, 17}},
      {"body", {tunic, 18}},
      {"shirt_up", {tunic, 18}},
      {"cloth", {tunic, 18}},
      {"hips", {skirt, 20}},
      {"gridle", {skirt, 20}},
      {"belt", {belt, 22}},
      {"sword_belt", {belt, 22}},
      {"upper_belt", {chestStrap, 22}},
      {"belt_up", {chestStrap, 22}},
      {"sheath", {sheath, 23}},
      {"sheath_chain", {sheath, 23}},
      {"bag", {bag, 24}},
      {"items", {bag, 24}},
      {"body_items", {bag, 24}},
      {"belt_itmes", {bag, 24}},
      {"knife", {knife, 25}},
      {"arms", {sleeves, 26}},
      {"hands", {gloves, 27}},
      {"gloves", {gloves, 27}},
      {"arm_item", {bracelet, 28}},
      {"neck", {necklace, 30}},
      {"jewel", {necklace, 30}},
      {"jewels", {necklace, 30}},
      {"neck_item", {pendant, 31}},
      {"talisman", {pendant, 31}},
      {"cross", {pendant, 31}},
      {"scarf", {scarf, 32}},
      {"fur", {collar, 32}},
      {"mantle_top", {collar, 32}},
      {"cloak_up", {collar, 32}},
      {"shoulders", {pauldrons, 34}},
      {"shoulder", {pauldrons, 34}},
      {"shoulder_left", {pauldrons, 34}},
      {"shoulder_right", {pauldrons, 34}},
      {"protectors", {pauldrons, 35}},
      {"hair", {hair, 36}},
      {"hood", {hood, 38}},
      {"hat", {hat, 38}},
      {"helm", {helm, 38}},
      {"helmet", {helm, 38}},
      {"eye_cover", {eyeCover, 39}},
      {"sword", {sword, 40}},
      {"axe", {axe, 40}},
      {"mace", {axe, 40}},
      {"hammer", {axe, 40}},
      {"stick", {staff, 40}},
      {"second_knife", {knife, 40}},
      {"bow", {bow, 41}},
      {"shield", {shield, 42}},
      {"shield_items", {shield, 43}},
      {"magic", {orb, 45}},
      {"owl", {bird, 46}},
      {"crow", {bird, 46}},
  };
  return table;
}

}  // namespace

int layerDepth(const std::string& layer) {
  auto it = layerTable().find(layer);
  // This has to agree with the fallback in drawLayer(): 25 places the pouches over the belt at 22
  // and under the sleeves at 26.
  return it == layerTable().end() ? 25 : it->second.depth;
}

// A layer name the table does not know is drawn as pouches on the belt, at a middle depth.
void drawLayer(cairo_t* cr, const AvatarRig& rig, const std::string& set, const std::string& layer) {
  Outfit o{};
  outfitColors(rig, set, o.primary, o.secondary, o.trim);
  // A set name other than "set2" and "set3" counts as set 1.
  o.set = set == "set3" ? 3 : set == "set2" ? 2 : 1;
  auto it = layerTable().find(layer);
  // Keeps a drawer's colour, line width and transform from reaching the next layer. The current
  // path is not part of what cairo saves, so a drawer has to paint or clear its own before it
  // returns.
  cairo_save(cr);
  (it == layerTable().end() ? bag : it->second.draw)(cr, rig, o, layer);
  cairo_restore(cr);
}

}  // namespace qv::artgen
