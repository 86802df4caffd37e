#pragma once

#include <string>

#include "Canvas.h"
#include "Text.h"

namespace qv::artgen {

// Card faces are 330 by 450. A frame's art window and the art itself are this size:
constexpr int kCardWidth = 330, kCardHeight = 450;
constexpr int kArtX = 15, kArtY = 50, kArtWidth = 300, kArtHeight = 220;

// The art of one card (kArtWidth by kArtHeight): the family's field and emblem, the name on it.
void paintCardArt(Canvas& canvas, const std::string& cardName, const Text& text);
// A frame of a material ("gold", "bluemagic" ...) with a clear art window.
void paintCardFrame(Canvas& canvas, const std::string& material);
// The backs used as table textures and the side of a deck.
void paintCardBack(Canvas& canvas, const std::string& kind, const Text& text);
void paintDeckSide(Canvas& canvas);

}  // namespace qv::artgen
