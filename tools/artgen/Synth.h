#pragma once

#include <cstdint>
#include <vector>

#include "Rng.h"

namespace qv::artgen {

enum class Wave { Sine, Triangle, Saw, Square };

// Attack, then exponential decay towards sustain; a short release at the note's end keeps
// every note free of clicks.
struct Envelope {
  double attack = 0.005;
  double decay = 0.3;    // seconds to fall by e towards sustain
  double sustain = 0.0;  // level held after the decay
  double release = 0.02;
};

// A mono signal being written, in seconds and linear gain.
class Synth {
 public:
  Synth(double seconds, int rate);

  int rate() const { return rate_; }
  double seconds() const { return static_cast<double>(samples_.size()) / rate_; }
  const std::vector<float>& samples() const { return samples_; }

  static double midiToHz(double note);

  // A note of a waveform; glideTo (Hz) bends it over its length, vibrato is in semitones.
  void tone(double start, double length, double hz, Wave wave, const Envelope& envelope, double gain,
            double glideTo = 0, double vibrato = 0);
  // Detuned voices of one note, for pads and brass.
  void chorusTone(double start, double length, double hz, Wave wave, const Envelope& envelope, double gain,
                  double lowpassHz);
  // An inharmonic struck bell (frequency modulation).
  void bell(double start, double hz, double length, double gain, double ratio = 1.41);
  // Filtered noise: a brush, a swish, a slap.
  void noise(double start, double length, const Envelope& envelope, double gain, double lowpassHz,
             double highpassHz, Rng& rng, double sweepTo = 0);
  // A drum: a falling sine with a noise tick.
  void drum(double start, double hz, double gain, double length, Rng& rng);
  // A plucked string.
  void pluck(double start, double hz, double length, double gain, Rng& rng, double brightness = 0.5);

  void lowpass(double hz);
  void reverb(double wet, double roomSeconds);
  void fadeOut(double seconds);
  void normalize(double peak);

 private:
  std::size_t at(double seconds) const;
  void add(std::size_t index, double value) {
    if (index < samples_.size()) samples_[index] += static_cast<float>(value);
  }

  int rate_;
  std::vector<float> samples_;
};

}  // namespace qv::artgen
