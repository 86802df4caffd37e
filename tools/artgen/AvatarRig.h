#pragma once

#include <cairo.h>

#include <string>

#include "Color.h"

namespace qv::artgen {

struct Point {
  double x, y;
};

// The body of a character on the 400 by 400 avatar canvas: where each part sits, so that every
// layer of every outfit set is drawn in its place and the layers compose into one hero.
struct AvatarRig {
  std::string character;  // "elf_archer" ...
  std::string code;       // the character code heroes carry ("female_elf_keeper")
  double cx;              // body centre line
  double headY, headRx, headRy;
  double neckY, shoulderY, shoulderHalf, chestY, waistY, waistHalf, hipY, hipHalf, kneeY, ankleY, footY;
  double legHalf;  // half the width of one leg at the hip
  Point leftHand, rightHand, leftElbow, rightElbow;
  double armWidth;
  Color skin, hair, eyes;
  bool pointedEars, tusks, female;
  Color primary, secondary, trim;  // outfit colours of set 1; sets 2 and 3 shift them

  // The face rectangle of the close-up (x, y, w, h).
  double closeX() const { return cx - 52; }
  double closeY() const { return headY - headRy - 18; }
};

// The rig of a character folder name; an unknown name gets the human knight's.
AvatarRig rigFor(const std::string& character);
// Outfit colours of a set ("set1" .. "set3").
void outfitColors(const AvatarRig& rig, const std::string& set, Color& primary, Color& secondary,
                  Color& trim);

// The bare figure (skin, face, a plain wrap), no background.
void drawFigure(cairo_t* cr, const AvatarRig& rig);
// A limb as a tapered, rounded stroke from a to b.
void drawLimb(cairo_t* cr, Point a, Point b, double widthA, double widthB, const Color& color);
// A limb bent at b (a knee, an elbow), drawn as one shape.
void drawLimb(cairo_t* cr, Point a, Point b, Point c, double widthA, double widthB, double widthC,
              const Color& color);

}  // namespace qv::artgen
