#pragma once

#include <string>

#include "Synth.h"

namespace qv::artgen {

constexpr int kMusicRate = 22050;

// A music track of 20 to 40 seconds by its file name ("battle1", "menu_tales2", "victory" ...):
// battle tracks drive with drums in a minor key, menu tracks are calm, victory and defeat are
// short fanfares and laments. The same name always gives the same track.
Synth composeMusic(const std::string& name);

}  // namespace qv::artgen
