/*
 * Composes a whole music track from nothing but its name. styleOf() picks tempo, key, scale,
 * chords and instruments from words in the name, and composeMusic() lays the parts bar by bar into
 * one Synth, then adds a closing chord and the final effects. Random choices come from a generator
 * made from the same name, so the order of the draws is part of the tune.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace qv::artgen {

namespace {

// seconds is the whole track with its closing chord. The flags also shape other parts: drums
// doubles the bass notes, and brass changes the waveform of pad and melody.
struct Style {
  double seconds, bpm;
  int root;                      // MIDI note of the key
  std::vector<int> scale;        // semitones of the mode
  std::vector<int> progression;  // scale degrees, one chord a bar
  bool drums, arpeggio, melody, brass;
  double padGain;
};

// Scales need exactly seven entries, because chord() and the melody wrap around with % 7 and / 7.
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};

bool has(const std::string& name, const char* word) {
  return name.find(word) != std::string::npos;
}

// The words are searched anywhere in the name and the first match wins, so the order of the tests
// decides for a name holding two of them.
Style styleOf(const std::string& name) {
  if (has(name, "victory"))
    return {has(name, "2") ? 22.0 : 20.0,
            112,
            has(name, "2") ? 55 : 53,
            kMajor,
            {0, 3, 4, 0, 5, 3, 4, 0},
            true,
            true,
            true,
            true,
            0.25};
  if (has(name, "defeat"))
    return {22, 66, 50, kMinor, {0, 5, 3, 4, 0, 5, 6, 0}, false, false, true, false, 0.32};
  if (has(name, "battle") || has(name, "misc")) {
    // The last character, if a digit, varies tempo and key: a name ending in 3 gets 144 bpm and
    // root 45, one ending in 2 gets 138 bpm, root 47 and no melody.
    int variant =
        !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
    return {32,
            126.0 + variant * 6,
            45 + variant % 3,
            kMinor,
            {0, 5, 6, 4, 0, 5, 3, 4},
            true,
            true,
            variant != 2,
            false,
            0.22};
  }
  if (has(name, "field"))
    return {36, 84, 55, kMajor, {0, 3, 5, 4, 0, 3, 1, 4}, false, true, true, false, 0.3};
  return {36, 92, 50, kDorian, {0, 6, 3, 0, 5, 6, 3, 4}, false, true, true, false, 0.28};
}

// The chord of a scale degree as MIDI notes (root, third, fifth).
std::vector<double> chord(const Style& style, int degree, int octave) {
  std::vector<double> notes;
  for (int step : {0, 2, 4}) {
    // Degrees past the seventh continue an octave higher. Degree 5 in minor on root 45 uses
    // indexes 5, 7 and 9, giving the notes 53, 57 and 60.
    int index = degree + step;
    int semis = style.scale[index % 7] + 12 * (index / 7);
    notes.push_back(style.root + 12 * octave + semis);
  }
  return notes;
}

}  // namespace

Synth composeMusic(const std::string& name) {
  Style style = styleOf(name);
  Rng rng = Rng::forName(name);
  Synth s(style.seconds, kMusicRate);
  double beat = 60.0 / style.bpm, bar = 4 * beat;
  // Whole bars only, with at least 2.5 seconds kept for the closing chord. At 20 seconds and 112
  // bpm a bar lasts about 2.14 seconds, so 8 bars fit and 2.86 seconds remain.
  int bars = static_cast<int>((style.seconds - 2.5) / bar);
  int melodyIndex = 7;  // a position in the scale, walking
  for (int b = 0; b < bars; ++b) {
    double t0 = b * bar;
    int degree = style.progression[b % style.progression.size()];
    auto pad = chord(style, degree, 0);
    // Each pad note runs 0.3 seconds into the next bar, so the chords overlap instead of leaving a
    // gap.
    for (double note : pad)
      s.chorusTone(t0, bar + 0.3, Synth::midiToHz(note), style.brass ? Wave::Saw : Wave::Triangle,
                   {.attack = bar * 0.25, .decay = bar, .sustain = 0.6, .release = 0.3}, style.padGain, 1400);
    // Bass on the root, on the beats.
    for (int q = 0; q < 4; q += style.drums ? 1 : 2)
      s.tone(t0 + q * beat, beat * (style.drums ? 0.9 : 1.9), Synth::midiToHz(pad[0] - 12), Wave::Triangle,
             {.attack = 0.01, .decay = beat * 0.8, .sustain = 0.3}, 0.45);
    if (style.arpeggio) {
      auto high = chord(style, degree, 1);
      for (int e = 0; e < 8; ++e) {
        // Positions in the three-note chord, one for each half beat; values must stay within 0 to
        // 2.
        static const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        s.pluck(t0 + e * beat / 2, Synth::midiToHz(high[pattern[e]]), beat * 1.2, 0.28, rng, 0.35);
      }
    }
    if (style.drums) {
      for (int q = 0; q < 4; ++q) {
        s.drum(t0 + q * beat, q % 2 ? 95 : 62, q % 2 ? 0.35 : 0.6, 0.35, rng);
        s.noise(t0 + q * beat + beat / 2, 0.05, {.attack = 0.001, .decay = 0.015}, 0.12, 9000, 4000, rng);
      }
      // Each fourth bar ends in a fill of four hits within its last beat.
      if (b % 4 == 3)
        for (int f = 0; f < 4; ++f) s.drum(t0 + 3 * beat + f * beat / 4, 120 - f * 12, 0.4, 0.2, rng);
    }
    // The melody waits two bars and rests in the last: with 8 bars it plays in bars 2 to 6,
    // counted from 0.
    if (style.melody && b >= 2 && b < bars - 1) {
      for (int q = 0; q < 4; q += 1 + rng.below(2)) {
        melodyIndex = std::clamp(melodyIndex + rng.below(5) - 2, 4, 12);
        // Replaces the step just drawn. It can reach 13, beyond the clamp, which takes effect
        // again at the next note.
        if (q == 0) melodyIndex = degree + 7;  // lean on the chord at each bar
        int semis = style.scale[melodyIndex % 7] + 12 * (melodyIndex / 7);
        s.tone(t0 + q * beat, beat * 1.6, Synth::midiToHz(style.root + 12 + semis),
               style.brass ? Wave::Saw : Wave::Triangle,
               {.attack = 0.03, .decay = beat, .sustain = 0.5, .release = 0.15}, style.brass ? 0.16 : 0.22, 0,
               0.12);
      }
    }
  }
  // The closing chord rings out.
  double end = bars * bar;
  // Ends on the chord of the key itself, held for all the time left.
  for (double note : chord(style, 0, 0))
    s.chorusTone(end, style.seconds - end, Synth::midiToHz(note), Wave::Triangle,
                 {.attack = 0.05, .decay = 1.2, .sustain = 0.2, .release = 0.8}, style.padGain * 1.2, 1800);
  s.reverb(0.3, 1.6);
  s.fadeOut(1.2);
  // Comes last so that the level is set on the sound as reverb and fade have left it.
  s.normalize(0.8);
  return s;
}

}  // namespace qv::artgen
