#pragma once

#include <string>

#include "Color.h"
#include "Emblem.h"

namespace qv::artgen {

// The look of one family of cards: what its field is made of and the emblem it carries.
struct CardFamily {
  const char* name;
  Emblem emblem;
  Color skyTop, skyBottom, ground, glow, emblemColor, motes;
};

// The family of a card, by the words of its name; names no word matches are spread by hash.
const CardFamily& cardFamilyOf(const std::string& cardName);

}  // namespace qv::artgen
