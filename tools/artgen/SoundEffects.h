#pragma once

#include <string>

#include "Synth.h"

namespace qv::artgen {

constexpr int kEffectRate = 44100;

// An interface sound by its name ("click", "gold", "injure_orc" ...): short tones and chords,
// each recognisable; a name without a recipe gets a soft two-note chime.
Synth makeEffect(const std::string& name);

}  // namespace qv::artgen
