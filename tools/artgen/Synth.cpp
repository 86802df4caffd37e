/*
 * Mixes notes and noises into one mono float buffer and then shapes that buffer in place. The
 * generators turn start and length into sample positions with at(), compute one value per sample
 * and hand it to add(), which sums into the buffer and drops what falls past its end, so notes may
 * overlap or run out of the recording. The low-pass, reverb, fade and normalisation work on what
 * the buffer holds when they are called, so they belong after the notes they should affect.
 * Normalisation goes last if its peak is to hold, because the other steps change the level.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace qv::artgen {

namespace {

constexpr double kTwoPi = 2 * M_PI;

// PolyBLEP corrects the jump of a naive saw or square, which would otherwise alias.
double polyBlep(double t, double dt) {
  // Here t is the phase from 0 to 1 and dt the phase step of one sample; only the sample on either
  // side of the wrap is corrected. With dt 0.01, t 0.005 gives -0.25 and t 0.995 gives 0.25. At t
  // 0 the result is -1, which puts a saw or square at 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double oscillator(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      // Runs from -1 at phase 0 to 1 at phase 0.5 and back; it has no jump, hence no polyBlep.
      return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw:
      return 2 * phase - 1 - polyBlep(phase, dt);
    case Wave::Square: {
      double value = phase < 0.5 ? 1 : -1;
      value += polyBlep(phase, dt);
      // The square also jumps at half phase, in the other direction, so the shifted correction is
      // subtracted.
      value -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
      return value;
    }
  }
  return 0;
}

double envelopeAt(const Envelope& e, double t, double length) {
  // The attack is a straight line to 1, where the decay takes over without a step. With sustain
  // 0.25, one decay time later the level is 0.25 + 0.75 * 0.37, about 0.53. An attack of 0 never
  // reaches the division.
  double level =
      t < e.attack ? t / e.attack : e.sustain + (1 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
  double untilEnd = length - t;
  if (untilEnd < e.release) level *= std::max(0.0, untilEnd / e.release);
  return level;
}

}  // namespace

Synth::Synth(double seconds, int rate)
    : rate_(rate), samples_(static_cast<std::size_t>(seconds * rate), 0.0f) {}

double Synth::midiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Negative times clamp to 0 because converting a negative double to an unsigned index is
// undefined.
std::size_t Synth::at(double seconds) const {
  return static_cast<std::size_t>(std::max(0.0, seconds) * rate_);
}

void Synth::tone(double start, double length, double hz, Wave wave, const Envelope& envelope, double gain,
                 double glideTo, double vibrato) {
  std::size_t first = at(start), count = at(length);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    // The glide multiplies by equal ratios in equal times, as pitch is heard: from 200 to 100 Hz
    // the halfway point is 141 Hz, not 150.
    double f = glideTo > 0 ? hz * std::pow(glideTo / hz, t / length) : hz;
    if (vibrato > 0) f *= std::pow(2.0, vibrato * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t * 2) / 12);
    double dt = f / rate_;
    add(first + i, gain * envelopeAt(envelope, t, length) * oscillator(wave, phase, dt));
    // The phase is accumulated, not computed from f * t, so a changing pitch bends without clicks.
    // The wrap keeps it in the 0 to 1 range that oscillator() and polyBlep() rely on.
    phase += dt;
    phase -= std::floor(phase);
  }
}

void Synth::chorusTone(double start, double length, double hz, Wave wave, const Envelope& envelope,
                       double gain, double lowpassHz) {
  std::size_t first = at(start), count = at(length);
  const double detune[3] = {-0.09, 0.0, 0.11};  // semitones
  double phases[3] = {0, 0.33, 0.71}, steps[3];
  // At 440 Hz the three voices run at about 437.7, 440 and 442.8 Hz and beat slowly against each
  // other.
  for (int v = 0; v < 3; ++v) steps[v] = hz * std::pow(2.0, detune[v] / 12) / rate_;
  double alpha = 1 - std::exp(-kTwoPi * lowpassHz / rate_), state = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_, value = 0;
    for (int v = 0; v < 3; ++v) {
      value += oscillator(wave, phases[v], steps[v]);
      phases[v] += steps[v];
      if (phases[v] >= 1) phases[v] -= 1;
    }
    state += alpha * (value / 3 - state);
    add(first + i, gain * envelopeAt(envelope, t, length) * state);
  }
}

void Synth::bell(double start, double hz, double length, double gain, double ratio) {
  std::size_t first = at(start), count = at(length);
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    // The modulation fades faster than the loudness below, so the bell starts bright and ends
    // nearly pure.
    double index = 2.2 * std::exp(-t / (length * 0.25));
    double modulator = std::sin(kTwoPi * hz * ratio * t);
    double body = std::sin(kTwoPi * hz * t + index * modulator) + 0.3 * std::sin(kTwoPi * hz * 2.76 * t);
    double env =
        std::min(1.0, t / 0.002) * std::exp(-t / (length * 0.3)) * std::min(1.0, (length - t) / 0.02);
    add(first + i, gain * env * body / 1.3);
  }
}

void Synth::noise(double start, double length, const Envelope& envelope, double gain, double lowpassHz,
                  double highpassHz, Rng& rng, double sweepTo) {
  std::size_t first = at(start), count = at(length);
  double low = 0, high = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    double cutoff = sweepTo > 0 ? lowpassHz * std::pow(sweepTo / lowpassHz, t / length) : lowpassHz;
    double a = 1 - std::exp(-kTwoPi * cutoff / rate_), b = 1 - std::exp(-kTwoPi * highpassHz / rate_);
    double white = rng.uniform() * 2 - 1;
    // The difference of two one-pole low-passes leaves the band between highpassHz and the cutoff.
    low += a * (white - low);
    high += b * (low - high);
    add(first + i, gain * envelopeAt(envelope, t, length) * (low - high));
  }
}

void Synth::drum(double start, double hz, double gain, double length, Rng& rng) {
  tone(start, length, hz * 1.6, Wave::Sine, {.attack = 0.001, .decay = length * 0.3}, gain, hz);
  noise(start, 0.04, {.attack = 0.0005, .decay = 0.01}, gain * 0.35, 4000, 300, rng);
}

void Synth::pluck(double start, double hz, double length, double gain, Rng& rng, double brightness) {
  // Karplus-Strong: a burst of noise circulating through an averaging delay line.
  std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(rate_ / hz));
  std::vector<double> line(period);
  for (auto& v : line) v = rng.uniform() * 2 - 1;
  std::size_t first = at(start), count = at(length), index = 0;
  // At brightness 0.5 the sum of two neighbours is scaled by 0.498 * 0.998, about 0.497. Staying
  // under 0.5 keeps the loop gain below 1, so the string dies away.
  double damping = 0.5 - 0.004 * (1 - brightness), previous = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    double current = line[index];
    double next = line[(index + 1) % period];
    line[index] = (current + next) * damping * 0.998;
    double out = brightness * current + (1 - brightness) * (current + previous) / 2;
    previous = current;
    add(first + i, gain * out * std::min(1.0, (length - t) / 0.05));
    index = (index + 1) % period;
  }
}

void Synth::lowpass(double hz) {
  double a = 1 - std::exp(-kTwoPi * hz / rate_), state = 0;
  for (auto& s : samples_) {
    state += a * (s - state);
    s = static_cast<float>(state);
  }
}

void Synth::reverb(double wet, double roomSeconds) {
  // Four parallel combs and two allpasses (a small Schroeder room).
  const double combTimes[4] = {0.0297, 0.0371, 0.0411, 0.0437}, allpassTimes[2] = {0.005, 0.0017};
  std::vector<float> dry = samples_, out(samples_.size(), 0.0f);
  for (double time : combTimes) {
    std::size_t delay = static_cast<std::size_t>(time * rate_);
    // The echo falls to a thousandth after roomSeconds: with a 1 second room the 0.0297 second
    // comb keeps about 0.81 per pass.
    double feedback = std::pow(0.001, time / roomSeconds);
    std::vector<double> buffer(delay, 0.0);
    for (std::size_t i = 0, j = 0; i < dry.size(); ++i, j = (j + 1) % delay) {
      double y = buffer[j];
      buffer[j] = dry[i] + y * feedback;
      out[i] += static_cast<float>(y / 4);
    }
  }
  for (double time : allpassTimes) {
    std::size_t delay = static_cast<std::size_t>(time * rate_);
    std::vector<double> buffer(delay, 0.0);
    for (std::size_t i = 0, j = 0; i < out.size(); ++i, j = (j + 1) % delay) {
      double y = buffer[j], x = out[i];
      buffer[j] = x + y * 0.5;
      out[i] = static_cast<float>(y - x * 0.5);
    }
  }
  for (std::size_t i = 0; i < samples_.size(); ++i)
    samples_[i] = static_cast<float>(dry[i] * (1 - wet * 0.5) + out[i] * wet);
}

void Synth::fadeOut(double seconds) {
  std::size_t count = std::min(samples_.size(), at(seconds));
  for (std::size_t i = 0; i < count; ++i)
    samples_[samples_.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / count);
}

void Synth::normalize(double peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent buffer has no peak to scale by and stays as it is.
  if (loudest <= 0) return;
  auto scale = static_cast<float>(peak / loudest);
  for (auto& s : samples_) s *= scale;
}

}  // namespace qv::artgen
