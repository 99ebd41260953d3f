// A small synthesiser for the game's sounds: oscillators, noise, envelopes
// and filters on float samples (-1..1) at the game's 11025 Hz, and the
// 8-bit mono PCM WAVE file the mixer plays.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/asset/picture_codec.h"

namespace asset {

inline constexpr int kSampleRate = 11025;

using Samples = std::vector<float>;

enum class Wave { kSine, kTriangle, kSquare, kSaw };

// Attack, decay and release in seconds, sustain as a level 0..1.
struct Envelope {
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
  // Level at time t of a note held for `held` seconds (release follows).
  double At(double t, double held) const;
};

// Deterministic white noise in -1..1 (a fixed linear congruential source).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float Next();

 private:
  uint32_t state_;
};

// Second-order filter (the common "biquad" cookbook forms). Coefficients may
// be changed between samples for sweeps.
class Filter {
 public:
  enum Kind { kLowPass, kHighPass, kBandPass };
  Filter(Kind kind, double freq, double q) { Set(kind, freq, q); }
  void Set(Kind kind, double freq, double q);
  float Run(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

// Adds a note of `freq` Hz to `out` from `start` seconds, held `held`
// seconds, shaped by `env`; `glide` multiplies the frequency per second
// (1 = steady pitch). The release tail is added too (the buffer grows).
void AddNote(Samples& out, double start, double held, double freq, double amp, Wave wave, const Envelope& env,
             double glide = 1.0);

// Adds filtered noise: `shape(t)` gives the amplitude at time t and
// `cutoff(t)` the centre or cutoff frequency.
void AddNoise(Samples& out, double start, double length, Filter::Kind kind, double q, uint32_t seed,
              const std::function<double(double)>& shape, const std::function<double(double)>& cutoff);

// Scales so the largest sample's magnitude is `peak`.
void Normalise(Samples& s, double peak);
// Folds everything past `length` seconds back onto the start, so the sound
// loops without a click and its tails carry over the loop point.
void FoldLoop(Samples& s, double length);
// Short fades at both ends (one-shot sounds start and end at silence).
void FadeEnds(Samples& s, double seconds);

// RIFF/WAVE, PCM, mono, 8 bits, 11025 Hz: sample = 128 + round(s x 127).
Bytes WavFile(const Samples& s);

}  // namespace asset
