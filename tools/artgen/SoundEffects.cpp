/*
 * Builds the interface sounds from tones, bells and noise. makeEffect seeds a generator from the
 * name, finds the recipe in a table, runs it and brings the result to a common level. A recipe
 * creates its own Synth with a length in seconds and mixes its parts in at their start times.
 * Pitches are given either as MIDI notes through hz or directly in hertz. Recipes with noise use
 * the generator, while the purely tonal ones leave it alone.
 */
#include "SoundEffects.h"

#include <functional>
#include <map>

namespace qv::artgen {

namespace {

using Recipe = std::function<Synth(Rng&)>;
// Twelve notes make an octave and note 69 is 440 Hz, so hz(81) is 880.
double hz(double note) {
  return Synth::midiToHz(note);
}

// Two bells, the second 0.12 seconds after the first. The generator is not used; the order of the
// notes decides whether the chime rises or falls.
Synth chime(Rng&, double first, double second) {
  Synth s(0.6, kEffectRate);
  s.bell(0, hz(first), 0.45, 0.5, 2.0);
  s.bell(0.12, hz(second), 0.45, 0.5, 2.0);
  return s;
}

// One voice for the three injury sounds, shaped by pitch, length and the loudness of the breath.
// The buffer is 0.05 seconds longer than the voice.
Synth hurt(Rng& rng, double from, double to, double length, double grit) {
  Synth s(length + 0.05, kEffectRate);
  // A voiced grunt: a buzzy falling tone through a low filter, with breath.
  s.chorusTone(0, length, from, Wave::Saw, {.attack = 0.015, .decay = length * 0.6}, 0.7, from * 5);
  // The sine slides from the first pitch to the second, 420 to 300 Hz for the elf, and gives the
  // grunt its fall.
  s.tone(0, length, from, Wave::Sine, {.attack = 0.01, .decay = length * 0.5}, 0.25, to);
  s.noise(0, length * 0.8, {.attack = 0.01, .decay = length * 0.3}, grit, 1800, 300, rng);
  return s;
}

// The table is built on the first call and shared by later ones. It is returned by reference, so
// an iterator from one call can be compared with end() from another.
const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> table = {
      {"click",
       [](Rng& rng) {
         Synth s(0.06, kEffectRate);
         s.noise(0, 0.03, {.attack = 0.0005, .decay = 0.006}, 0.8, 6000, 1200, rng);
         s.tone(0, 0.04, 1800, Wave::Sine, {.attack = 0.0005, .decay = 0.008}, 0.5, 1400);
         return s;
       }},
      {"clock_tick",
       [](Rng& rng) {
         Synth s(0.08, kEffectRate);
         s.noise(0, 0.03, {.attack = 0.0005, .decay = 0.005}, 0.6, 9000, 2500, rng);
         s.tone(0, 0.05, 2600, Wave::Sine, {.attack = 0.0005, .decay = 0.012}, 0.45);
         return s;
       }},
      {"clock_ticking",
       [](Rng& rng) {
         Synth s(8.6, kEffectRate);
         for (int i = 0; i < 34; ++i) {  // tick-tock four times a second, a little faster at the end
           // The last of the 34 ticks starts at 33 * 0.25 = 8.25 seconds, and its tone ends at
           // 8.3, inside the 8.6 second buffer. A change to the count or the spacing needs a
           // matching length.
           double t = i * 0.25;
           s.noise(t, 0.025, {.attack = 0.0005, .decay = 0.005}, 0.5, 8000, 2000, rng);
           // Even ticks are the higher ones at 2600 Hz, the pitch of the single clock_tick, and
           // odd ones answer at 2000.
           s.tone(t, 0.05, i % 2 ? 2000 : 2600, Wave::Sine, {.attack = 0.0005, .decay = 0.01}, 0.4);
         }
         return s;
       }},
      {"gold",
       [](Rng&) {
         Synth s(0.9, kEffectRate);
         // The extra semitone on the last bell makes the notes 88, 91 and 95, a minor chord, at 0,
         // 0.07 and 0.14 seconds.
         for (int i = 0; i < 3; ++i) s.bell(i * 0.07, hz(88 + i * 3 + (i == 2 ? 1 : 0)), 0.6, 0.35, 3.5);
         return s;
       }},
      {"experience",
       [](Rng&) {
         Synth s(1.0, kEffectRate);
         // A C major chord climbing from 72 to 88; the notes start 0.08 seconds apart and last
         // 0.55, so they ring into one another.
         const double notes[] = {72, 76, 79, 84, 88};
         for (int i = 0; i < 5; ++i)
           s.tone(i * 0.08, 0.55, hz(notes[i]), Wave::Triangle, {.attack = 0.01, .decay = 0.25}, 0.35);
         s.reverb(0.4, 0.8);
         return s;
       }},
      {"gong",
       [](Rng&) {
         Synth s(3.0, kEffectRate);
         // These pitches are in hertz, not MIDI notes: 82 and 123 stand at 2 to 3, a fifth apart.
         s.bell(0, 82, 2.9, 0.8, 1.37);
         s.bell(0, 123, 2.5, 0.3, 2.11);
         s.reverb(0.35, 1.8);
         return s;
       }},
      {"horn",
       [](Rng&) {
         Synth s(1.6, kEffectRate);
         // The second note is seven semitones higher, a fifth, and enters at 0.45 seconds while
         // the first still sounds until 0.5, so the call has no gap.
         s.chorusTone(0, 0.5, hz(55), Wave::Saw,
                      {.attack = 0.06, .decay = 1.0, .sustain = 0.8, .release = 0.08}, 0.6, 900);
         s.chorusTone(0.45, 1.05, hz(62), Wave::Saw,
                      {.attack = 0.05, .decay = 1.2, .sustain = 0.7, .release = 0.4}, 0.6, 1100);
         s.reverb(0.3, 1.2);
         return s;
       }},
      {"popping",
       [](Rng&) {
         Synth s(0.18, kEffectRate);
         // The upward slide from 320 to 950 Hz within 0.12 seconds makes the pop.
         s.tone(0, 0.12, 320, Wave::Sine, {.attack = 0.002, .decay = 0.04}, 0.8, 950);
         return s;
       }},
      {"bell",
       [](Rng&) {
         Synth s(1.8, kEffectRate);
         s.bell(0, hz(81), 1.7, 0.7);
         return s;
       }},
      {"double_bell",
       [](Rng&) {
         Synth s(2.0, kEffectRate);
         s.bell(0, hz(81), 1.5, 0.6);
         s.bell(0.28, hz(85), 1.6, 0.6);
         return s;
       }},
      {"deck",
       [](Rng& rng) {
         Synth s(0.3, kEffectRate);
         s.noise(0, 0.22, {.attack = 0.02, .decay = 0.08}, 0.8, 1500, 400, rng, 6000);
         return s;
       }},
      {"play_card",
       [](Rng& rng) {
         Synth s(0.25, kEffectRate);
         s.noise(0, 0.12, {.attack = 0.001, .decay = 0.03}, 0.9, 3500, 250, rng);
         // A low tone falling from 140 to 80 Hz puts a thud under the slap of the noise.
         s.tone(0, 0.15, 140, Wave::Sine, {.attack = 0.001, .decay = 0.04}, 0.6, 80);
         return s;
       }},
      {"combo",
       [](Rng&) {
         Synth s(1.3, kEffectRate);
         const double notes[] = {60, 64, 67, 71, 74, 79};
         // Each note starts 0.05 seconds later and is 0.05 shorter, so the six end together at
         // 0.9: the last starts at 0.25 and lasts 0.65.
         for (int i = 0; i < 6; ++i)
           s.tone(i * 0.05, 0.9 - i * 0.05, hz(notes[i]), Wave::Triangle, {.attack = 0.005, .decay = 0.35},
                  0.28, 0, 0.15);
         for (int i = 0; i < 4; ++i) s.bell(0.3 + i * 0.06, hz(91 + i * 2), 0.5, 0.12, 3.0);
         s.reverb(0.45, 1.0);
         return s;
       }},
      {"heal",
       [](Rng&) {
         Synth s(1.3, kEffectRate);
         // The start time comes from the pitch: notes 67, 71, 74 and 79 enter at 0, 0.08, 0.14 and
         // 0.24 seconds.
         for (double note : {67.0, 71.0, 74.0, 79.0})
           s.chorusTone((note - 67) * 0.02, 1.1, hz(note), Wave::Triangle, {.attack = 0.12, .decay = 0.5},
                        0.3, 3000);
         s.tone(0, 1.0, hz(67), Wave::Sine, {.attack = 0.2, .decay = 0.6}, 0.2, hz(79));
         s.reverb(0.5, 1.2);
         return s;
       }},
      {"reward",
       [](Rng&) {
         Synth s(1.8, kEffectRate);
         const double notes[] = {60, 64, 67, 72};
         const double starts[] = {0, 0.12, 0.24, 0.4};
         // Three short notes lead to a long one, which starts at 0.4 and ends at 1.6 seconds. The
         // bell below joins it at the same moment, an octave higher.
         for (int i = 0; i < 4; ++i)
           s.chorusTone(starts[i], i == 3 ? 1.2 : 0.3, hz(notes[i]), Wave::Saw,
                        {.attack = 0.02, .decay = 0.6, .sustain = 0.5, .release = i == 3 ? 0.5 : 0.05}, 0.45,
                        2200);
         s.bell(0.4, hz(84), 1.0, 0.2, 2.0);
         s.reverb(0.35, 1.2);
         return s;
       }},
      {"message", [](Rng& rng) { return chime(rng, 88, 83); }},
      {"rage",
       [](Rng& rng) {
         Synth s(1.0, kEffectRate);
         s.chorusTone(0, 0.9, 65, Wave::Saw, {.attack = 0.05, .decay = 0.5}, 0.8, 600);
         s.tone(0, 0.9, 49, Wave::Square, {.attack = 0.04, .decay = 0.5}, 0.25, 0, 0.6);
         s.noise(0, 0.7, {.attack = 0.05, .decay = 0.3}, 0.3, 900, 100, rng);
         return s;
       }},
      {"injure_elf", [](Rng& rng) { return hurt(rng, 420, 300, 0.35, 0.15); }},
      {"injure_human", [](Rng& rng) { return hurt(rng, 190, 130, 0.4, 0.2); }},
      {"injure_orc", [](Rng& rng) { return hurt(rng, 105, 70, 0.5, 0.35); }},
  };
  return table;
}

}  // namespace

// The generator is seeded by the name, so a sound with noise comes out the same on each run. An
// unknown name is no error: it gets a chime rising from 79 to 84, where "message" falls.
Synth makeEffect(const std::string& name) {
  Rng rng = Rng::forName(name);
  auto it = recipes().find(name);
  Synth sound = it == recipes().end() ? chime(rng, 79, 84) : it->second(rng);
  // Levelling comes after the recipe, so the gains inside a recipe set the balance of its parts
  // and not the final loudness.
  sound.normalize(0.85);
  return sound;
}

}  // namespace qv::artgen
