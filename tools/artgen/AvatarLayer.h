#pragma once

#include <cairo.h>

#include <string>

#include "AvatarRig.h"

namespace qv::artgen {

// The depths of the fixed layers; outfit layers sit between and above them (see layerDepth).
constexpr int kBackgroundDepth = 0;
constexpr int kFigureDepth = 10;

// The depth of an outfit layer by its file name without extension ("cloak", "sword"): capes and
// quivers behind the body, clothes on it, armour, head gear, then what the hands hold.
int layerDepth(const std::string& layer);

// Draws one outfit layer of a set in its place on the rig's 400 by 400 canvas.
void drawLayer(cairo_t* cr, const AvatarRig& rig, const std::string& set, const std::string& layer);

}  // namespace qv::artgen
