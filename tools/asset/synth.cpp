/*
 * Builds sounds into float buffers: AddNote sums an enveloped oscillator and AddNoise sums Noise
 * through a Filter swept by a cutoff function, each growing the buffer to fit. Normalise, FoldLoop
 * and FadeEnds then reshape a finished buffer, and WavFile packs it as 8-bit bytes. All times
 * become sample indexes through SampleCount.
 */
#include "tools/asset/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace asset {

// Linear ramps: up over attack, down to sustain over decay, then from the level at `held` to 0
// over release. With the default envelope and held 0.02, hold gives 1 - 0.3 x 0.015/0.05 = 0.91,
// and at t = 0.045 half of it, 0.455.
double Envelope::At(double t, double held) const {
  auto hold = [&](double u) {
    if (u < attack) return attack > 0 ? u / attack : 1.0;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < 0) return 0;
  if (t < held) return hold(t);
  if (release <= 0 || t >= held + release) return 0;
  return hold(held) * (1.0 - (t - held) / release);
}

float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  // The state read as signed and divided by 2^31 gives -1 up to just under 1.
  return static_cast<float>(static_cast<int32_t>(state_) / 2147483648.0);
}

void Filter::Set(Kind kind, double freq, double q) {
  freq = std::clamp(freq, 20.0, kSampleRate * 0.45);
  double w = 2 * std::numbers::pi * freq / kSampleRate;
  double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  double a0 = 1 + alpha;
  switch (kind) {
    case kLowPass:
      b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2;
      break;
    case kHighPass:
      b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2;
      break;
    case kBandPass:
      b0_ = alpha, b1_ = 0, b2_ = -alpha;
      break;
  }
  b0_ /= a0, b1_ /= a0, b2_ /= a0;
  a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
}

float Filter::Run(float x) {
  // Past inputs and outputs stay in the object, so Set between samples changes the response
  // without a restart.
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

static double Oscillator(Wave wave, double phase) {
  double f = phase - std::floor(phase);
  switch (wave) {
    case Wave::kSine:
      return std::sin(2 * std::numbers::pi * f);
    case Wave::kTriangle:
      return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    case Wave::kSquare:
      return f < 0.5 ? 0.7 : -0.7;
    case Wave::kSaw:
      return 2 * f - 1;
  }
  return 0;
}

void AddNote(Samples& out, double start, double held, double freq, double amp, Wave wave, const Envelope& env,
             double glide) {
  size_t first = SampleCount(start), n = SampleCount(held + env.release);
  if (out.size() < first + n) out.resize(first + n, 0.0f);
  // Per-sample factor glide^(1/11025), so after one second f is freq x glide: glide 0.25 takes 110
  // Hz to 27.5 Hz.
  double phase = 0, f = freq, step = std::pow(glide, 1.0 / kSampleRate);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    out[first + i] += static_cast<float>(amp * env.At(t, held) * Oscillator(wave, phase));
    phase += f / kSampleRate;
    f *= step;
  }
}

void AddNoise(Samples& out, double start, double length, Filter::Kind kind, double q, uint32_t seed,
              const std::function<double(double)>& shape, const std::function<double(double)>& cutoff) {
  size_t first = SampleCount(start), n = SampleCount(length);
  if (out.size() < first + n) out.resize(first + n, 0.0f);
  Noise noise(seed);
  Filter filter(kind, cutoff(0), q);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Every 16th sample, so a sweep moves in steps of about 1.5 ms.
    if (i % 16 == 0) filter.Set(kind, cutoff(t), q);
    out[first + i] += static_cast<float>(shape(t) * filter.Run(noise.Next()));
  }
}

void Normalise(Samples& s, double peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  // Silent or empty buffers stay as they are, avoiding a division by zero.
  if (top <= 0) return;
  for (float& v : s) v = static_cast<float>(v * peak / top);
}

void FoldLoop(Samples& s, double length) {
  size_t n = SampleCount(length);
  // Sample i lands on i mod n: with n = 100, sample 250 adds to sample 50.
  for (size_t i = n; i < s.size(); ++i) s[i % n] += s[i];
  s.resize(n, 0.0f);
}

void FadeEnds(Samples& s, double seconds) {
  size_t n = std::min(SampleCount(seconds), s.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

Bytes WavFile(const Samples& s) {
  Bytes b;
  b.reserve(44 + s.size());
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  PutU32(b, static_cast<uint32_t>(36 + s.size()));
  tag("WAVE");
  tag("fmt ");
  PutU32(b, 16);
  PutU16(b, 1);  // PCM
  PutU16(b, 1);  // mono
  PutU32(b, kSampleRate);
  PutU32(b, kSampleRate);  // bytes per second
  PutU16(b, 1);            // block alignment
  PutU16(b, 8);            // bits per sample
  tag("data");
  PutU32(b, static_cast<uint32_t>(s.size()));
  // Clamped to 0..255 so values past +-1 clip instead of wrapping.
  for (float v : s) b.push_back(static_cast<uint8_t>(std::clamp(128 + std::lround(v * 127.0), 0L, 255L)));
  return b;
}

}  // namespace asset
