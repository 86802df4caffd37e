#pragma once

#include <cairo.h>

#include "Color.h"

namespace qv::artgen {

// Symbols drawn as filled, shaded vector shapes: the emblems of card families, icons, badges.
enum class Emblem {
  Flame,
  Bolt,
  Sun,
  Leaf,
  Paw,
  Arrow,
  Swords,
  Shield,
  Dagger,
  Flask,
  Crown,
  Whirl,
  Skull,
  Heart,
  Cross,
  Drop,
  Hourglass,
  Lock,
  Card,
  Cards,
  Hand,
  Eye,
  Star,
  Scroll,
  Bug,
  Burst,
  Helmet,
  Lotus,
  Trophy,
  Bubble,
  BrokenShield,
  Axe,
  Question,
  Moon,
  Tree,
  Tower
};

// Draws the emblem centred on (cx, cy) within a square of side `size`, in the colour given.
void drawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double size, const Color& color);

}  // namespace qv::artgen
